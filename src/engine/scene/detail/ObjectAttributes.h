#pragma once

#include "engine/scene/detail/Source.h"

class Object;

namespace scenefile {

/// Whether an attribute describes an object rather than one of its components.
bool isObjectAttribute(std::string_view name);
void applyObjectAttributes(Object& object, const List<Attribute>& attributes, Faults& faults);

}  // namespace scenefile

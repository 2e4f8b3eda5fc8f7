#pragma once

#include "engine/scene/detail/Source.h"

namespace scenefile {

/// An object as the files describe it, once every use, include, repeat, override and parameter is resolved.
struct Outline {
    struct Part {
        std::string type;
        List<Attribute> attributes;
        Place place;
    };

    std::string name;
    List<Attribute> attributes;
    List<Part> components;
    List<Outline> children;
};

Outline expand(const Source& source, Faults& faults);
/// Such a template can only be used by another file.
bool needsArguments(const Source& source);

}  // namespace scenefile

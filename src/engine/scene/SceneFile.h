#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/scene/Ref.h"

class Object;

namespace scenefile {

/// The inert tree of a scene, built on first use and copied by each load. Absent if there is no such scene.
Ref<Object> scene(std::string_view name);
bool hasScene(std::string_view name);
/// True if the scene's tree is built, or there is no such scene.
bool isBuilt(std::string_view name);
/// Builds the next part of the scene's tree, a load's first work, ahead of the load: reading its file, expanding it,
/// making its objects, linking them. True once it is built, or if there is no such scene.
bool prepare(std::string_view name);
/// An inert tree from the text of a <scene> or <template>; `instantiate` brings it to life. Faults are logged.
Ref<Object> fromText(std::string_view name, std::string_view xml);

/// Loads every scene and template. Returns each fault as "file:line: what".
List<std::string> checkAll();
/// The registered game components that no scene or template holds.
List<std::string> unusedComponents();

}  // namespace scenefile

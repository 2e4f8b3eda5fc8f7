#pragma once

#include <string_view>

#include "engine/scene/Object.h"

/// How scripts name objects: by the last names of their full path, so "Pause/Close" finds "Canvas/Pause/Close".
/// A leading "/" asks for the full path, "//" skips any number of names, and "Row#2" is the second match.
namespace paths {

enum class Among { Active, All };

/// In tree order.
List<Ref<Object>> all(std::string_view path, Among among);
/// Throws unless there is exactly one.
Ref<Object> one(std::string_view path, Among among);

}  // namespace paths

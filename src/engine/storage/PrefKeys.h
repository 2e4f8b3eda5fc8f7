#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"

namespace prefs {

/// The keys that begin with `prefix`, in order: for values kept under a key each, such as one for each open claim.
List<std::string> keysStartingWith(std::string_view prefix);

}  // namespace prefs

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace scenefile {

/// A template's parameters and a repeat's counters.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{name}` and each calculation such as `{i*150-150}`. Throws for an unknown name.
/// Braces that hold no name, as in "{0}", stay.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace scenefile

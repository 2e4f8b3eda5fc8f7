#pragma once

#include <string>

#include "engine/base/List.h"

struct LevelFile;

/// The rules for goals, colours, piece codes and plates: what the reader accepts, but play cannot make good.
namespace DesignRules {

/// One message for each breach, naming the board and, where there is one, the square.
List<std::string> faultsOf(const LevelFile& level);

}  // namespace DesignRules

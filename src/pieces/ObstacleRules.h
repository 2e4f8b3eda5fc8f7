#pragma once

#include <string>

#include "engine/base/List.h"

struct LevelFile;

/// What a level must keep to for its obstacles to work and its goals to be reachable. The content check enforces it.
namespace ObstacleRules {

/// Each names its board and, where there is one, the square.
List<std::string> faultsOf(const LevelFile& level);

}  // namespace ObstacleRules

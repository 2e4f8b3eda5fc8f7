#pragma once

#include <string>

#include "engine/base/List.h"

struct LevelFile;

/// What a level of several boards must keep to in order to be playable. The content check enforces it.
namespace LayoutRules {

/// Each names its board.
List<std::string> faultsOf(const LevelFile& level);
/// What the lesson on direction keys needs of its level besides.
List<std::string> lessonFaultsOf(const LevelFile& level);

}  // namespace LayoutRules

#pragma once

/// The bar and the jigsaw count their levels in stages of three.
namespace activityStages {

inline constexpr int barLevels = 15, jigsawLevels = 48;

/// A number outside the set stays as it is.
constexpr int stageOf(int level, int levelCount) {
    return level >= 1 && level <= levelCount ? (level + 2) / 3 : level;
}

}  // namespace activityStages

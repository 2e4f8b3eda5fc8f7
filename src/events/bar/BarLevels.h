#pragma once

#include <memory>

#include "core/tables/LevelTables.h"

// Each of the bar's five glasses plays one of three levels: glass n the levels 3n - 2 to 3n.
namespace BarLevels {

inline constexpr int glassCount = 5, levelsPerGlass = 3;

/// A glass ready for the level pop-up and the server's go-in: `Level` is the glass, `Name` the level it will play,
/// drawn now among its three, and the rest that level's row, so that the pop-up shows the goals that will be played.
/// A glass outside the five keeps `Name` empty.
std::shared_ptr<Plat> drawGlass(int glass);

/// The level that `glass` (as `drawGlass` makes it) plays, with `Level` and `Name` its number; one drawn now when
/// `Name` is not a level of that glass.
std::shared_ptr<Plat> levelOf(const Plat& glass);

}  // namespace BarLevels

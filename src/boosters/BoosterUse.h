#pragma once

#include <string>

/// What every use of a booster in a level has in common.
namespace BoosterUse {

/// The level still dictates the next move, so no booster may disturb the board.
bool guidedMovesRemain();
/// Counts towards the daily task, the comeback task and the points event.
void countForTasks();
/// Tells the analytics, which know the booster as `name`.
void report(const std::string& name);

/// Adds steps one by one, and returns the seconds that it takes.
float AddStep(int step);

}  // namespace BoosterUse

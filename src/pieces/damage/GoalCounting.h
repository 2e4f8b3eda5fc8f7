#pragma once

#include "pieces/JewelObj.h"

namespace GoalCounting {

/// Counts a collected piece for every open goal of its kind, and tests for the win. Its flight starts after `waitTime`,
/// from `start` if there is one.
void TargetCheck(Ref<JewelObj> tmp, Ref<Object> start, float waitTime);
/// The win test of a level that must be emptied; nothing in other levels.
void checkAllClear();

}  // namespace GoalCounting

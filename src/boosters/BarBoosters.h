#pragma once

#include "core/player/Player.h"

/// One of the four boosters of the bar.
struct BarBooster {
    /// The types by which buttons, shop rows and effects name them.
    static constexpr int smallHammer = 1, crossHammer = 2, scatterHammer = 3, shuffle = 4;

    /// Throws for another type.
    static const BarBooster& ofType(int type);

    /// Timed copies included.
    int stock() const;

    /// For the analytics.
    const char* name;
    int Player::* owned;
    int priceOfOne;
    /// 0 if it is only sold singly.
    int priceOfThree = 0;

    // The rest is for hammers only.
    std::optional<BoosterKind> timedKind = {};
    /// The main level that unlocks it, and the number of the lesson given there.
    int firstLevel = 0, lesson = 0;
    const char* lessonName = "";
    /// On this level, the use that follows a lesson goes unreported.
    int guideLevel = 0;
};

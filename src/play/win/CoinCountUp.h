#pragma once

#include "engine/scene/Object.h"

/// Carries a win into the counters at the top of the screen: the coins ten at a time, and the star.
struct CoinCountUp {
    /// The badge of the coins won, with the icon "soap" and the text "count".
    Ref<Object> badge;
    /// Absent when no star was won.
    Ref<Object> star;
    /// The template of the burst on a counter.
    Ref<Object> firework;

    /// Brings the counters into view, showing what the player had before this win.
    static void showCounters(int coins, int stars);
    /// Returns the seconds after which the screen may be left.
    float run(int coins) const;
};

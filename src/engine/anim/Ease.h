#pragma once

#include <string_view>

/// How a motion spreads over its time. In files: "linear", "outBack" and so on.
enum class Ease {
    Linear,
    Smooth,  ///< Starts and ends gently.
    Step,    ///< Holds, then jumps at the end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 up to `progress` 0 and exactly 1 from 1 on. Some eases overshoot in between.
float eased(Ease ease, float progress);

void parseField(Ease& out, std::string_view text);

#pragma once

#include <algorithm>
#include <cmath>

#include "engine/time/Frame.h"

/// Says how many fixed steps real time has earned. Times are seconds on any steady clock.
class StepPacer {
public:
    /// Time beyond this many steps is dropped: after a stall the game goes on, and does not race to catch up.
    static constexpr int mostSteps = 6;

    explicit StepPacer(double now) : due_(now) {}

    double secondsUntilStep(double now) const { return std::max(0.0, due_ - now); }

    int takeSteps(double now) {
        if (now < due_) return 0;
        const double earned = std::floor((now - due_) / step) + 1;
        due_ = earned > mostSteps ? now + step : due_ + earned * step;
        return static_cast<int>(std::min<double>(earned, mostSteps));
    }

private:
    static constexpr double step = frame::stepSeconds;

    double due_;
};

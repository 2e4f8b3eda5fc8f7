#pragma once

#include <functional>

#include "Timings.h"
#include "drive/Driver.h"
#include "engine/render/gl/Offscreen.h"

/// The real game, drawn off screen at 540×960.
class Stage {
public:
    Stage();

    /// Runs `play`, and gives the time of each frame in it that `counts`: its step and its drawing, to the last pixel.
    Timings timeFrames(const std::function<void()>& play, const std::function<bool()>& counts = [] { return true; });
    /// From the home scene into the next level, and from a level back home, by the taps that a player makes.
    void goToLevel();
    void goHome();

    /// Frames that are not timed are drawn only this often.
    int drawEvery = 10;
    Driver game;

private:
    void runFrame();

    Offscreen target_;
    Timings timings_;
    std::function<bool()> counts_;
};

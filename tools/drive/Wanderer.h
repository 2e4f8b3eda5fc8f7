#pragma once

#include <cstdint>
#include <string>

#include "drive/Driver.h"
#include "engine/base/Random.h"

/// A player who knows nothing of the screens, and so can start from any of them. All it does is lines of a script. It
/// has random numbers of its own, so those lines replay the same game.
class Wanderer {
public:
    /// With `trace`, the lines are printed.
    Wanderer(Driver& game, std::uint64_t seed, bool trace = false) : game_(game), random_(seed), trace_(trace) {}

    /// Throws if the line fails, or leaves the player with less than none of something.
    void run(const std::string& line);
    /// For a line that the game may be in no state to take: false if so. A logged error still throws.
    bool attempt(const std::string& line);
    int linesRun() const { return lines_; }

    /// One tap, drag, pinch or key, mostly aimed at something that answers, and a short pause.
    void foolAround();
    /// Presses buttons and plays boards until the scene changes, or the home screen is at rest and its task panel
    /// opens. Throws, saying what can be tapped, in a state that it cannot leave.
    void findWayOut();
    /// Goes on finding ways out until the home screen is at rest.
    void goHome();

private:
    std::string anyInput();
    Vec2 anyPoint();
    Vec2 aimedPoint();
    void tryToGetOn();
    bool homeAnswers();

    Driver& game_;
    rng::Stream random_;
    bool trace_;
    int lines_ = 0;
};

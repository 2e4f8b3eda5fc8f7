#pragma once

#include <cstdint>
#include <string>

#include "drive/Driver.h"
#include "drive/monkey/Covers.h"
#include "engine/base/Random.h"

/// What a player leans to, beside chance. Without it, every button is as likely as another.
class Leanings {
public:
    virtual ~Leanings() = default;
    /// How much likelier than another a finger goes to this object, which it may then tap or drag.
    virtual double pull(const Object& object) = 0;
    virtual void aimedAt(const Object& object) = 0;
    /// Whether the object is on the way to where the player would go: a way out, while one is wanted.
    virtual bool leadsOn(const Object& object) = 0;
    /// After every line.
    virtual void look() = 0;
    /// In a level, when a way out is wanted: whether to play on badly until it is lost.
    virtual bool wantsToLose() = 0;
    /// A line that moves the wall clock, or empty for none this time.
    virtual std::string clockLine() = 0;
};

/// A player who knows nothing of the screens, and so can start from any of them. All it does is lines of a script. It
/// has random numbers of its own, so those lines replay the same game.
class Wanderer {
public:
    /// With `trace`, the lines are printed.
    Wanderer(Driver& game, std::uint64_t seed, bool trace = false) : game_(game), random_(seed), trace_(trace) {}

    /// Throws if the line fails, leaves the player with less than none of something, or leaves a cover over the
    /// screen with nothing above it to tap, for longer than `CoverWatch::patience`.
    void run(const std::string& line);
    /// For a line that the game may be in no state to take: false if so. A logged error still throws.
    bool attempt(const std::string& line);
    int linesRun() const { return lines_; }
    /// The leanings must outlive the wanderer.
    void lean(Leanings& leanings) { leanings_ = &leanings; }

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
    Vec2 leanedPoint(const List<Vec2>& points);
    void tryToGetOn();
    bool homeAnswers();
    /// After each line: a cover that has long been bare gets the back key, and must then give way.
    void watchCovers();

    Driver& game_;
    rng::Stream random_;
    bool trace_;
    int lines_ = 0;
    Leanings* leanings_ = nullptr;
    CoverWatch covers_;
    bool pressingBack_ = false;
};

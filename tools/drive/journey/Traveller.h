#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"

/// Taps what closes one of the pop-ups that come unasked, if one is open; false if none is.
bool closeAnUnaskedPopUp(Driver& game);

/// A player who knows the way through the game. It looks at the screen and taps what such a player would: it follows
/// guides, closes pop-ups, spends every star on a task, and continues or replays a lost level. Apart from its taps it
/// only moves the wall clock, to wait for energy. It throws, saying what can be tapped, when it gets no further.
class Traveller {
public:
    explicit Traveller(Driver& game) : game_(game) {}

    /// Wins levels until `enough` holds, and ends at home with no panel open and no task that it could pay for.
    void playUntil(std::function<bool()> enough);
    /// Plays badly until a level is lost, and ends at the offer to continue.
    void loseALevel();
    /// Plays the level that is open until it is won, continuing it or starting it again when it is lost, and ends as
    /// the win begins.
    void winThisLevel();

private:
    void travel(const std::function<bool()>& arrived);
    void act();
    void actAtHome();
    void actInLevel();
    void leaveWinScreen();
    void answerLoss();
    void waitForEnergy();
    bool isSettledAtHome();
    /// False if no such object can be reached now.
    bool tryTap(std::string_view path);

    Driver& game_;
    std::function<bool()> enough_ = [] { return false; };
    bool playsBadly_ = false;
};

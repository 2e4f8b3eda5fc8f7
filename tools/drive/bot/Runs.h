#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"
#include "tutorial/AIResults.h"

/// One game of a bot with no limit on its steps, so that a batch of them tells how any budget would fare.
struct BotRun {
    enum class Outcome { Failed, Unfinished, Won };

    /// A run that throws or crashes stays `Failed`.
    Outcome outcome = Outcome::Failed;
    std::uint64_t seed = 0;
    /// The level's own steps, and the fewest with which this game would have been won.
    int budget = 0, needed = 0;
    /// Filled when `AIGame` has won.
    AIGatherInfo gathered;
};

struct BotPlan {
    /// "main", "bar" or "jigsaw".
    std::string set = "main";
    int level = 1;
    /// Plays by drags even where `AIGame` could.
    bool byDrags = false;
    int maxMoves = 0;
    /// How often the player has already lost it, which may bring in its kinder colours.
    int failures = 0;
};

/// Enters the level as a player who has had the lessons on boosters, and does not wait.
void enterLevel(Driver& game, const BotPlan& plan);

/// Calls `setUp` whenever a scene is about to be made, which is the moment to add an `AIGame` to it.
void beforeEachScene(std::function<void()> setUp);

/// Plays the level in a game that has not been launched, and throws if it hangs.
void playRun(Driver& game, const BotPlan& plan, BotRun& run);

// The game's logic alone, while the bot plays a spread of the campaign by drags.

#include "Scenario.h"
#include "Timings.h"
#include "drive/Levels.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Runs.h"
#include "engine/time/Frame.h"

namespace {

Scenario::Figures botGames() {
    Timings steps, games;
    bool playing = false;
    Driver game({.runFrame = [&] { playing ? steps.time(frame::step) : frame::step(); }});
    int gameCount = 0;
    for (int level = 4; level <= 104; level += 10, ++gameCount) {
        games.time([&] {
            enterLevel(game, {.level = level});
            levels::settle(game);
            playing = true;
            bot::play(game, {});
            playing = false;
        });
    }
    // The mean is of everything: loading the levels, and the bot's own thinking, too.
    return {{"step_p99_us", steps.percentile(99) * 1000},
            {"headless_us_per_step", games.mean() * gameCount / frame::count() * 1000}};
}

const Scenario headless("steps", botGames);

}  // namespace

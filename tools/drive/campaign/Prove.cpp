#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "drive/campaign/CampaignLevel.h"

namespace {

constexpr int seedsToTry = 40;

bool winsWith(DriverOptions options, const CampaignLevel& level, int seed) {
    options.seed = seed;
    options.echo = false;
    options.dataDir.clear();
    return 0 == runJobs(1, 1, [&](int) {
               Driver game(options);
               enterLevel(game, level.plan());
               game.run("bot win", level.name());
           });
}

void reseed(const DriverOptions& options, CampaignLevel level) {
    // A batch tells a loss from a fault in the rules, which must not be passed over.
    for (DriverOptions attempt = options; attempt.seed < options.seed + seedsToTry; ++attempt.seed) {
        Batch batch(attempt, {level.plan()}, 1);
        if (batch.play(1) > 0) fail("{} has a fault", level.name());
        if (runs::wonWithin(batch.runsOf(0), level.file.steps) == 0) continue;
        level.seed = attempt.seed;
        level.saveNotes();
        return fmt::print("{} now has the seed {}\n", level.name(), level.seed);
    }
    fail("none of {} seeds wins {}", seedsToTry, level.name());
}

void prove(const DriverOptions& options, const Arguments& words) {
    const List<CampaignLevel> levels = CampaignLevel::chosen(words);
    const int failures = runJobs(levels.size(), jobsOption(words), [&](int index) {
        const CampaignLevel& level = levels[index];
        if (level.seed > 0 && winsWith(options, level, level.seed)) return;
        if (words.indexOf("--reseed") < 0)
            fail("{} is not won with its seed. If the level or the rules were meant to change, run `prove --reseed`.",
                 level.name());
        reseed(options, level);
    });
    if (failures > 0) fail("{} of {} levels were not won", failures, levels.size());
    fmt::print("{} won\n", levels.size());
}

const DriverMode mode("prove [--set S] [--levels A-B,C] [--jobs N] [--reseed]",
                      "wins each level with the seed in its notes; --reseed replaces the seeds that no longer win",
                      prove);

}  // namespace

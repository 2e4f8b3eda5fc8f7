/*
 * Checks that the bot still wins each level with its noted seed, and that the noted counts are
 * sound. The seeds are tried in parallel, one job for each level, and a job may look for a new
 * seed if asked to. The notes are checked afterwards, one level after another. Both results are
 * reported at the end, so a lost level doesn't hide faulty notes.
 */
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "drive/campaign/Balance.h"

namespace {

constexpr int seedsToTry = 40;

// Plays in a job of its own, so that a loss comes back as a failure count of 1 instead of ending
// the caller.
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

// Tries the seeds from the given one upwards, 40 in all, and stores the first that wins. The level
// is a copy: the caller's list keeps the old seed, and only the notes on disk change.
void reseed(const DriverOptions& options, CampaignLevel level) {
    // A batch tells a loss from a fault in the rules, which must not be passed over.
    for (DriverOptions attempt = options; attempt.seed < options.seed + seedsToTry; ++attempt.seed) {
        Batch batch(attempt, {level.plan()}, 1);
        if (batch.play(1) > 0) fail("{} has a fault", level.name());
        // Only a win within the level's own step budget counts; otherwise the next seed is tried.
        if (runs::wonWithin(batch.runsOf(0), level.file.steps) == 0) continue;
        level.seed = attempt.seed;
        level.saveNotes();
        return fmt::print("{} now has the seed {}\n", level.name(), level.seed);
    }
    fail("none of {} seeds wins {}", seedsToTry, level.name());
}

/// Says what is wrong with each level's notes: with `play`, given what its runs measure, as `balance` would play them;
/// without, only whether their counts lie in the level's band. Returns how many levels have faults.
int faultyNotes(const DriverOptions& options, const List<CampaignLevel>& levels, int jobs, bool play) {
    int faulty = 0;
    for (const CampaignLevel& noted : levels) {
        // Starts as a copy of the notes. Unless the runs are played, the counts therefore agree
        // with themselves, and only the band can be missed.
        List<CampaignLevel> measured = {noted};
        const int failures =
            play && noted.runs > 0 ? measure(options, measured, {.runs = noted.runs, .jobs = jobs}) : 0;
        // The noted level is compared with its measured twin, so a level with no runs noted is
        // never played here.
        List<std::string> faults = noted.faultsAgainst(measured.first());
        if (failures > 0) faults.add(fmt::format("{} of the runs of {} failed", failures, noted.name()));
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        faulty += !faults.empty();
    }
    return faulty;
}

void prove(const DriverOptions& options, const Arguments& words) {
    const List<CampaignLevel> levels = CampaignLevel::chosen(words);
    const int failures = runJobs(levels.size(), jobsOption(words), [&](int index) {
        const CampaignLevel& level = levels[index];
        // Seed 0 means not measured yet, so such a level goes straight on to the reseeding or the
        // failure.
        if (level.seed > 0 && winsWith(options, level, level.seed)) return;
        if (words.indexOf("--reseed") < 0)
            fail("{} is not won with its seed. If the level or the rules were meant to change, run `prove --reseed`.",
                 level.name());
        reseed(options, level);
    });
    const int faulty = faultyNotes(options, levels, jobsOption(words), words.indexOf("--measure") >= 0);
    if (failures > 0) fail("{} of {} levels were not won", failures, levels.size());
    if (faulty > 0) fail("the notes of {} of {} levels are wrong", faulty, levels.size());
    fmt::print("{} won\n", levels.size());
}

const DriverMode mode("prove [--set S] [--levels A-B,C] [--jobs N] [--reseed] [--measure]",
                      "wins each level with the seed in its notes, whose rate must lie in its band; --reseed replaces "
                      "the seeds that no longer win; --measure also plays each level's runs as `balance` does, writing "
                      "nothing, and fails if their counts are not those in its notes",
                      prove);

}  // namespace

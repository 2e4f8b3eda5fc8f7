/*
 * A mode in which a bot plays levels many times over to show how many steps they take. The words
 * become one plan a level, the batch plays each plan's runs, and the reports are all drawn from
 * those runs: a printed table, the saved wins and, if asked for, a list of every run. Failed runs
 * raise an error only after the reports are out, so the results of the others are kept.
 */
#include <cstdio>

#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"

namespace {

/// The table gives the budgets with which these shares of the runs would be won.
constexpr std::array shares = {10, 25, 35, 50, 65, 75, 90, 95};

// One line of the table. There must be at least one run, as the count is a divisor below.
std::string rowOf(int level, std::span<const BotRun> played) {
    const int count = std::ssize(played);
    List<int> needs;
    int budget = 0;
    for (const BotRun& run : played) {
        budget = std::max(budget, run.budget);
        // Only wins have a need to sort, while the shares below are taken of all the runs.
        if (run.outcome == BotRun::Outcome::Won) needs.add(run.needed);
    }
    needs.sort();
    const auto needFor = [&](int share) {
        // The share is rounded up to whole runs, then made an index from 0. For 25% of 10 runs,
        // (250 + 99) / 100 is 3, so the index is 2: the third smallest need wins 3 runs. With only
        // two wins there is no such entry, and a dash is shown.
        const int rank = (count * share + 99) / 100 - 1;
        return needs.hasIndex(rank) ? toText(needs[rank]) : "-";
    };

    std::string row = fmt::format("{:>5}{:>6}{:>8}{:>7}{:>5}% |", level, count, needFor(50), budget,
                                  runs::wonWithin(played, budget) * 100 / count);
    for (int share : shares) row += fmt::format("{:>5}", needFor(share));
    // Counts each run that was not won, whatever its outcome.
    row += fmt::format(" |{:>11}", count - needs.size());
    const BotRun* best = runs::best(played);
    // Without a best run the row ends here, and its last two columns stay empty.
    return best ? row + fmt::format("{:>7}{:>7}", best->needed, best->seed) : row;
}

void printTable(const Batch& batch) {
    std::string columns;
    // Four places and the percent sign make the five that rowOf() gives each share.
    for (int share : shares) columns += fmt::format("{:>4}%", share);
    fmt::print(
        "{:>33} steps with which this share is won\nlevel  runs  median  steps   won |{} | unfinished   best   seed\n",
        "|", columns);
    for (int i = 0; i < batch.plans().size(); ++i) fmt::print("{}\n", rowOf(batch.plans()[i].level, batch.runsOf(i)));
}

void saveResults(const Batch& batch, const std::filesystem::path& folder, int discard) {
    for (int i = 0; i < batch.plans().size(); ++i) {
        List<AIGatherInfo> wins;
        int number = 0;
        for (const BotRun& run : batch.runsOf(i)) {
            // Counts every run, not just the wins: after a loss, two wins are saved as numbers 2
            // and 3.
            ++number;
            if (run.outcome == BotRun::Outcome::Won && run.gathered.levelID != 0)
                wins.add({run.gathered.levelID, number, run.gathered.data});
        }
        AIResults::saveFile(folder, wins, discard);
    }
}

std::string everyRun(const Batch& batch) {
    // Indexed by the value of the outcome, so the order must stay that of BotRun::Outcome.
    constexpr std::array outcomes = {"failed", "unfinished", "won"};
    std::string text = "set\tlevel\tseed\toutcome\tneeded\tsteps\n";
    for (int i = 0; i < batch.plans().size(); ++i)
        for (const BotRun& run : batch.runsOf(i))
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", batch.plans()[i].set, batch.plans()[i].level, run.seed,
                                outcomes[static_cast<int>(run.outcome)], run.needed, run.budget);
    return text;
}

List<BotPlan> plansOf(const Arguments& words) {
    const std::string set = words.option("--set", "main");
    if (set != "main" && set != "bar" && set != "jigsaw") fail("--set is main, bar or jigsaw");
    List<BotPlan> plans;
    // The plans differ only in their level; the set, the drags and the limit on moves are the same
    // for all.
    for (int level : parseLevels(words.option("--levels", "1")))
        plans.add({.set = set,
                   .level = level,
                   .byDrags = words.indexOf("--drag") >= 0,
                   .maxMoves = positiveOption(words, "--max-moves", 150)});
    return plans;
}

void autoplay(const DriverOptions& options, const Arguments& words) {
    const int discard = parseInt(words.option("--discard", "0"));
    Batch batch(options, plansOf(words), positiveOption(words, "--runs", 10));
    const int failures = batch.play(jobsOption(words));

    printTable(batch);
    // The wins go to the data folder given in the options, or else to the default one.
    saveResults(batch, options.dataDir.empty() ? dataFolder::defaultPath() : options.dataDir, discard);
    if (const std::string file = words.option("--list", ""); !file.empty())
        files::write(std::filesystem::absolute(file), everyRun(batch));
    // Last, because fail() ends the mode and would cost the reports above.
    if (failures > 0) fail("{} runs failed", failures);
}

const DriverMode mode(
    "autoplay --levels A-B,C --runs N [--jobs N] [--set bar|jigsaw] [--drag] [--max-moves N] [--discard N] [--list "
    "FILE]",
    "lets a bot play with unlimited steps and tables the steps it needed; see docs/CONTENT.md", autoplay);

}  // namespace

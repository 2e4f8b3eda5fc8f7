/*
 * Spreads the runs of several bot plans over jobs and gathers their results in shared records. The
 * records lie in one flat list, plan after plan, so index / runsEach_ is the plan and index %
 * runsEach_ the run within it. The free functions weigh such records against a step budget, or
 * turn command words into checked numbers.
 */
#include "drive/bot/Batch.h"

#include <unistd.h>

#include <cstdio>
#include <thread>

#include "drive/Jobs.h"
#include "engine/base/Text.h"

namespace {

/// Real seconds after which a run is taken to be stuck inside one frame.
constexpr unsigned watchdogSeconds = 300;

}  // namespace

// runs_ is sized from plans_ and runsEach_, so both must stay declared before it in the class.
Batch::Batch(const DriverOptions& options, List<BotPlan> plans, int runsEach)
    : options_(options), plans_(std::move(plans)), runsEach_(runsEach), runs_(size()) {
    options_.dataDir.clear();
    // With seed 5 and 3 runs each, index 4 is the second run of the second plan and gets 5 + 4 % 3
    // = 6.
    for (int index = 0; index < size(); ++index) runs_[index].seed = options.seed + index % runsEach_;
}

int Batch::play(int jobs) {
    runJobs(size(), jobs, [this](int index) { playOne(index); });
    int failures = 0;
    for (int index = 0; index < size(); ++index) {
        if (runs_[index].outcome != BotRun::Outcome::Failed) continue;
        const BotPlan& plan = plans_[index / runsEach_];
        fmt::print("failed: {} level {} with --seed {}\n", plan.set, plan.level, runs_[index].seed);
        ++failures;
    }
    return failures;
}

void Batch::playOne(int index) {
    alarm(watchdogSeconds);
    const BotPlan& plan = plans_[index / runsEach_];
    options_.seed = runs_[index].seed;
    try {
        Driver game(options_);
        playRun(game, plan, runs_[index]);
    } catch (const std::exception& failure) {
        // The outcome still reads Failed here, since playRun sets it as its last step, and play
        // counts it from that.
        fmt::print(stderr, "level {}, seed {}: {}\n", plan.level, options_.seed, failure.what());
    }
    showProgress();
}

void Batch::showProgress() {
    const int done = ++done_[0];
    // Prints when the count passes a tenth of the total: of 25 runs the third does, as 30 / 25 is
    // 1 and 20 / 25 is 0.
    if (done * 10L / size() != (done - 1) * 10L / size()) fmt::print(stderr, "{} of {} runs\n", done, size());
}

int runs::wonWithin(std::span<const BotRun> runs, int steps) {
    return std::count_if(runs.begin(), runs.end(),
                         [&](const BotRun& run) { return run.outcome == BotRun::Outcome::Won && run.needed <= steps; });
}

const BotRun* runs::best(std::span<const BotRun> runs) {
    const BotRun* best = nullptr;
    for (const BotRun& run : runs)
        if (run.outcome == BotRun::Outcome::Won && (!best || run.needed < best->needed)) best = &run;
    return best;
}

List<int> parseLevels(const std::string& text) {
    List<int> levels;
    for (const std::string& range : split(text, ',')) {
        const List<std::string> ends = split(range, '-');
        const int first = parseInt(ends.first()), last = parseInt(ends.last());
        if (ends.size() > 2 || first < 1 || last < first || last > 9999) fail("\"{}\" is no range of levels", range);
        for (int level = first; level <= last; ++level) levels.add(level);
    }
    return levels;
}

int positiveOption(const Arguments& words, const std::string& flag, int fallback) {
    const int value = parseInt(words.option(flag, toText(fallback)));
    if (value < 1 || value > 100000) fail("{} must be from 1 to 100000", flag);
    return value;
}

int jobsOption(const Arguments& words) {
    // hardware_concurrency may return 0 where the count is unknown, and positiveOption would
    // refuse that.
    return positiveOption(words, "--jobs", std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
}

#pragma once

#include <atomic>
#include <span>

#include "drive/Arguments.h"
#include "drive/Shared.h"
#include "drive/bot/Runs.h"

/// The same number of runs for each of several plans. Run n of every plan has the seed `--seed` + n - 1.
class Batch {
public:
    Batch(const DriverOptions& options, List<BotPlan> plans, int runsEach);

    /// Returns how many runs failed.
    int play(int jobs);

    const List<BotPlan>& plans() const { return plans_; }
    std::span<const BotRun> runsOf(int plan) const { return {&runs_[plan * runsEach_], std::size_t(runsEach_)}; }

private:
    int size() const { return plans_.size() * runsEach_; }
    void playOne(int index);
    void showProgress();

    DriverOptions options_;
    List<BotPlan> plans_;
    int runsEach_;
    Shared<BotRun> runs_;
    Shared<std::atomic<int>> done_{1};
};

/// What the runs of one plan say about any budget.
namespace runs {

int wonWithin(std::span<const BotRun> runs, int steps);
/// The win that needed the fewest steps; null without a win.
const BotRun* best(std::span<const BotRun> runs);

}  // namespace runs

/// "3", "1-9" or "1-9,12".
List<int> parseLevels(const std::string& text);
int positiveOption(const Arguments& words, const std::string& flag, int fallback);
/// `--jobs`, or one for each core.
int jobsOption(const Arguments& words);

/*
 * Measures how often the bot wins levels, and writes the counts into their notes. balance picks
 * the levels; measure plays them in one Batch and hands each plan's runs to record or recordHelp;
 * then come the notes, the printed lines and the report. Because a run notes how many steps its
 * win needed, one batch answers for each budget that fitSteps tries.
 */
#include "drive/campaign/Balance.h"

#include "board/level/DesignRules.h"
#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "drive/campaign/Report.h"

namespace {

using Runs = std::span<const BotRun>;

using DesignRules::fewestSteps, DesignRules::mostSteps;

/// Teaching levels and puzzles keep the generous budgets that they were given.
void fitSteps(CampaignLevel& level, Runs played) {
    if (level.role == CampaignLevel::Role::Teaching || level.hasSolution) return;
    const WinBand band = level.band();
    const auto miss = [&](int steps) {
        const int share = level.percent(runs::wonWithin(played, steps));
        // Pairs compare by their first part, so a budget inside the band beats one outside,
        // however close. With a band of 55 to 90 and an aim of 86, a share of 60 beats one of 91.
        return std::pair(share < band.least || share > band.most, std::abs(share - band.aim));
    };
    int best = fewestSteps;
    for (int steps = fewestSteps; steps <= mostSteps; ++steps)
        if (miss(steps) < miss(best)) best = steps;
    level.saveSteps(best);
}

void record(CampaignLevel& level, Runs played, bool fit) {
    level.runs = std::ssize(played);
    if (fit) fitSteps(level, played);
    // Counted after the fit, so against the new steps.
    level.won = runs::wonWithin(played, level.file.steps);
    // best gives null when there is no win, so it is asked only once one is known.
    level.seed = level.won > 0 ? runs::best(played)->seed : 0;
}

/// In the units of the level's other count, even if these runs were not as many.
void recordHelp(CampaignLevel& level, Runs played) {
    // 30 wins in 50 runs become 30 * 100 / 50 = 60 where the other count is of 100. Multiplying
    // first keeps the integer division from losing the share.
    level.wonWithHelp = runs::wonWithin(played, level.file.steps) * level.runs / std::ssize(played);
}

void print(const CampaignLevel& level) {
    std::string line =
        fmt::format("{:<17}{:>3} steps{:>5} %", level.name(), level.file.steps, level.percent(level.won));
    if (level.failuresForHelp > 0) line += fmt::format(", {} % with kinder colours", level.percent(level.wonWithHelp));
    if (!level.isInBand()) line += fmt::format("   should be {} to {} %", level.band().least, level.band().most);
    fmt::print("{}\n", line);
}

void balance(const DriverOptions& options, const Arguments& words) {
    List<CampaignLevel> levels = CampaignLevel::chosen(words);
    const int failures = measure(options, levels,
                                 {.runs = positiveOption(words, "--runs", 100),
                                  .jobs = jobsOption(words),
                                  .kinderOnly = words.indexOf("--kinder") >= 0,
                                  .fit = words.indexOf("--fit") >= 0});
    for (const CampaignLevel& level : levels) {
        level.saveNotes();
        print(level);
    }
    if (words.indexOf("--no-report") < 0) writeCampaignReport();
    // Comes last, so that notes and report are written even when runs failed; those count as not
    // won.
    if (failures > 0) fail("{} runs failed", failures);
}

const DriverMode mode("balance [--set S] [--levels A-B,C] [--runs N] [--jobs N] [--fit] [--kinder] [--no-report]",
                      "measures levels into their notes and remakes docs/LEVELS.md; --fit also sets their steps",
                      balance);

}  // namespace

int measure(const DriverOptions& options, List<CampaignLevel>& levels, const Measuring& how) {
    List<BotPlan> plans;
    for (const CampaignLevel& level : levels) {
        if (!how.kinderOnly) plans.add(level.plan());
        if (level.failuresForHelp == 0) continue;
        plans.add(level.plan());
        plans.last().failures = level.failuresForHelp;
    }
    if (plans.empty()) fail("none of these levels has kinder colours");
    Batch batch(options, plans, how.runs);
    const int failures = batch.play(how.jobs);

    // Must walk the plans in the order they were added: for a level without kinder colours and
    // then one with them, these are 0, then 1 and 2.
    int plan = 0;
    for (CampaignLevel& level : levels) {
        if (!how.kinderOnly) record(level, batch.runsOf(plan++), how.fit);
        level.wonWithHelp = 0;
        // Comes after record, whose run count and fitted steps it uses.
        if (level.failuresForHelp > 0) recordHelp(level, batch.runsOf(plan++));
    }
    return failures;
}

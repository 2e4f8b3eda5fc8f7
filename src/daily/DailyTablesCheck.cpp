// What the daily features need of their tables beyond what every table is checked for.
#include "core/tables/RewardTables.h"
#include "core/tables/TableCheck.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Error.h"

namespace {

constexpr int dailyTasks = 5, weekDays = 7;
/// The last day's card has room for this many goods.
constexpr int lastDayGoods = 3;

// Counts the slots with an amount above zero, so amounts of 5, 0 and 2 give 2.
int positiveSlots(const RewardConfig& reward) {
    int count = 0;
    for (const int amount : reward.Reward) count += amount > 0;
    return count;
}

void checkDailyTables(ContentReport& report) {
    const TableFiles files(content::sourceDir());
    report.attempt(files.pathOf("Dailytasks"), 0, [] {
        if (DailyTasksUtils::DailyTasksLoad().size() != dailyTasks)
            throw Error("the daily page has a row for each of five tasks, and needs as many rows here");
    });
    report.attempt(files.pathOf("DailySign_Seven"), 0, [&] {
        const List<SevenSign> week = SevenSignUtils::SevenSignLoad();
        // The throw leaves the block, so week.last() below is reached only with exactly seven rows
        // and is the seventh day.
        if (week.size() != weekDays) throw Error("the sign-in needs one row for each of seven days");
        const List<RewardConfig> rewards = RewardConfigUtils::RewardLoad();
        // An AwardId without a reward row gives a negative index, and the goods are then not
        // counted.
        const int last = rewards.indexIf([&](const RewardConfig& row) { return row.id == week.last().AwardId; });
        // The last day is also row 7 of its table, which is why weekDays serves as the line number
        // of the fault.
        if (last >= 0 && positiveSlots(rewards[last]) > lastDayGoods)
            report.fault(files.pathOf("DailySign_Seven"), weekDays,
                         "the seventh day's card shows three goods, and its reward has more");
    });
}

// Nothing else here calls checkDailyTables; it is handed over by constructing this object.
const ContentCheck dailyCheck("daily tables", checkDailyTables);

}  // namespace

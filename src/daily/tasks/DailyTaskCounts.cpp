/*
 * Ties each daily task's number to its count, claimed flag and label, and keeps the first two in
 * the player's data. CheckDailyTask raises a count, isDue compares it with the table's goal, and
 * grantClaim pays the reward and sets the flag. GetMission starts the tasks afresh when the saved
 * date is behind today's. The goals are read from their table by the same number, so its rows must
 * keep the order of the entries in fields.
 */
#include "daily/tasks/DailyTaskCounts.h"

#include <algorithm>
#include <array>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "net/protocal/PointsReports.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/rewards/Rewards.h"

namespace DailyTaskCounts {
namespace {

constexpr int boosterTask = 4;

struct TaskFields {
    int DailyTasksObj::* count;
    int DailyTasksObj::* claimed;
    /// What a claim reports to analytics.
    const char* label;
};

constexpr std::array<TaskFields, taskCount> fields = {{
    {&DailyTasksObj::is_login, &DailyTasksObj::is_login_get, "每日登录"},
    {&DailyTasksObj::PassLevel, &DailyTasksObj::PassLevel_get, "成功通关2次"},
    {&DailyTasksObj::CostHeart, &DailyTasksObj::CostHeart_get, "累计挑战5次"},
    {&DailyTasksObj::GiveHeart, &DailyTasksObj::GiveHeart_get, "给5个好友送体力"},
    {&DailyTasksObj::UseProp, &DailyTasksObj::UseProp_get, "任务使用2次道具"},
}};

bool isTask(int task) {
    return task >= 0 && task < taskCount;
}

/// The last reset's day. A text that is no date counts as an earlier day than any, so that the day starts afresh.
DateTime lastResetDay(DateTime today) {
    // No saved date counts as today, so GetMission then only stores the date and resets nothing.
    const std::optional<std::string> text = prefs::asText(loginDateKey);
    if (!text) return today;
    if (const auto day = DateTime::tryParse(*text)) return day->date();
    logs::warn("the saved {} \"{}\" is not a date: the daily tasks start afresh", loginDateKey, *text);
    return DateTime();
}

}  // namespace

int& counter(DailyTasksObj& tasks, int task) {
    // Throws for a number outside 0 to 4, whereas claimedFlag below falls back to task 4.
    return tasks.*fields.at(task).count;
}

int& claimedFlag(DailyTasksObj& tasks, int task) {
    return tasks.*fields[isTask(task) && task != boosterTask ? task : boosterTask].claimed;
}

/// `RewardId` counts from 1.
const RewardConfig* rewardOf(const DailyTasks& task) {
    if (DataLoader::MyRewardData.hasIndex(task.RewardId - 1)) return &DataLoader::MyRewardData[task.RewardId - 1];
    logs::warn("the daily task {} names the reward {}, which the table RewardConfig lacks", task.Id, task.RewardId);
    return nullptr;
}

const DailyTasks* row(int task) {
    if (DataLoader::MyDailyTasks.hasIndex(task)) return &DataLoader::MyDailyTasks[task];
    logs::warn("the table Dailytasks has no row for task {}", task);
    return nullptr;
}

bool isDue(int task) {
    const DailyTasks* goal = row(task);
    DailyTasksObj& tasks = DataLoader::player.DailyTasks;
    return goal && counter(tasks, task) >= goal->Count && claimedFlag(tasks, task) != 1;
}

void CheckDailyTask(int type, int num) {
    if (!isTask(type)) return;
    // Reported at each call for this task, even when the goal is already reached or the table
    // lacks its row.
    if (type == boosterTask) Protocal::Sendjifensaveprop();
    const DailyTasks* goal = row(type);
    if (!goal) return;
    int& count = counter(DataLoader::player.DailyTasks, type);
    // Capped at the goal: a count of 1 out of 2, raised by 3, becomes 2.
    count = std::min(count + num, goal->Count);
}

void GetMission() {
    const DateTime today = wallclock::now().date();
    // Has to be read before the next line overwrites the saved date.
    const DateTime last = lastResetDay(today);
    prefs::setString(loginDateKey, today.toDateText());
    if (last >= today) return;
    DataLoader::player.DailyTasks = DailyTasksObj{.is_login = 1};
    PlayerUtils::playerSave(DataLoader::player);
}

void DailyTaskChange() {
    DailyTasksObj& tasks = DataLoader::player.DailyTasks;
    const DailyTasks* login = row(0);
    tasks.is_login = login ? login->Count : 1;
    for (int task = 1; task < taskCount; ++task) {
        const DailyTasks* goal = row(task);
        // A claimed task counts as complete, an unclaimed one starts again from 0.
        counter(tasks, task) = claimedFlag(tasks, task) == 1 && goal ? goal->Count : 0;
    }
}

void grantClaim(const RewardConfig& reward, int task, bool today) {
    Player& player = DataLoader::player;
    // Taken before incprop, which may change the energy itself; the final value is worked out from
    // this one: 28 plus 5 with a limit of 30 gives 30.
    const int energyBefore = player.energy;
    Rewards::incprop(reward);
    player.Shuffle += reward.amount(RewardSlot::Shuffle);
    // The reward's own energy may pass 25 up to the limit; either way, nothing is left above the limit.
    player.energy = std::min(energyBefore + reward.amount(RewardSlot::Energy), player.energy_limit);
    // When this is false the goods are still granted, but the task's flag is left alone.
    if (today) claimedFlag(player.DailyTasks, task) = 1;
    TaikingDataCtrl::DailyTaskFinish(fields[isTask(task) ? task : boosterTask].label);
    Rewards::save();
}

}  // namespace DailyTaskCounts

#pragma once

#include "core/tables/RewardTables.h"

struct DailyTasksObj;

/// The five daily tasks' counters and claimed flags in `Player::DailyTasks`. Nothing here needs a scene.
/// Task 0 is the login, 1 the won levels, 2 the started levels, 3 the energy given to friends, 4 the boosters used.
namespace DailyTaskCounts {

inline constexpr int taskCount = 5;
/// The preference that holds the local date of the last daily reset, "yyyy-MM-dd".
inline constexpr const char* loginDateKey = "LoginDate";

int& counter(DailyTasksObj& tasks, int task);
/// Any number outside 0 to 3 is the booster task's flag.
int& claimedFlag(DailyTasksObj& tasks, int task);
/// The table's row of the task; null, with a warning, for a task the table lacks.
const DailyTasks* row(int task);
/// The reward row of a task; null, with a warning, for one the table lacks.
const RewardConfig* rewardOf(const DailyTasks& task);
/// Its target is reached and its reward not claimed.
bool isDue(int task);

/// Adds `num` to task `type`, up to its target. Other types are ignored. Nothing is saved.
void CheckDailyTask(int type, int num);
/// On the first call of a later day: the login counted, everything else zero and unclaimed, saved.
void GetMission();
/// After the server's record has replaced the local one: the counters follow from its claimed flags.
void DailyTaskChange();
/// A claim that the server has confirmed: grants `reward`, marks the task and saves, in any scene. Energy is held
/// within the player's limit. A claim of an earlier day than the record's leaves today's task unmarked.
void grantClaim(const RewardConfig& reward, int task, bool today = true);

}  // namespace DailyTaskCounts

#pragma once

#include "core/tables/RewardTables.h"
#include "engine/scene/Component.h"

/// The daily page of the task panel: five daily tasks and the month card's coins, with the red dots that say a reward
/// waits. It sits on the page, "MissionUI/Daily": `home().dailyPage()`. The counters are in DailyTaskCounts.h.
class DailyPage : public Component {
public:
    /// The list: a row for each task, then the month card's row.
    Ref<Object> dailycontent;
    Ref<Object> DailyMonthCard;
    /// Says that the server had already paid the reward; it stops claims while it shows.
    Ref<Object> alreadyGetDailyReward;
    /// The red dot on the HUD's task button.
    Ref<Object> DailyTaskTips;
    bool Is_alreadyGetDailyReward = false;

    /// Whether a reward waits; switches the red dots to say so.
    bool CheckDailyAward();
    /// The daily tab.
    void ShowDailyTask();
    /// The story tab.
    void ShowStoryTasks();
    /// A row's claim button, with its task number.
    void GetDailyTaskReword(int num);
    /// After the server has confirmed a claim, which is already granted: shows it and redraws the rows.
    void SendDailyTaskReword(const RewardConfig& _Reward, int dailytasknum);
    void AlreadyGetDailyRewardOpen(int tasknum);
    void AlreadyGetDailyRewardClose();
    /// The month card's coins of today have been collected.
    void showMonthCardCollected();

private:
    Ref<Object> row(int task) const;
    /// Sets each task's row to "doing", "finish" or "done"; with `texts` also its line and reward.
    void refreshRows(bool texts);
    void showMonthCardRow();
    void claim(int num, const RewardConfig& reward);
};

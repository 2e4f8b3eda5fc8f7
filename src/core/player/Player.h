#pragma once

#include <string>

#include "core/player/TimeLimitedProps.h"

/// The state of each day of the seven-day sign-in.
struct DailySign {
    std::string Day_one, Day_two, Day_three, Day_four, Day_five, Day_six, Day_seven;

    /// From seven or more texts; throws when there are fewer.
    static DailySign fromDays(const List<std::string>& days);
};

/// Today's counters for the daily tasks, each with a flag for "reward claimed".
struct DailyTasksObj {
    int is_login = 0, is_login_get = 0;
    int PassLevel = 0, PassLevel_get = 0;
    int CostHeart = 0, CostHeart_get = 0;
    int GiveHeart = 0, GiveHeart_get = 0;
    int UseProp = 0, UseProp_get = 0;
};

/// The whole progress of one player. The live one is `DataLoader::player`: change its fields, then call
/// `PlayerUtils::playerSave`. A new record is all zero; a newcomer's values come from `PlayerUtils::Load`.
struct Player {
    /// `Head` is below this.
    static constexpr int headCount = 15;
    /// `CompleteTaskId` when no task has just been completed.
    static constexpr int noTask = -1;

    int id = 0;
    std::string username;
    /// Stays empty.
    std::string passwork;
    /// Coins.
    int soap = 0;
    int energy = 0;
    int energy_limit = 0;
    int AllStar = 0;
    /// Stars left to spend on story tasks.
    int star = 0;
    /// The highest open level of the main map, from 1.
    int Unlocklevel = 0;
    /// Story tasks in progress.
    List<int> Mission;
    /// Story tasks done.
    List<int> CurMission;
    /// The ids of what the player owns.
    List<int> RoomSkinGet, FurnitureGet;
    /// The date and time from which the energy refill counts.
    std::string energy_recovery;

    /// Boosters chosen before a level: the multi-bomb, the five-match and the six-match clearer.
    int LihgtBoom = 0, Magic = 0, Six = 0;
    /// The small, cross and scatter hammers.
    int SingleBoom = 0, CRBoom = 0, SplitBoom = 0;
    int AddStep = 0;
    int Shuffle = 0;

    /// From 1.
    int Region = 0;
    int RegionTaskCount = 0;
    /// Newly opened tasks that are still to be announced.
    List<int> NewTaskList;
    /// The task completed last, whose closing dialogue may still be due.
    int CompleteTaskId = 0;
    /// The closing dialogue of `CompleteTaskId` has been played.
    bool is_comp_EndDB = false;
    /// `NewTaskList` has been announced.
    bool is_comp_NewDB = false;

    ::DailySign DailySign;
    int Achievement = 0;
    DailyTasksObj DailyTasks;
    std::string ScenesRoom;
    /// The avatar.
    int Head = 0;
    std::string PlayerName;
    /// The day of the daily tasks; only the server's copy has it.
    std::string dailytasktime;
    /// Store receipts that the server has yet to confirm.
    List<std::string> IosReceipt;
    /// Mengxin fuli: progress through the newcomer's welcome gifts.
    List<int> MengXinFuLi;
    /// Change it through `boosterStock`, or call `PlayerUtils::TimeLimitedPropsListFilter` afterwards.
    List<TimeLimitedProps> MyTimeLimitedProps;
    /// When unlimited energy ends; 1900-01-01 for none.
    DateTime InfiniteHeartTime;
    /// `MyTimeLimitedProps` by kind. Not stored.
    TimeLimitedPropsList timeLimitedPropsList;
    /// Zhuxian jiangli: the ids of the claimed milestone rewards, joined by "_".
    std::string ZhuXianJiangLi_Info;

    // The four texts of the profile upload. The server hands them back as they are, so their layout is fixed.

    /// Ten fields: coins, level, stars, energy, refill time, open tasks, done tasks, furniture, shown and owned skins.
    std::string ToSaveString() const;
    std::string GetDailySigninfo() const;
    /// The five claimed flags, in another order than the stored one.
    std::string GetDailyTaskinfo() const;
    std::string GetMengxinFuliInfo() const;
};

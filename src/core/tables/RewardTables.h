#pragma once

#include <optional>
#include <string>

#include "engine/base/List.h"

// The tables of rewards and of what hands them out. Reward k is element k - 1 of its list, and so is timed reward k.

/// The positions in `RewardConfig::Reward`.
enum class RewardSlot {
    Coins,
    Magic,
    Six,
    LihgtBoom,
    SingleBoom,
    CRBoom,
    SplitBoom,
    Shuffle,
    Energy,
    // A reward may end here.
    Stars,
    AddStep,
    /// Not an amount: the id of a `TimeLimitedRewardConfig`, or 0.
    TimedReward,
};

struct RewardConfig {
    int id = 0;
    List<int> Reward;

    /// 0 for a slot that the list does not reach.
    int amount(RewardSlot slot) const {
        return Reward.hasIndex(static_cast<int>(slot)) ? Reward[static_cast<int>(slot)] : 0;
    }
};

struct TimeLimitedReward {
    int Count = 0;
    /// Minutes.
    int Time = 0;
};

struct TimeLimitedRewardConfig {
    /// The entries before this one are the timed boosters, in the order of `BoosterKind`.
    static constexpr int unlimitedEnergyEntry = 7;

    int id = 0;
    /// At least eight entries.
    List<std::optional<TimeLimitedReward>> Reward;
};

/// One day of the seven-day sign-in.
struct SevenSign {
    std::string Name;
    /// A `RewardConfig` id.
    int AwardId = 0;
};

/// Do something `Count` times, and earn a reward.
struct CountedGoal {
    int Id = 0;
    std::string Info;
    int Count = 0;
    int RewardId = 0;
};
using DailyTasks = CountedGoal;
using Achievement = CountedGoal;

/// Shoucai: a room's harvest.
struct ShouCaiConfig {
    int roomID = 0;
    /// Jiangli: the weights of the reward kinds 1, 2, 3...
    List<int> JiangLIList;
};

/// Daoju goumai: the four packs in which a booster is sold for coins.
struct DaoJuGaoMaiConfig {
    /// "map" for the boosters chosen before a level, "play" for those used in it.
    std::string Scene;
    int Type = 0;
    std::string name;
    int cost1 = 0, num1 = 0;
    int cost2 = 0, num2 = 0;
    int cost3 = 0, num3 = 0;
    int cost4 = 0, num4 = 0;
};

/// Mengxin: a step of the newcomer's welcome gifts.
struct MengxinInfo {
    int ID = 0;
    std::string TaskName;
    /// A reward string: "prop_count,prop_count".
    std::string Prop;
};

/// Zhuxian jindu: a milestone on the main map.
struct ZhuXianJinDuConfig {
    int ID = 0;
    /// The level number.
    int Index = 0;
    /// A `RewardConfig` id.
    int ZhuXianJiangLi = 0;
    int Type = 0;
};

// Each loader throws `TableError` when its table is missing or malformed.

namespace RewardConfigUtils {
List<RewardConfig> RewardLoad();
}
namespace TimeLimitedRewardConfigUtils {
List<TimeLimitedRewardConfig> RewardLoad();
}
namespace SevenSignUtils {
List<SevenSign> SevenSignLoad();
}
namespace DailyTasksUtils {
List<DailyTasks> DailyTasksLoad();
}
namespace AchievementUtils {
List<Achievement> AchievementLoad();
}
namespace ShouCaiConfigUtils {
List<ShouCaiConfig> ShouCaiLoad();
}
namespace DaoJuGaoMaiConfigUtils {
List<DaoJuGaoMaiConfig> DaoJuGouMaiLoad();
}
namespace MengxinInfoUtils {
List<MengxinInfo> MengxinLoad();
}
namespace ZhuXianJinDuConfigUtils {
List<ZhuXianJinDuConfig> ZhuXianJinDuLoad();
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/RewardTables.h"
#include "engine/scene/Object.h"

/// Lichengbei: the milestones of the main line, the rows of "ZhuXianJinDu". A milestone is reached by winning its level
/// and pays its reward row once; `Player::ZhuXianJiangLi_Info` lists the ids paid, joined by "_".
namespace Milestones {

/// The reward row that a milestone names (`ZhuXianJiangLi`, from 1); none when it names no row.
const RewardConfig* rewardOf(const ZhuXianJinDuConfig& row);

/// The number of main-line levels.
int levelCount();

/// The next milestone that pays coins, as the tips show it.
struct CoinTip {
    /// Levels to win, counted from the unlocked level, up to and including the milestone's: `Index` − `Unlocklevel`
    /// + 1.
    int LCBlevel = 0;
    /// Its coins, as text; empty until one is found.
    std::string LCBGlodNum;
    /// No coin milestone has been found yet.
    bool NoLCBGold = true;
    /// The one found is the level just won.
    bool canGetLCBGold = false;

    /// Takes the first row in table order whose `Index` is `lowest` or more and whose reward pays coins. Without one
    /// the tip keeps what it had.
    void scan(int lowest, int unlockLevel);
};

bool isClaimed(std::string_view claimedIds, int id);
/// Pays the milestone and lists its id, in one save. A milestone paid before pays nothing: false.
bool claim(const ZhuXianJinDuConfig& row);

/// Hangs one icon of `iconTemplate` on `marker` for each good of `reward`, lasting goods first and timed ones last,
/// with no count: the track shows what kind of goods a milestone pays, not how many.
void ShowJiangLiImage(const RewardConfig& reward, const Ref<Object>& marker, const Ref<Object>& iconTemplate);

}  // namespace Milestones

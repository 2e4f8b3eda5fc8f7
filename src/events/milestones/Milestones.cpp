/*
 * Looks up, announces and pays the rewards of the main-line milestones. Scanning, claiming and the
 * error path all go through `rewardOf`, so a row that names no reward is passed over by the tip
 * and refused by a claim. The ids paid live in the player's record as one string, which `claim`
 * extends and `isClaimed` reads.
 */
#include "events/milestones/Milestones.h"

#include "core/DataLoader.h"
#include "core/tables/GameTables.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Object.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/Rewards.h"

namespace Milestones {
namespace {

constexpr Vec3 iconPlace{62, 41, 0};
constexpr float iconScale = 0.8f;

}  // namespace

const RewardConfig* rewardOf(const ZhuXianJinDuConfig& row) {
    const List<RewardConfig>& rewards = GameTables::MyRewardData;
    // Row numbers start at 1: 1 gives `rewards[0]`, while 0 becomes index -1 and gives null. The
    // pointer leads into the table itself, so it is not the caller's to free.
    return rewards.hasIndex(row.ZhuXianJiangLi - 1) ? &rewards[row.ZhuXianJiangLi - 1] : nullptr;
}

int levelCount() {
    return GameTables::MyData.size();
}

void CoinTip::scan(int lowest, int unlockLevel) {
    for (const ZhuXianJinDuConfig& row : GameTables::MyZhuXianJinDuData) {
        const RewardConfig* reward = rewardOf(row);
        if (row.Index < lowest || !reward || reward->amount(RewardSlot::Coins) <= 0) continue;
        // With `unlockLevel` 12, a row at 11 is the level just won and leaves 0 levels to go; a
        // row at 14 leaves 3.
        canGetLCBGold = row.Index == unlockLevel - 1;
        LCBlevel = row.Index - unlockLevel + 1;
        LCBGlodNum = toText(reward->amount(RewardSlot::Coins));
        NoLCBGold = false;
        return;
    }
}

bool isClaimed(std::string_view claimedIds, int id) {
    // Whole ids are compared, not text: id 1 is not found in "11_12".
    for (const std::string& claimed : split(std::string(claimedIds), '_'))
        if (tryParseInt(claimed) == id) return true;
    return false;
}

bool claim(const ZhuXianJinDuConfig& row) {
    Player& player = DataLoader::player;
    if (isClaimed(player.ZhuXianJiangLi_Info, row.ID)) return false;
    const RewardConfig* reward = rewardOf(row);
    // Checked before the id is listed, so a milestone without a reward row stays unclaimed.
    if (!reward) {
        logs::error("ZhuXianJinDu: milestone {} names the missing reward row {}", row.ID, row.ZhuXianJiangLi);
        return false;
    }
    // The separator goes in only after an earlier id: "" becomes "5", then "5_9".
    player.ZhuXianJiangLi_Info += (player.ZhuXianJiangLi_Info.empty() ? "" : "_") + toText(row.ID);
    Rewards::incprop(*reward);
    Rewards::save();
    return true;
}

void ShowJiangLiImage(const RewardConfig& reward, const Ref<Object>& marker, const Ref<Object>& iconTemplate) {
    for (const RewardItem& item : Rewards::items(reward)) {
        const Ref<Object> icon = instantiate(iconTemplate, marker);
        icon->setLocalPosition(iconPlace);
        icon->setLocalScale(iconScale);
        RewardPictures::dress(*icon, item);
        if (const Ref<Object> count = icon->find("Num")) count->setActive(false);
        icon->setActive(true);
    }
}

}  // namespace Milestones

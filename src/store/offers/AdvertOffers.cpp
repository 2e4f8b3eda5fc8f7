/*
 * Puts two rewarded adverts into the home scene: an icon in the gift column and an entry in the
 * task list. Both pass the same test in `isOffered`, with their own switch and level gate, and
 * both hand over to `adverts::GuangGaoReward` when tapped.
 */
#include "store/offers/AdvertOffers.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "home/CameraMovement.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "store/offers/GiftColumn.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

namespace AdvertOffers {
namespace {

bool isOffered(bool switchedOn, int gate) {
    return switchedOn && CameraMovement::CheckNetwork() && DataBaseLoad::IsNet && UnlockLevels::hasPassed(gate);
}

void watchForGift() {
    const bool second = rng::range(0, 2) == 1;
    // The draw is made anew at each tap, so one icon serves both reward types.
    adverts::GuangGaoReward(second ? GuanggaoRewardType::GuanggaoA2 : GuanggaoRewardType::GuanggaoA1,
                            AdvertType::MapGift);
}

void watchFromTaskList() {
    logs::info("看广告");
    if (home().isClickLocked() || home().tasks().op) return;
    // Takes the click lock before the panel moves, so a second tap stops at the check above.
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().taskPanel().animation().MissionUiGoOn();
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoB1, AdvertType::Mission);
}

}  // namespace

void GuanggaoIcon() {
    const bool offered = isOffered(DataBaseLoad::IsGuanggaoA, UnlockLevels::guanggaoalevel);
    const Ref<Object> icon = home().LibaoIcon->at("guanggao");
    inScene<GiftColumn>().setShown(icon->name, offered);
    CameraMovement::SetIconAnimState(icon, offered);
    // This function can run again for the same icon; without the removal, one tap would start
    // several adverts.
    icon->require<Button>()->onClick.removeAllListeners();
    icon->require<Button>()->onClick.addListener(watchForGift);
}

void ChuangjianGuanggao() {
    if (!isOffered(DataBaseLoad::IsGuanggaoB, UnlockLevels::guanggaoblevel)) return;
    // Each call that passes the test adds another entry, so call it once for each time the list is
    // built.
    const Ref<Object> entry = instantiate(loadTemplate("store/GuangGao"), home().taskPanel().MissionParent);
    entry->name = "GuangGao";
    entry->at<Button>("Button")->onClick.addListener(watchFromTaskList);
}

}  // namespace AdvertOffers

/*
 * Opens and closes the pop-up under the click lock of the home scene, and lets its button ask for
 * one of two kinds of rewarded advert. Opening is refused while the lock runs, whereas closing
 * sets it anew without asking.
 */
#include "daily/popups/AdvertOffer.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"

COMPONENT(AdvertOffer) {
    FIELD(TanChuangADS);
    HANDLER(CloseTanChuangADS);
    HANDLER(watch);
}

namespace {

constexpr int shownToday = 2;

}  // namespace

void AdvertOffer::OpenTanChuangADS(bool afterLevel) {
    CameraMovement& scene = home();
    if (scene.isClickLocked()) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    // Noted at the opening, so an offer closed without watching counts as shown too. The two
    // occasions do not use up each other's showing.
    prefs::setInt(afterLevel ? SaveKeys::GUANGGAOTANCHU2 : SaveKeys::GUANGGAOTANCHU, shownToday);
    scene.TanChuKuangOpenAnim(TanChuangADS, {.covers = {homeDimmer()}});
    Func::PlayAnim(TanChuangADS->at("Close"), "CloseAppear");
}

void AdvertOffer::watch() {
    sounds().Click();
    Func::PlayAnim(TanChuangADS->at("Button"), "Button5-11");
    using enum GuanggaoRewardType;
    // Kind A comes first: B is reached only when A is switched off or its level is not yet passed.
    // The pop-up is not closed here in either case.
    if (DataBaseLoad::IsGuanggaoA && UnlockLevels::hasPassed(UnlockLevels::guanggaoalevel))
        adverts::GuangGaoReward(rng::range(0, 2) == 0 ? GuanggaoA1 : GuanggaoA2, AdvertType::MapGift);
    else if (DataBaseLoad::IsGuanggaoB && UnlockLevels::hasPassed(UnlockLevels::guanggaoblevel))
        adverts::GuangGaoReward(GuanggaoB1, AdvertType::Mission);
    // Neither kind: the offer stays as it is.
}

void AdvertOffer::CloseTanChuangADS() {
    CameraMovement& scene = home();
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    Func::PlayAnim(TanChuangADS->at("Close"), "Button5-11");
    scene.TanChuKuangCloseAnim(TanChuangADS, true, panels::Closing{});
}

bool AdvertOffer::isOpen() const {
    return panels::isOpen(TanChuangADS);
}

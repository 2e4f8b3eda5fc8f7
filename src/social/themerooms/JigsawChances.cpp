/*
 * Runs the panel that offers another jigsaw play for a share, coins, energy or, where enabled, an
 * advert. It arrives in two steps: `PintuNoChance` claims the pop-up slot at once, and `comeIn`
 * shows the panel when the one before it has had time to close. The slot is the home's
 * `TanChuangCunZai`; it stays set while the panel is up, and the ways out through `leave` clear
 * it. A purchase goes out as a request, and the panel stays open meanwhile.
 */
#include "social/themerooms/JigsawChances.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "events/bar/BarChances.h"
#include "events/shared/ShareLines.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/energy/EnergyRefill.h"
#include "levelmap/LevelPopUp.h"
#include "net/Settings.h"
#include "net/protocal/Pintu.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/themerooms/JigsawPopUp.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/StorePanel.h"

COMPONENT(JigsawChances) {
    HANDLER(PinTuIncchanceClose);
    HANDLER(ClosePintuChanceInc);
    HANDLER(WeixinIncPintuChance);
    HANDLER(WeixinFirIncPintuChance);
    HANDLER(JinBbiBuyChance);
    HANDLER(EnergyGetPintuChance);
}

namespace {

constexpr float shareReplyDelay = 1;
constexpr int toChat = 0, toMoments = 1;

}  // namespace

bool JigsawChances::isOpen() const {
    return panels::isOpen(Ref(&object()));
}

// Must run when the previous panel starts to close, not when this one appears, or the slot could
// look free in between. Raising `openings` also makes the delayed end of an earlier `JigsawPopUp`
// close see a newer number and leave the slot alone.
void JigsawChances::PintuNoChance() {
    CameraMovement& scene = home();
    CameraMovement::PintuToMap = false;
    CameraMovement::is_pintu = false;
    if (scene.PopUpUIObj->active()) scene.popUp().PopUpUIClose(LevelPopUp::atOnce);
    // It takes the slot at once, so that nothing opens beneath it while it comes.
    ++ThemeRoomCarousel::openings;
    scene.TanChuangCunZai = true;
}

void JigsawChances::comeIn() {
    panels::open(Ref(&object()), {.covers = {homeDimmer()}, .plays = false});
    const Ref<Object> advert = at("group/GuanggaoBuy");
    // Set both ways on each entry, so the advert offer follows the current setting even if the
    // panel was last shown under another.
    advert->setActive(DataBaseLoad::IsGuanggaopintu);
    if (DataBaseLoad::IsGuanggaopintu) {
        rebind(advert->at("button"),
               [] { adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::ActivityChance); });
    }
}

void JigsawChances::hide() {
    panels::hide(Ref(&object()));
}

void JigsawChances::PinTuIncchanceClose() {
    // Closing under the lock would leave the backdrop over nothing: the carousel could not open.
    if (home().isClickLocked()) return;
    sounds().Click();
    Func::PlayAnim(at("Close"), "Button5-11");
    // The slot is freed before the carousel is asked to open, and the same order holds in
    // `ClosePintuChanceInc` for the jigsaw pop-up.
    leave();
    inScene<ThemeRoomCarousel>().OpenZhuTiWu(-1);
}

void JigsawChances::leave() {
    hide();
    home().TanChuangCunZai = false;
}

void JigsawChances::ClosePintuChanceInc() {
    sounds().Click();
    leave();
    inScene<JigsawPopUp>().PinTuTanChu();
}

void JigsawChances::JinBbiBuyChance() {
    home().barChances().JinBbiBuyChance(BarChances::themeRoomChance);
}

void JigsawChances::EnergyGetPintuChance() {
    sounds().Click();
    // Having exactly `chanceEnergy` is enough. With less, the panel leaves first so that the
    // energy purchase finds the slot free.
    if (DataLoader::player.energy < Protocal::chanceEnergy) {
        leave();
        return home().refill().RefillShow();
    }
    Protocal::JinbiActivityPintu(Protocal::ChancePrice::Energy);
}

void JigsawChances::WeixinIncPintuChance() {
    share(toMoments);
}

void JigsawChances::WeixinFirIncPintuChance() {
    share(toChat);
}

void JigsawChances::share(int flag) {
    sounds().Click();
    const auto line = ShareLines::pickFrom("PintuShare");
    // Without a line to share nothing more happens than the click sound. The same goes for an
    // offer already marked as shared, apart from a log entry, so neither sends the request below.
    if (!line) return;
    if (ThemeRoomData::_Pintu.shared) return logs::info("分享过了");
    const Player& sharer = DataLoader::player;
    VelloqSDkCtrl::ShareWebPage({Settings::shareHost + "/html/share/", "icon", line->title, line->description, flag,
                                 sharer.Unlocklevel, sharer.Head, sharer.PlayerName, DataBaseLoad::iClientId});
    TimeMgr::Wait(shareReplyDelay, [] { Protocal::WeiXinActivityPintu(); });
}

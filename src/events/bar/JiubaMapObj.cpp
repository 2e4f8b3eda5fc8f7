/*
 * Turns a touch on a bar glass into a look at its reward or the start of its level. A press
 * shrinks the glass and fills the panel's shared tooltip; a release waits briefly, raises isup and
 * asks for the chances, and OpenMap takes the answer. The level follows only if the glass is the
 * next to clear and is_MouseHover is still set, that is, the pointer did not slide off during the
 * press. The bar then closes, and the level pop-up opens on a timer.
 */
#include "events/bar/JiubaMapObj.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/tables/GameTables.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "events/bar/BarHeader.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Bar.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/Rewards.h"

COMPONENT(JiubaMapObj) {
    FIELD(day);
    OPTIONAL_FIELD(Prop);
}

namespace {

// popUpDelay is longer than the 0.6 seconds for which the closing bar locks clicks.
constexpr float pressedScale = 60.0f / 70.0f, tooltipDelay = 0.1f, popUpDelay = 0.7f;
constexpr float tooltipHeight = 420, tooltipScale = 0.85f, tooltipReach = 290;
constexpr int slotCount = 4;

}  // namespace

void JiubaMapObj::onPointerDown(const PointerEvent&) {
    press();
}

void JiubaMapObj::onPointerExit(const PointerEvent&) {
    // Leaving at the end of a press is no sliding off.
    if (pressed_) is_MouseHover = false;
}

void JiubaMapObj::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    object().setLocalScale(1);
    const Ref<JiubaMapObj> self = this;
    // isup is shared by the glasses, so it is raised even if this one has gone; only the request
    // needs the glass.
    TimeMgr::Wait(tooltipDelay, [self] {
        isup = true;
        if (self) Protocal::GetJiuBaChance(self);
    });
}

void JiubaMapObj::press() {
    isup = false;
    pressed_ = true;
    is_MouseHover = true;
    object().setLocalScale(pressedScale);
    showReward();
}

void JiubaMapObj::showReward() {
    const Ref<JiubaCtrl> panel = JiubaCtrl::_jiuba;
    if (!panel || !panel->jiubaprop) return;
    const Ref<Object> tooltip = panel->jiubaprop;
    // With no rewards record, or no stage for this day, goods stays empty: the cells are switched
    // off and the tooltip is not opened.
    const std::string* reward = DataBaseLoad::_Jiubareward ? DataBaseLoad::_Jiubareward->stage(day) : nullptr;
    const List<RewardItem> goods = reward ? Rewards::items(*reward) : List<RewardItem>{};
    const Ref<Object> group = tooltip->at("group");
    for (int slot = 0; slot < slotCount; ++slot) {
        const Ref<Object> cell = group->child(slot);
        cell->setActive(slot < goods.size());
        if (slot >= goods.size()) continue;
        const RewardItem item = goods[slot];
        RewardPictures::dress(*cell->at("Image"), item);
        cell->at<Text>("num")->text = item.id == PropId::UnlimitedEnergy
                                          ? Rewards::ShowTiLiTime(item.count)
                                          : toText(item.isTimedBooster() ? 1 : item.count);
    }
    if (goods.empty()) return;
    tooltip->setParent(object().parent(), Keep::Local);
    // Over the glass, but kept inside the panel.
    const float glassX = object().parent()->localPosition().x;
    // Shifts the panel's limits of -290 and 290 into the space of the glass's parent. With the
    // parent at 320 the range is -610 to -30, so a glass at 0 gets its tooltip at -30, which is
    // 290 on the panel.
    const float x = std::clamp(object().localPosition().x, -tooltipReach - glassX, tooltipReach - glassX);
    tooltip->setLocalPosition(Vec3(x, tooltipHeight, 0));
    tooltip->setLocalScale(tooltipScale);
    const Ref<Object> dim = panel->jiubapauseui;
    TimeMgr::Wait(tooltipDelay, [tooltip, dim] {
        // The dimmer is the panel's: both go with it.
        if (!tooltip || !dim) return;
        panels::open(tooltip, {.covers = {{dim}}, .plays = false});
    });
}

void JiubaMapObj::OpenMap(int chance, DateTime dt) {
    // The fourth character of the parent's name is the glass: "Jiu3" gives 3. If it is no digit,
    // day stays as it was.
    day = tryParseInt(object().parent()->name.substr(3, 1)).value_or(day);
    if (DataBaseLoad::_barinfo.Level + 1 != day || !CameraMovement::mcamera) return;
    CameraMovement::is_jiuba = true;
    inScene<BarHeader>().show(day, chance, dt);
    // The header has its chances by now even if the pointer slid off; only a held glass goes on to
    // its level.
    if (!is_MouseHover) return;

    // Its level pop-up leads back to the bar when it closes, even when the panel was opened after a lost glass,
    // whose opening leaves the flag as the last close button left it.
    JiubaToMap = true;
    JiubaCtrl::_jiuba->CloseActivityBar();
    if (home().centre().isOpen()) home().centre().HuoDongClose();
    inScene<BubblePopUp>().PaoPaoTanChuClose();
    sounds().Click();
    object().setLocalScale(1);
    prefs::remove("LASTPOS");
    prefs::remove("LASTPOSX");
    prefs::setFloat("LASTPOS", object().position().y);
    prefs::setFloat("LASTPOSX", object().position().x);
    // Copied out because the glass is destroyed with its panel; the shared pointer keeps the level
    // alive through the wait.
    const std::shared_ptr<Plat> glass = map;
    TimeMgr::Wait(popUpDelay, [glass] {
        if (glass && CameraMovement::mcamera) home().popUp().PopUpShow(glass, false);
    });
}

namespace {

const statics::Reset resetJiubaMapObj(statics::Order::Features,
                                      statics::restore(JiubaMapObj::isup, JiubaMapObj::JiubaToMap));

}  // namespace

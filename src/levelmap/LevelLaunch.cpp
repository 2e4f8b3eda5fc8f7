/*
 * Turns a tap on the start button into a level start. Bar and jigsaw levels are handed to their
 * network protocols at once; a main level first passes the energy check, then runs the timed
 * `depart` routine, which spends, launches and saves. The pop-up has to stay open until then,
 * since its `map` and `launchInfo` are read again at departure.
 */
#include "levelmap/LevelLaunch.h"

#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/motion/SmallMotions.h"
#include "core/sound/SoundController.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/energy/Energy.h"
#include "home/energy/EnergyRefill.h"
#include "levelmap/ButtonActionController.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Pintu.h"
#include "story/GestureScrollRect.h"

COMPONENT(LevelLaunch) {
    FIELD(Play);
    FIELD(consumeheart);
    FIELD(firework);
    FIELD(IncHeart);
    HANDLER(ArcadeScene);
}

namespace {

constexpr int firstPaidLevel = 6;
constexpr float startLockSeconds = 2.7f;
constexpr float heartSeconds = 0.7f, costSeconds = 0.8f, departureSeconds = 1.85f;
constexpr float heartGravity = -1000, fireworkScale = 200;
/// The label's pivot when it shares the button with the cost.
constexpr float labelPivotBesideCost = 0.78f;

// Goes by the player's progress, not the chosen level: with level 10 unlocked, replaying level 2
// costs energy too.
bool startCostsEnergy() {
    const bool isMain = !CameraMovement::is_jiuba && !CameraMovement::is_pintu;
    return isMain && DataLoader::player.Unlocklevel >= firstPaidLevel && !Energy::isUnlimited();
}

}  // namespace

// Depends on the bar and jigsaw flags, so the pop-up has to set them before calling this.
void LevelLaunch::showCost() {
    const bool costs = startCostsEnergy();
    Play->at("Cost")->setActive(costs);
    Play->at<Text>("Cost/Text")->text = toText(Energy::levelCost);
    Play->at("Text (2)")->setPivot({costs ? labelPivotBesideCost : 0.5f, 0.5f});
}

void LevelLaunch::ArcadeScene() {
    CameraMovement& scene = home();
    if (scene.isClickLocked() || goInPinTuMap || !scene.popUp().isPopup) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    if (CameraMovement::is_jiuba)
        return static_cast<void>(Protocal::GoinActivityBar(scene.popUp().map, scene.popUp().launchInfo()));
    if (CameraMovement::is_pintu) {
        logs::info("进入拼图关卡");
        MapInfo info = scene.popUp().launchInfo();
        info.Is_Pintu = true;
        info.Is_restart = false;
        return Protocal::GoinActivityPintu(scene.popUp().map, info);
    }

    sounds().GameStartBtnClick();
    // Decided now: unlimited energy may end before the departure.
    const bool costsEnergy = startCostsEnergy();
    if (costsEnergy && !Energy::canStartLevel()) return offerRefill();

    // Longer than the 1.85 seconds of the departure, so the click lock covers all of it.
    scene.UIClickTime = startLockSeconds;
    // From here `PopUpUIClose` returns early and a second tap is ignored, which keeps `map` in
    // place for `depart`.
    goInPinTuMap = true;
    scene.popUp().Pop->takesTaps = false;
    start(depart(costsEnergy));
}

void LevelLaunch::offerRefill() {
    LevelPopUp& popUp = home().popUp();
    // Takes effect because `goInPinTuMap` is still false at this point.
    popUp.PopUpUIClose(LevelPopUp::atOnce);
    home().refill().RefillShow([&popUp, level = popUp.map](bool refilled) {
        if (!refilled) return;
        // A click lock still running would make `PopUpShow` give up without opening.
        home().UIClickTime = 0;
        popUp.PopUpShow(level);
    });
}

Routine LevelLaunch::depart(bool costsEnergy) {
    sendHeart();
    co_await waitSeconds(heartSeconds);
    instantiate(firework, Play)->setLocalScale(fireworkScale);
    if (costsEnergy) {
        const Ref<Object> cost = instantiate(IncHeart, Play);
        cost->child(0)->require<Text>()->text = toText(Energy::levelCost);
        destroy(cost, costSeconds);
    }
    // The remaining 1.15 seconds, so that the launch comes 1.85 seconds after the start.
    co_await waitSeconds(departureSeconds - heartSeconds);

    CameraMovement& scene = home();
    // Nothing waits from here to the end, so spending, launch and save run in one go, with the
    // save after the spending.
    if (costsEnergy) Energy::spendOnLevel();
    DailyTaskCounts::CheckDailyTask(2, 1);
    CameraMovement::scrollState = scene._gestureScrollRect->gestureScrollRectState;
    CameraMovement::ContentPos = scene.Scrollview->anchoredPosition();
    ButtonActionController::ArcadeScene(scene.popUp().map, scene.popUp().launchInfo());
    PlayerUtils::playerSave(DataLoader::player);
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(DataLoader::player);
}

void LevelLaunch::sendHeart() {
    const Ref<Object> heart = instantiate(consumeheart, home().heart->at("Heart")->position(), Play->parent());
    CurvilinearMotion& flight = *heart->add<CurvilinearMotion>();
    // Heart and button share a parent, so the button's local position serves as the target. The
    // flight lasts as long as the wait before the burst.
    flight.pointB = Vec2(Play->localPosition());
    flight.time = heartSeconds;
    flight.g = heartGravity;
}

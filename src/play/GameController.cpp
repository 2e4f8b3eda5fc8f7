/*
 * Joins the state of the level to its scene. It binds the scene's references, publishes the
 * controller through `action`, and keeps the machine disabled while LevelStart opens the level.
 * The board build reports its end to AfterInsMap, which only passes it back to that phase.
 */
#include "play/GameController.h"

#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "play/phases/LevelStart.h"

COMPONENT(GameController) {
    FIELD(UI);
    FIELD(NoSelect);
    FIELD(Selector);
    FIELD(JewelMark);
    FIELD(LineMode_btn);
    FIELD(Loading);
    FIELD(Mission);
    FIELD(SoapAndStar);
    FIELD(NpcTargetPos);
    FIELD(fuhao);
    FIELD(Xichenqi);
    FIELD(SkipTheSettlement);
    FIELD(step);
    FIELD(Is_AI);
    FIELD(Is_Qiqiu);
    FIELD(QiqiuCollectCount);
}

void GameController::onCreate() {
    action = this;
}

void GameController::onStart() {
    // The board build enables the machine again.
    setEnabled(false);
    // In a scene without a LevelStart nothing is begun here, and the machine stays disabled.
    if (const Ref<LevelStart> opening = findInScene<LevelStart>()) opening->begin();
}

void GameController::AfterInsMap() {
    inScene<LevelStart>().AfterInsMap();
}

namespace {

// Statics outlive the scene, so a new choice made before loading must join this list to be reset
// with the others.
const statics::Reset resetGameController(
    statics::Order::Features,
    statics::restore(GameController::DROP_DELAY, GameController::is_PopBoomAndHV, GameController::is_PopSix,
                     GameController::is_PopMagic, GameController::is_Addstep, GameController::Is_Adsmallboom,
                     GameController::Is_Adboom, GameController::Is_Adrow, GameController::Is_Adcollumn,
                     GameController::Is_Adaddstep, GameController::SceneIndex, GameController::RuleName,
                     GameController::is_Bar, GameController::is_Pintu, GameController::is_Paopao));

}  // namespace

#include "play/GameController.h"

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
    if (const Ref<LevelStart> opening = findInScene<LevelStart>()) opening->begin();
}

void GameController::AfterInsMap() {
    inScene<LevelStart>().AfterInsMap();
}

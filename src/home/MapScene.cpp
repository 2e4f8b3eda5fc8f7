#include "home/MapScene.h"

#include "engine/base/Pending.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/ButtonAnim.h"

COMPONENT(MapScene) {
    FIELD(ButtonList);
}

void MapScene::Initialization() {
    NpcList = home().NpcList;
    PetList = home().PetList;
    Is_ini = true;
}

void MapScene::onUpdate() {
    if (!Is_ini) return;
    CameraMovement& controller = home();
    MapGuideCtrl& guide = *MapGuideCtrl::_guide;

    if (controller.isClickLocked()) controller.UIClickTime -= frame::deltaTime();
    if (input::backPressed() && !guide.is_start) controller.CloseUI();
    if (controller.enabled()) controller.OnUpdate();
    if (guide.enabled()) guide.OnUpdate();
    PENDING("RuleCtrl.OnUpdate");  // for each of NpcList that is active and has an enabled one
    PENDING("PetCtrl.OnUpdate");   // the same for PetList
    ButtonAnim::updateAll(ButtonList);
}

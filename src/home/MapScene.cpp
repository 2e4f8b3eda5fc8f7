/*
 * Drives the home world frame by frame: the click lock and the back key first, then the
 * controller, the guide, the residents and the buttons. Frames do nothing until Initialization has
 * run.
 */
#include "home/MapScene.h"

#include "core/screen/PanelMotion.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/figures/Residents.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/ButtonAnim.h"
#include "platform/host/EventObj.h"

COMPONENT(MapScene) {
    FIELD(ButtonList);
}

namespace {

void updateResidents(const List<Ref<Object>>& figures) {
    for (const Ref<Object>& figure : figures) {
        const Ref<Resident> resident = figure->get<Resident>();
        if (figure->active() && resident && resident->enabled()) resident->OnUpdate();
    }
}

}  // namespace

void MapScene::Initialization() {
    NpcList = home().NpcList;
    PetList = home().PetList;
    Is_ini = true;
}

void MapScene::onUpdate() {
    if (!Is_ini) return;
    CameraMovement& controller = home();
    MapGuideCtrl& guide = *MapGuideCtrl::_guide;

    // Counted down before the key is read, because CloseUI ignores a press while the lock holds.
    if (controller.isClickLocked()) controller.UIClickTime -= frame::deltaTime();
    // The key is the panels' while anything stands over the home.
    if (input::backPressed() && !guide.is_start && panels::anyOpen()) {
        // Set ahead of the call, so the key counts as used even when CloseUI returns early and
        // closes nothing.
        EventObj::isBackKeyUsed = true;
        controller.CloseUI();
    }
    if (controller.enabled()) controller.OnUpdate();
    if (guide.enabled()) guide.OnUpdate();
    updateResidents(NpcList);
    updateResidents(PetList);
    ButtonAnim::updateAll(ButtonList);
}

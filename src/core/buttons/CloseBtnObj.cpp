/*
 * Closes a home panel in timed steps: a press clicks and plays the button's clip, then starts the
 * parent panel's closing clip and hides the panel 0.5 seconds later. While `EventObj::is_Buying`
 * is set it stops after the button's clip, so the panel stays open. A price label is coloured by
 * the purse as it stands at the call.
 */
#include "core/buttons/CloseBtnObj.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "levelmap/ButtonActionController.h"
#include "platform/host/EventObj.h"

void colourByPurse(Text& price) {
    const bool affordable = DataLoader::player.soap >= parseInt(price.text);
    price.color = affordable ? ButtonActionController::yellow : ButtonActionController::red;
}

void CloseBtnObj::onPress() {
    sounds().Click();
    object().require<Animator>()->play("Button5-11");
    if (EventObj::is_Buying) return;
    const Ref<Object> panel = object().parent();
    Func::CallAnim(0, panel, "UIClose");
    Func::DelayedSetable(0.5f, panel, false);
    returnToPurchase();
}

void CloseBtnObj::returnToPurchase() {
    CameraMovement& scene = home();
    // Reading the flag also clears it, so one detour to the store leads back once.
    if (!std::exchange(scene.is_PropToshop, false)) return scene.Pause_UI->setActive(false);
    TimeMgr::Wait(0.2f, [&scene] { scene.letBackdropTakeTaps(true); });
    TimeMgr::Wait(0.5f, [&scene] { scene.DaoJuBuyPanel->setActive(true); });
}

COMPONENT(CloseBtnObj) {}

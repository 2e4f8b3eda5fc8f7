#include "core/buttons/CloseBtnObj.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/base/Pending.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

void colourByPurse(Text& price) {
    const bool affordable = DataLoader::player.soap >= parseInt(price.text);
    PENDING("ButtonActionController.Click");  // Its yellow and red.
    price.color = affordable ? Color::hex(0xfff27a) : Color::hex(0xff5a48);
}

void CloseBtnObj::onPress() {
    sounds().Click();
    object().require<Animator>()->play("Button5-11");
    PENDING("EventObj.is_Buying");  // Return while it is set.
    const Ref<Object> panel = object().parent();
    Func::CallAnim(0, panel, "UIClose");
    Func::DelayedSetable(0.5f, panel, false);
    returnToPurchase();
    TimeMgr::Wait(0.55f, [this] {
        if (refill && refill->active()) colourByPurse(*refillcost);
    });
}

void CloseBtnObj::returnToPurchase() {
    // Unless it is set, hide Pause_UI and return. Else clear it, and enable Pause_UI's button and collider after 0.2 s.
    // After 0.5 s: PopUpUIObj and its sibling "Back" are shown exactly if `refill` is active; if it is not, show
    // DaoJuBuyPanel and colourByPurse each "Buy/Cost/Cost" of DaoJuList.
    PENDING("CameraMovement.is_PropToshop");
}

COMPONENT(CloseBtnObj) {
    FIELD(refill);
    FIELD(refillcost);
}

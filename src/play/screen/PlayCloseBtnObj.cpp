/*
 * Closes the store and brings back the panel behind it. What returns depends on what is open: the
 * energy refill, the booster shop or the continue offer. The store itself folds away over half a
 * second and is then switched off.
 */
#include "play/screen/PlayCloseBtnObj.h"

#include "core/buttons/CloseBtnObj.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/energy/EnergyRefill.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"

COMPONENT(PlayCloseBtnObj) {
    FIELD(Outofmove);
    FIELD(Outofmovecost);
    FIELD(buypropbegion);
}

namespace {

constexpr float closingSeconds = 0.5f;

void returnToBoosterShop() {
    Object& shop = *Timer::timer->popUps().DaoJuBuyPanel;
    shop.setActive(true);
    // Price labels are known by where they sit in the tree, so renaming those objects would leave
    // their colours stale.
    for (const Ref<Text>& label : shop.allInChildren<Text>())
        if (label->object().activeInTree() && label->object().path().ends_with("/Buy/Cost/Cost")) colourByPurse(*label);
}

}  // namespace

void PlayCloseBtnObj::onPress() {
    sounds().Click();
    Func::PlayAnim(object(), "Button5-11");

    Timer& screen = *Timer::timer;
    // The order matters. The replay page also stands while the state is `LOST`, so a shop opened
    // from there has to be recognised before the state is looked at, or the continue offer would
    // appear instead.
    if (screen.energy().isRefillShow) {
        // It has stayed open under the store, and keeps its own price up to date.
        logs::info("Refill");
    } else if (screen.inAgainDJStore) {
        returnToBoosterShop();
        // Its place is the middle; a second tap must not move it twice.
        TimeMgr::Wait(closingSeconds,
                      [this] { buypropbegion->setLocalPosition(Vec2(0, buypropbegion->localPosition().y)); });
    } else {
        // An offer that still shows gets its price recoloured at once, without waiting for the
        // store to fold.
        if (Outofmove->active()) returnToContinueOffer();
        if (controller().GameState == PlayState::LOST)
            TimeMgr::Wait(closingSeconds, [this] { returnToContinueOffer(); });
        else
            TimeMgr::Wait(closingSeconds, returnToBoosterShop);
    }
    const Ref<Object> store = object().parent();
    Func::CallAnim(0, store, "UIClose");
    // The delay matches the closing animation; switching the store off sooner would cut it short.
    Func::DelayedSetable(closingSeconds, store, false);
}

void PlayCloseBtnObj::returnToContinueOffer() {
    Outofmove->setActive(true);
    colourByPurse(*Outofmovecost);
    Timer::timer->popUps().PopUpUIBack->setActive(true);
}

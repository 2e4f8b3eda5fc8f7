/*
 * Stages the launch scene's intro on a timetable and then hands over to the launch controller.
 * Home::LoginAni queues the steps together; the last one enables DataBaseLoad and begins preparing
 * the map scene. LoginAniCtrl drives one figure: SetLurraState starts an animation and keeps its
 * length in time_, which onUpdate counts down before returning to idle1.
 */
#include "platform/launch/Home.h"

#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Figure.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Toggle.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"

COMPONENT(Home) {
    FIELD(Qiche);
    FIELD(Dalou);
    FIELD(Logo);
    FIELD(Reqiqiu);
    FIELD(Shucong);
    FIELD(Loading);
    FIELD(Data);
    FIELD(nochangetime);
    FIELD(useragreement);
    FIELD(toggle);
    HANDLER(OpenUserAgreement);
    HANDLER(CloseUserAgreement);
    HANDLER(CloseNOchangetime);
}

COMPONENT(LoginAniCtrl) {}

void Home::onStart() {
    if (prefs::getInt("ISKAIPINGAD") == 1) VelloqSDkCtrl::ShowKaipingAD();
    if (is_changetime) nochangetime->setActive(true);
    object().setLocalPosition(Vec3(0, 0, -10));
    music().InstantiateMusic();
    music().BG_Login();
    LoginAni();
}

void Home::LoginAni() {
    constexpr int idle = LoginAniCtrl::idle1;
    // The delays run from this call, not from one another: the van appears at 0.3 seconds and
    // idles from 2.3, two seconds later. Changing one delay does not move the other steps.
    TimeMgr::Wait(0.3f, [this] {
        Qiche->object().setActive(true);
        sounds().CarInPlay();
    });
    TimeMgr::Wait(0.7f, [this] {
        Dalou->SetLurraState(idle);
        Qiche->get<Figure>()->sortingOrder = 5;
        Logo->object().setActive(true);
    });
    TimeMgr::Wait(1.9f, [this] { Logo->SetLurraState(idle); });
    TimeMgr::Wait(2.3f, [this] { Qiche->SetLurraState(idle); });
    TimeMgr::Wait(2.6f, [this] {
        Reqiqiu->SetLurraState(idle);
        Shucong->SetLurraState(idle);
    });
    TimeMgr::Wait(2.7f, [this] {
        Loading->setActive(true);
        Data->require<DataBaseLoad>()->setEnabled(true);
        start(BuildHomeAhead());
    });
}

// Calls prepare once a frame until it reports completion. The name must match the scene that
// Load_MtoP loads for toMap, or the work is done for the wrong scene.
Routine Home::BuildHomeAhead() {
    while (!scenes::prepare("MapScene")) co_await nextFrame();
}

void Home::CloseUserAgreement() {
    toggle->setOn(true);
    useragreement->setActive(false);
}

void LoginAniCtrl::onUpdate() {
    // Tested before subtracting, so the change comes one frame after the time is used up: 0.01
    // less a frame of 0.016 leaves -0.006, and the next update switches.
    if (time_ > 0)
        time_ -= frame::deltaTime();
    else
        SetLurraState(idle1);
}

void LoginAniCtrl::SetLurraState(int type) {
    // An unknown type is recorded as well, but its time is 0, so the next update replaces it with
    // idle1.
    state = type;
    time_ = GetActionTime(type);
}

float LoginAniCtrl::GetActionTime(int type) {
    if (type < idle0 || type > idle2) return 0;
    Figure& figure = *object().require<Figure>();
    figure.loop = type == idle1;
    // The enum's numbers are part of the animation names and also index the lengths below, so
    // renumbering the states breaks both.
    figure.keepPlaying(fmt::format("idle{}", type));
    // Playback speed shortens the wait: 3 seconds at a timeScale of 1.5 last 2.
    return figure.animationLength(type) / figure.timeScale;
}

namespace {

const statics::Reset resetHome(statics::Order::Features, statics::restore(Home::is_changetime));

}  // namespace

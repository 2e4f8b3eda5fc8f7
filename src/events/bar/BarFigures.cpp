/*
 * Plays the animations of the bartender and of the glasses being drunk. A state's number is also
 * the index of its animation in the rig: `SetNpcState` ignores the state already set, and
 * otherwise has `GetActionTime` start the animation and keeps the returned run time in `time`. The
 * bartender counts that time down and falls back to `idle1`, while a glass holds its state until
 * told otherwise.
 */
#include "events/bar/BarFigures.h"

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(JiebaQCICtrl) {
    FIELD(speed);
}
COMPONENT(JiubeiCtrl) {}

namespace {

/// Taken off a run time, so that the next state starts before the animation has quite ended.
constexpr float lead = 0.4f;
constexpr int characterStates = 4, glassStates = 5;

// Real seconds: an animation of 2 seconds at a time scale of 2 lasts 1.
float lengthOf(const Figure& figure, int index) {
    return figure.animationLength(index) / figure.timeScale;
}

}  // namespace

void JiebaQCICtrl::onStart() {
    skeletonAnimation = object().getInChildren<Figure>();
    time = GetActionTime(idle1, 0);
}

void JiebaQCICtrl::onUpdate() {
    // The wait comes before the run time instead of overlapping it. An animation of 2 seconds at
    // speed 1, with a wait of 1, has 1.6 left after the wait, so the idle returns after about 2.6.
    if (waittime > 0) {
        waittime -= frame::deltaTime();
        return;
    }
    skeletonAnimation->timeScale = speed;
    if (time > 0) time -= frame::deltaTime();
    if (time <= 0) {
        state = idle1;
        time = GetActionTime(idle1, 0);
    }
}

void JiebaQCICtrl::SetNpcState(int type, float wait) {
    if (type == state) return;
    state = type;
    time = GetActionTime(type, wait) - frame::deltaTime();
}

float JiebaQCICtrl::GetActionTime(int which, float wait) {
    if (!skeletonAnimation) skeletonAnimation = object().getInChildren<Figure>();
    waittime = wait;
    // With no such animation the time is 0, so `onUpdate` returns him to `idle1` once the wait is
    // over.
    if (which < 0 || which >= characterStates) return 0;
    skeletonAnimation->play(skeletonAnimation->animationName(which), true);
    return lengthOf(*skeletonAnimation, which) - lead;
}

float JiebaQCICtrl::GetTime(int which) const {
    return lengthOf(*object().getInChildren<Figure>(), which);
}

void JiubeiCtrl::onStart() {
    // If a state was set before the first start, the figure is already found and playing, and
    // disabling it here would hide it.
    if (skeletonAnimation) return;
    skeletonAnimation = object().getInChildren<Figure>();
    skeletonAnimation->setEnabled(false);
}

void JiubeiCtrl::SetNpcState(int type) {
    if (type == state) return;
    state = type;
    time = GetActionTime(type) - frame::deltaTime();
}

float JiubeiCtrl::GetActionTime(int which) {
    // It may be asked before its object was first shown.
    if (!skeletonAnimation) skeletonAnimation = object().getInChildren<Figure>();
    skeletonAnimation->setEnabled(true);
    if (which < 0 || which >= glassStates) return 0;
    skeletonAnimation->play(skeletonAnimation->animationName(which), true);
    return lengthOf(*skeletonAnimation, which) - lead;
}

/*
 * Plays button animations on press or on enabling, and logs presses and releases for
 * `InvokeButton`. The `type` fields are bound below, so each object picks its own motion.
 */
#include "core/buttons/ButtonMotion.h"

#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

void ButtonChangeSize::onPress() {
    TimeMgr::Wait(0.1f, [this] {
        // The button may be gone when the 0.1 s are over, so `alive()` is asked before its object
        // is touched.
        if (alive()) object().require<Animator>()->play(type == shakes ? "Huangdong" : "Button5-11");
    });
}

// Types other than these two leave the animator as it is.
void BtnDouDong::onEnable() {
    if (Type == collectable) object().require<Animator>()->setBool("lingqu", true);
    if (Type == redDot) object().require<Animator>()->setBool("hongdian", true);
}

void InvokeButton::onPress() {
    logs::info("鼠标按下");
}

void InvokeButton::onRelease() {
    logs::info("鼠标抬起");
}

COMPONENT(ButtonChangeSize) {
    FIELD(type);
}

COMPONENT(BtnDouDong) {
    FIELD(Type);
}

COMPONENT(InvokeButton) {}
COMPONENT(LongPressOrClickEventTrigger) {}

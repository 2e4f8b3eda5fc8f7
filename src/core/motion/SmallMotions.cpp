/*
 * Moves, spins and reveals objects by independent rules: a throw that works out its launch speed
 * once and integrates it in fixed steps, a spin factor, a delayed showing and a drift along two
 * curves.
 */
#include "core/motion/SmallMotions.h"

#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

void MagicRotate::onCreate() {
    animator = object().require<Animator>();
    animator->setFloat("RotateSpeed", -1);
}

void MagicRotate::ChangeSpeed(float speed) {
    // Calls multiply up: 2 and then 0.5 take -1 to -2 and back, while after a 0 no factor starts
    // the spin again.
    animator->setFloat("RotateSpeed", animator->getFloat("RotateSpeed") * speed);
}

void CurvilinearMotion::onStart() {
    if (is_Straight) g = 0;
    const Vec2 way = pointB - Vec2(object().localPosition());
    // Solves way = speed * time + g * time * time / 2 for the speed. With 3 seconds, g at -10 and
    // a target at the same height, the object leaves upwards at 15.
    if (time > 0) speed = {way.x / time, way.y / time - 0.5f * g * time, 0};
}

void CurvilinearMotion::onFixedStep() {
    // A `time` of 0 ends here on the first step, so the start can skip its division.
    if (dTime >= time) return destroy(object());
    dTime += frame::deltaTime();
    const Vec3 velocity = speed + Vec3(0, g * dTime, 0);
    object().setLocalPosition(object().localPosition() + velocity * frame::deltaTime());
    object().setRotation({0, 0, glm::degrees(std::atan2(velocity.y, velocity.x))});
}

void Delay::onStart() {
    object().setActive(false);
    Func::DelayedSetable(delayTime, object(), true);
}

void Quxianguiji::onUpdate() {
    const auto now = static_cast<float>(frame::time());
    const Vec3 step(anim_X.at(now), anim_Y.at(now), 0);
    logs::info("x：{}---y：{}", step.x, step.y);
    object().setLocalPosition(object().localPosition() + step * beishu);
}

COMPONENT(MagicAnim) {
    FIELD(MagicBack);
    FIELD(speed);
}

COMPONENT(MagicRotate) {
    HANDLER(ChangeSpeed);
}

COMPONENT(CurvilinearMotion) {
    FIELD(time);
    FIELD(pointB);
    FIELD(g);
    FIELD(is_Straight);
}

COMPONENT(Delay) {
    FIELD(delayTime);
    HANDLER(DelayFunc);
}

COMPONENT(Quxianguiji) {
    FIELD(anim_X);
    FIELD(anim_Y);
    FIELD(beishu);
}

/*
 * Moves two kinds of scenery a little at a time. The drifting one picks a new target whenever its
 * wait runs out and glides there for just as long, so one glide ends as the next begins. The
 * swinging one turns its object by a small angle each frame and reverses when its clock drops
 * below zero.
 */
#include "home/ambient/AmbientMotions.h"

#include "core/timers/Ulti.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(FogMoveCtrl) {
    FIELD(min_x);
    FIELD(max_x);
    FIELD(min_y);
    FIELD(max_y);
    FIELD(move_x);
    FIELD(move_y);
    FIELD(time);
}
COMPONENT(DengAnim) {}

namespace {

constexpr float swingSeconds = 2;
/// Degrees a frame.
constexpr float swingStep = 0.05f;

bool tossCoin() {
    return rng::cosmetic().range(0, 2) == 1;
}

/// A step either way, unless that would leave the range.
float drift(float from, float step, float min, float max) {
    // From 95 with a step of 10 and a maximum of 100, a wanted 105 becomes 85. The turned step is
    // not checked again, so the range needs room for two steps.
    const float wanted = tossCoin() ? from - step : from + step;
    return wanted < min ? from + step : wanted > max ? from - step : wanted;
}

}  // namespace

void FogMoveCtrl::onUpdate() {
    Wait_time -= frame::deltaTime();
    if (Wait_time > 0) return;
    Vec3 pos = object().localPosition();
    pos.x = drift(pos.x, move_x, min_x, max_x);
    pos.y = drift(pos.y, move_y, min_y, max_y);
    Ulti::MoveTo(object(), pos, time);
    Wait_time = time;
}

void DengAnim::onStart() {
    right = tossCoin();
}

void DengAnim::onUpdate() {
    time -= frame::deltaTime();
    if (time >= 0) return object().rotate({0, 0, right ? swingStep : -swingStep});
    right = !right;
    time = swingSeconds;
}

/*
 * Animates a hand over two squares in a loop driven by onUpdate: wait, return to the start, tilt,
 * slide, wait again. showSwap must set the squares before the first update.
 */
#include "tutorial/BoardFinger.h"

#include "core/timers/Ulti.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(finger) {}

namespace {

constexpr float fullTilt = 30, tiltPerFrame = 3;
constexpr float slideSeconds = 0.5f, secondsToRestart = 0.8f;

}  // namespace

void finger::showSwap(Vec2 one, Vec2 other) {
    type = one.x == other.x ? vertical : horizontal;
    // Orders the pair by direction, so a swap given as (3, 2), (2, 2) still starts from (2, 2).
    const bool inOrder = type == vertical ? one.y > other.y : one.x < other.x;
    pos1 = inOrder ? one : other;
    pos2 = inOrder ? other : one;
}

void finger::onUpdate() {
    if (time >= 0) {
        time -= frame::deltaTime();
        return;
    }
    if (std::exchange(is_new, false)) {
        object().setLocalRotation(Vec3(0));
        object().setLocalPosition(Vec3(pos1.x + 0.5f, pos1.y, 0));
    }
    // Three degrees a frame reach the full 30 after ten frames; only then does the slide start.
    if (object().localRotation().z < fullTilt) return object().rotate({0, 0, tiltPerFrame});

    Ulti::MoveTo(object(), pos2 + (type == vertical ? Vec2(0.5f, -0.5f) : Vec2(1, 0)), slideSeconds);
    // Counts from the start of the slide, so the hand rests about 0.3 seconds at the end.
    time = secondsToRestart;
    is_new = true;
}

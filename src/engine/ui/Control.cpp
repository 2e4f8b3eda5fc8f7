/*
 * Gives pressed controls a springy scale that callbacks do not see. A press adds a squash to a
 * shared list, the Layout hook advances each spring and writes the squashed scale, and the
 * BetweenFrames hook puts the control's own scale back.
 */
#include "engine/ui/Control.h"

#include "engine/time/Frame.h"

void (*Control::clickSound)() = nullptr;

namespace {

/// A spring on a control's scale. It is put on after a frame's last callback and taken off before the next one's first.
struct Squash {
    static constexpr float stiffness = 900, damping = 26;

    Ref<Control> control;
    float factor = 1, speed = 0;
    Vec3 ownScale, shownScale;

    bool atRest() const { return !control->pressed() && std::abs(factor - 1) < 0.002f && std::abs(speed) < 0.05f; }

    void putOn() {
        const float target = control->pressed() ? control->pressScale : 1;
        // The speed changes first and then moves the factor. From rest, a target of 0.9 gives a
        // speed of -1.5 and a factor of 0.975 after one step.
        speed += ((target - factor) * stiffness - speed * damping) * frame::stepSeconds;
        factor += speed * frame::stepSeconds;
        ownScale = control->object().localScale();
        shownScale = ownScale * Vec3(factor, factor, 1);
        control->object().setLocalScale(shownScale);
    }

    void takeOff() const {
        // If the scale is no longer the one shown, something else has written it, and that value
        // is kept.
        if (control && control->object().localScale() == shownScale) control->object().setLocalScale(ownScale);
    }
};

List<Squash>& squashes = *new List<Squash>;  // Never destroyed: its handles must not outlive the scene's.

void putSquashesOn() {
    // Dead handles must go first, because `putOn` uses `control` unchecked.
    squashes.removeIf([](const Squash& squash) { return !squash.control || squash.atRest(); });
    for (Squash& squash : squashes) squash.putOn();
}

void takeSquashesOff() {
    for (const Squash& squash : squashes) squash.takeOff();
}

const bool hooked =
    frame::addHook(frame::Phase::Layout, putSquashesOn) && frame::addHook(frame::Phase::BetweenFrames, takeSquashesOff);

}  // namespace

void Control::onPointerDown(const PointerEvent&) {
    pressed_ = listening();
    if (!pressed_ || pressScale == 1) return;
    // A new press reuses a spring that is still swinging; two would multiply their scales.
    if (squashes.indexIf([&](const Squash& squash) { return squash.control == this; }) < 0) squashes.add({this});
}

void Control::playClick() const {
    if (clickSound && !silent) clickSound();
}

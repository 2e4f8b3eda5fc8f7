/*
 * Tells a tap from a drag by comparing the pointer at press and release, then lets the subclass
 * act on it. `UIButtonClick` starts its press clip first and runs the button's actions after
 * `WaitTime`; `UIButtonClose` runs them at once and then plays its exit. Both invoke `onClick`
 * themselves and use the button and animator found at creation.
 */
#include "core/buttons/TapButton.h"

#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"

void TapButton::onCreate() {
    CloseButton = object().require<Button>();
    anim = object().require<Animator>();
}

void TapButton::onPress() {
    InputPos = input::pointerPosition();
}

void TapButton::onRelease() {
    const Vec2 moved = glm::abs(input::pointerPosition() - InputPos);
    // Each axis is checked alone: a move of (99, 99) is a tap, one of (100, 0) is not.
    if (moved.x < tapRange && moved.y < tapRange) onTap();
}

void UIButtonClick::onStart() {
    // Left on, the button would run its actions too, on a first tap or on one that is refused here.
    CloseButton->setEnabled(false);
}

void UIButtonClick::onUpdate() {
    if (clicktime > 0) clicktime -= frame::stepSeconds;
}

void UIButtonClick::onDisable() {
    clicktime = 0;
}

void UIButtonClick::onTap() {
    if (clicktime > 0) return;
    clicktime = 1;
    anim->setEnabled(true);
    CloseButton->setEnabled(false);
    if (!CloseButton->silent) sounds().Click();
    start(pressThenAct());
}

Routine UIButtonClick::pressThenAct() {
    constexpr std::string_view press = "Button5-11";
    anim->play(press);
    co_await waitRealSeconds(WaitTime);
    CloseButton->onClick.invoke();
    // A disabled animator holds its pose, so a short wait must not leave the button squashed.
    const float rest = anim ? anim->lengthOf(press) - WaitTime : 0;
    // With a clip of 0.5 seconds and a wait of 0.2, another 0.3 and one step let the clip reach
    // its last pose.
    if (rest > 0) co_await waitRealSeconds(rest + frame::stepSeconds);
    if (anim) anim->setEnabled(false);
}

// While `is_click` is set, a further tap replays the exit without sound or actions.
void UIButtonClose::onTap() {
    const bool first = !is_click;
    is_click = true;
    CloseButton->setEnabled(false);
    if (first && !CloseButton->silent) sounds().Click();
    if (first) CloseButton->onClick.invoke();
    anim->setEnabled(true);
    anim->play("CloseDisAppear");
    TimeMgr::Wait(0.4f, [this] {
        is_click = false;
        if (anim) anim->setEnabled(false);
        if (CloseButton) CloseButton->setEnabled(true);
    });
    TimeMgr::Wait(1, [this] {
        if (anim) anim->setEnabled(true);
    });
}

COMPONENT(UIButtonClick) {
    FIELD(WaitTime);
}

COMPONENT(UIButtonClose) {}

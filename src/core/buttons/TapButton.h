#pragma once

#include "engine/input/Collider.h"

class Animator;
class Button;

/// Beside a button, an animator and a collider: takes a release near the press for a tap.
class TapButton : public Component, public ColliderHandler {
public:
    /// A release this many design pixels from the press, on either axis, is no tap.
    static constexpr float tapRange = 100;

    Ref<Button> CloseButton;
    Ref<Animator> anim;
    Vec2 InputPos;

    void onCreate() override;
    void onPress() override;
    void onRelease() override;

protected:
    virtual void onTap() = 0;
};

/// Plays the press animation, then runs the button's actions; at most once a second.
class UIButtonClick : public TapButton {
public:
    /// Real seconds from the tap to the actions.
    float WaitTime = 0;
    /// Real seconds until the next tap counts. Hiding the button ends the wait: a window shown again takes its first
    /// tap.
    float clicktime = 0;

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void onTap() override;
    Routine pressThenAct();
};

/// Runs the button's actions at once, and plays the close button's exit.
class UIButtonClose : public TapButton {
public:
    /// A close is under way.
    bool is_click = false;

private:
    void onTap() override;
};

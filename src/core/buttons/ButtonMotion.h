#pragma once

#include "engine/input/Collider.h"

/// Animates its object a moment after a press on its collider.
class ButtonChangeSize : public Component, public ColliderHandler {
public:
    static constexpr int shakes = 1;

    /// Anything but `shakes` squashes.
    int type = 0;

    void onPress() override;
};

/// DouDong: jiggle. Sets its animator going whenever its object is shown.
class BtnDouDong : public Component {
public:
    static constexpr int collectable = 1, redDot = 2;

    int Type = 0;

    void onEnable() override;
};

/// Logs the presses on its collider.
class InvokeButton : public Component, public ColliderHandler {
public:
    void onPress() override;
    void onRelease() override;
};

/// A marker without behaviour.
class LongPressOrClickEventTrigger : public Component {};

#pragma once

#include "engine/input/Pointer.h"

/// A card of the seven-day sign-in that gives under the finger. The claim itself is the panel's button.
class SignInClick : public Component, public PointerHandler {
public:
    void onPointerDown(const PointerEvent&) override;
};

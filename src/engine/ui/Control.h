#pragma once

#include "engine/input/Pointer.h"

/// What the player operates. Disabled, it looks the same but is deaf.
class Control : public Component, public PointerHandler {
public:
    /// Set by the game, and called after each click of a button or toggle that is not `silent`.
    static void (*clickSound)();

    /// False makes it deaf and draws it grey.
    bool interactable = true;
    /// The scale it sinks to under the finger; 1 for none. Only drawing sees it, so the object's scale stays the
    /// game's.
    float pressScale = 1;
    bool silent = false;

    bool listening() const { return running() && interactable; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onPointerExit(const PointerEvent&) override { pressed_ = false; }
    bool pressed() const { return pressed_; }

protected:
    static constexpr float usualPressScale = 0.9f;

    void playClick() const;

private:
    bool pressed_ = false;
};

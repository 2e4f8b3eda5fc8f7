#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

class ToggleGroup;

class Toggle : public Control {
public:
    Toggle() { pressScale = usualPressScale; }

    /// Writing it changes the look but tells nobody.
    bool isOn = false;
    /// Active only in that state. Either may be unbound.
    Ref<Object> whenOn, whenOff;
    /// With a group, at most one of its toggles is on.
    Ref<ToggleGroup> group;
    Event<bool> onChange;

    /// Announces a change.
    void setOn(bool on);

    void onPointerClick(const PointerEvent&) override;
    void onLateUpdate() override;
};

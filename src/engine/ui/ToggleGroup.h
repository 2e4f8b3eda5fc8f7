#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// At most one of the toggles below it that name it is on: turning one on turns the others off.
class ToggleGroup : public Component {
public:
    /// Whether a tap may turn the one that is on off again, leaving none.
    bool allowSwitchOff = false;

    /// Called by a member that has been turned on.
    void turnedOn(const Toggle& member);
};

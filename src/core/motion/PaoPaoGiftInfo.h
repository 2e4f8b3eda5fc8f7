#pragma once

#include "engine/scene/Component.h"

/// Hides its object once a countdown has run out: a bubble that shows a reward for a moment.
class PaoPaoGiftInfo : public Component {
public:
    /// Hide when the countdown ends.
    bool cl = false;
    /// Seconds left.
    float cltime = 0;

    /// Shows the object for that long, from now.
    void showFor(float seconds);
    void onUpdate() override;
};

#pragma once

#include "engine/scene/Component.h"

/// Puts the boosters chosen or granted for this try onto the board.
class BoosterPlacement : public Component {
public:
    /// Applies them, and then begins play.
    void PopUse();
    /// Tries again those that found too few plain pieces, each due in `fTime`.
    void placeWaiting(float fTime);
};

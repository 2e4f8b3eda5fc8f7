#pragma once

#include "pieces/JewelObj.h"

/// The burst and the reveal when a match leaves a special piece.
class SpecialCreation : public Component {
public:
    /// Bursts in colour `type` at `pos`, a moment from now.
    void JewelCrash(GridPos pos, int type);
    /// Makes the special piece, hidden, and reveals it a moment later.
    void SpawnJewelPower(int type, Power power, GridPos pos);
};

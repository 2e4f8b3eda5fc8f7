#pragma once

#include "engine/scene/Component.h"

/// The bar of hammers and the shuffle, under the board.
class BoosterBar : public Component {
public:
    /// Drops the timed hammers that have expired, and redraws the bar.
    void CheckTimelimitProp();
    /// Redraws it after the inventory grew; `is_shore` skips the count-up.
    void ChangePropCount(bool is_shore);
    /// Points at the strongest hammer that the player owns.
    void TipsForUseProp();
    /// Flies in the boosters chosen for this try.
    void PropUseAnim();
    /// Hides the tips of hammer mode.
    void hidePopBoomTx();
};

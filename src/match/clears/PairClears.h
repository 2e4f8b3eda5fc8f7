#pragma once

#include "pieces/JewelObj.h"

/// Two special pieces swapped together.
class PairClears : public Component {
public:
    /// Zuhe: combination. Merges the two, and then fires their clear around the new square of `dragged`. The swap
    /// has exchanged them and set `Is_Combination`. Either both are colour clearers, or neither is.
    void combine(Ref<JewelObj> dragged, Ref<JewelObj> other);

private:
    /// Draws the two apart and crashes them together where `target` stands. Returns how long that takes.
    float ZuheDestroy(Ref<JewelObj> selector, Ref<JewelObj> target);
};

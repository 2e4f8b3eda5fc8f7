#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

/// Hammer mode and the shuffle.
class Hammers : public Component {
public:
    /// A tap on the bar's booster of that type. In hammer mode, any type but the shuffle leaves the mode.
    void UsePopBoom(int type);
    /// A press in hammer mode, on the piece or cell of `square`, or with `noPos` on neither.
    void press(GridPos square);

private:
    void arm(int type);
    void disarm();
    void shuffle();
    Routine guardBarUntilRelease();
    /// Chuizi: hammer.
    Routine PopChuiziAnim(GridPos square, int type);
};

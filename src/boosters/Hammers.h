#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

/// Hammer mode and the shuffle.
class Hammers : public Component {
public:
    /// 1 small, 2 cross, 3 scatter, 4 shuffle; -1 leaves hammer mode.
    void UsePopBoom(int type);
    /// A press in hammer mode, on the piece or cell of `square`, or with `noPos` on neither.
    void press(GridPos square);
};

#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

/// Blasts, from the 3x3 of one bomb to the whole board.
class BombClears : public Component {
public:
    void PBoom(int x, int y, bool is_drop);
    /// The next two need a piece at the centre.
    void PBoom_Seven(int x, int y);
    void AllClear(GridPos pos);
};

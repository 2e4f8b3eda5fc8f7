#pragma once

#include "pieces/JewelObj.h"

/// Row and column clears. They strike; `LinearElimination` draws.
class LineClears : public Component {
public:
    /// Strikes after `fTime` and returns the pieces that it will strike. `is_ban`: the caller ends the move itself.
    /// `Is_middle`: the origin belongs to another effect. `is_CP`: lawn spreads along the whole line.
    Pieces PDestroyRow(int x, int y, int damage, bool is_ban, bool Is_middle, bool is_CP, float fTime, bool is_drop);
    Pieces PDestroyCollumn(int x, int y, int damage, bool is_ban, bool Is_middle, bool is_CP, float fTime,
                           bool is_drop);
};

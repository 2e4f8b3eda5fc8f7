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

    // The clears of pairs, drawn in the piece colour `type`. Each ends the combination and asks for the refill.

    /// Two lines: a row and a column.
    void DestroyCollumn(GridPos pos, int type);
    /// A small bomb and a line.
    void DestroyThreeCollumn(int x, int y, int type);
    void DestroyThreeRow(int x, int y, int type);
    /// A bomb and a line: three columns, then three rows.
    void BigDestroyCollumn(int x, int y, int type);
};

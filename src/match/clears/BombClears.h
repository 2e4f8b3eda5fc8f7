#pragma once

#include "match/clears/AllCleaner.h"
#include "match/clears/RectangularMatrix.h"

/// Blasts, from the 3x3 of one bomb to the whole board. They choose the pieces; the two drivers play the large ones.
class BombClears : public Component {
public:
    RectangularMatrix _rectangularMatrix;
    AllCleaner _allCleaner;

    /// Strikes the eight neighbours at once. The flash is in the piece colour `colour`.
    void PBoom(int x, int y, bool is_drop, int colour = Colour::None);

    // The rest end the combination and ask for the refill themselves.

    void PBoom_Five(int x, int y);
    void PBoom_Seven(int x, int y);
    /// A diamond that reaches `index` steps.
    void PrismaticPBoom(int x, int y, int index);
    /// The whole board, from `pos` outward. Lawn on either square spreads everywhere.
    void AllClear(GridPos pos, GridPos partner = noPos);
};

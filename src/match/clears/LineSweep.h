#pragma once

#include "match/clears/Strikes.h"

/// One row or column clear. It chooses its pieces at once, and strikes them all together a moment later.
struct LineSweep {
    GridPos origin;
    bool isHori = true;
    int damage = 1;
    bool is_ban = false;        ///< The caller ends the move itself.
    bool Is_middle = false;     ///< The piece on the origin belongs to another effect.
    bool is_PuCaoPing = false;  ///< Lawn spreads along the whole line.
    bool is_drop = true;

    /// Returns the pieces that it will strike after `fTime`: from the origin up or right, then the other way.
    Pieces fire(float fTime) const;
};

#pragma once

#include "pieces/JewelObj.h"

/// What a cleared piece does to the obstacles on its four sides.
namespace Neighbours {

/// After a match, a special's own firing, or a balloon's burst.
void CheckAround(const JewelObj& cleared);
/// In its place after a spent bomb: only chain boxes of the bomb's colour react.
void CheckAroundChainbox(const JewelObj& bomb);
/// Foam breaks however its neighbour was cleared.
void CheckedAroundFoam(const JewelObj& cleared);
/// Lifts the effect of the four cells around the square. No level gives a cell an effect, and no clear lifts one,
/// so no rule of the game calls it.
void CellRemoveEffect(GridPos pos);

}  // namespace Neighbours

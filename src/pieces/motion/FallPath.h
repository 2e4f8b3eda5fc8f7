#pragma once

#include "board/Board.h"

namespace FallPath {

/// The next square of a piece of that kind falling from `pos`, or `noPos`. A new piece comes from one row above.
GridPos CheckPos(const Board& board, PieceKind kind, GridPos pos, bool isNew);

/// How far a piece would spring back after a fall from `pos1` to `pos2`. Landings play their own clip instead, so no
/// fall uses it.
float GetSpringbackNum(GridPos pos1, GridPos pos2);

}  // namespace FallPath

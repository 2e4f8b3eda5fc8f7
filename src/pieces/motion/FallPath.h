#pragma once

#include "board/Board.h"

namespace FallPath {

/// The next square of a piece of that kind falling from `pos`, or `noPos`. A new piece comes from one row above.
GridPos CheckPos(const Board& board, PieceKind kind, GridPos pos, bool isNew);

}  // namespace FallPath

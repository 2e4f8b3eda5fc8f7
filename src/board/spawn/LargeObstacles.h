#pragma once

#include "board/Board.h"

/// The one object that stands over the hidden pieces of a flask, a basket or a direction key.
namespace LargeObstacles {

/// Makes the object whose anchor in `board.JewelMap` is `anchor`. Other kinds have none.
void instantiateAt(Board& board, GridPos anchor, PieceKind kind);
void discard(Board& board);

}  // namespace LargeObstacles

#pragma once

#include "board/Board.h"

/// Panzi: the plates that lie under soap water.
namespace Plates {

/// Makes the plate whose anchor is at `anchor`.
void InstantiatePanzi(Board& board, GridPos anchor);
/// Makes every plate of the board's cell map.
void CheckCellInfo(Board& board);

}  // namespace Plates

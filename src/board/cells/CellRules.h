#pragma once

#include "board/Board.h"

/// What the cell codes of a level file mean.
namespace CellRules {

/// The record for a cell code. Listing a belt in `LvdaiList` is left to the builder.
Cell SetCell(int code, GridPos pos);
/// The same for a whole entry: a plate's square takes the soap water beneath it.
Cell SetCell(const TxtCellObj& entry, GridPos pos);
/// Gives the board its checkerboard shading. Call it once.
void SetInterlockCell(Board& board);
/// The same for one cell. A long board passes the store row as `pos.y`.
void shade(CellObj& cell, GridPos pos);
/// Spreads jam of cell code `code` over the plain cells of the 3x3 block around `centre` on the live board.
void InsJamCell(GridPos centre, int code);

}  // namespace CellRules

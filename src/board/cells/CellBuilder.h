#pragma once

#include <optional>

#include "board/Board.h"

/// Builds the cell layer of a board. With `gatherAt` everything starts on that point, and the caller moves it out.
namespace CellBuilder {

/// Builds every cell of `board.CellMap`. Only the live board gets its plates and its belts.
void GribCreate(Board& board, std::optional<Vec2> gatherAt = {});
/// A cell object at `place`, dressed from its record. It enters no grid.
Ref<CellObj> CellInstantiate(const Cell& cell, const TxtCellObj& entry, Vec3 place);
/// Lists the holes and air walls of the live board, behind which falling pieces vanish (see `PieceMask`).
void InstantiateMask();
/// The same list with the holes alone. The masks need the air walls too, so no step of the build asks for it.
void GetEmtpyPos();
void ShowDropDestination(Board& board);

}  // namespace CellBuilder

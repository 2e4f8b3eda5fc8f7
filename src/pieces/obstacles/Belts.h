#pragma once

#include <optional>

#include "board/Records.h"

/// LvDai: the conveyor belts.
namespace Belts {

/// The cells of a board; none at a hole.
using Cells = Grid<std::optional<Cell>>;

/// Where the belt at `pos` takes its piece: to the next square or, at an edge, a hole or an air wall, to the other end
/// of the row or column.
GridPos destinationOf(const Cells& cells, GridPos pos);
/// The first belt that feeds a square which is no belt, or which another belt feeds too; `noPos` when all is well.
GridPos firstBrokenBelt(const Cells& cells);

}  // namespace Belts

#pragma once

#include "board/Board.h"

namespace Monsters {

/// The monster darkens one plain piece: beside itself, or else at the rim of its darkness.
void Monster(Ref<JewelObj> monster);
/// That piece's square for a monster at `from`, or `noPos`.
GridPos targetOf(const Board& board, GridPos from);

}  // namespace Monsters

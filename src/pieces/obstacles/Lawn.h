#pragma once

#include "board/Grid.h"
#include "engine/base/List.h"

/// CaoPing: the lawn that spreads with the clears, on the live board.
namespace Lawn {

/// Whether any of the squares is lawn.
bool CheckIsCaoPing(const List<GridPos>& allpos);
/// Whether the piece on the square lets lawn in.
bool CheckItCouldPuCP(GridPos pos);
/// Pu: to lay.
void PuCaoPing(const List<GridPos>& allpos);
void PuCaoPing(GridPos pos);

}  // namespace Lawn

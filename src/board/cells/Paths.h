#pragma once

#include "board/Board.h"

/// The conveyor belts (Lvdai) and the tracks (A_To_B) of the live board.
namespace Paths {

/// Lists the belt cells in `LvdaiList`, and lays a belt on each.
void InstantiateLvdai();
/// Lays the picture of its track on a track cell.
void layTrack(CellObj& cell);
/// Traces `A_To_BAllLine`.
void InstantiateA_To_B();
/// The squares along the track from `start`, with that of the end piece if it leads to one.
List<GridPos> GetA_To_BLine(const Board& board, GridPos start);

}  // namespace Paths

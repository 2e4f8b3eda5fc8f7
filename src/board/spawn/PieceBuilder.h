#pragma once

#include <optional>

#include "board/Board.h"

/// Builds pieces from level codes. With `gatherAt` they start on that point, and the caller moves them out.
namespace PieceBuilder {

/// Builds every piece of `board.JewelMap`, again and again until a move exists. The live board also takes the
/// restriction of its first guided move.
void JewelMapCreate(Board& board, std::optional<Vec2> gatherAt = {});
/// The piece of one entry; absent for `PieceCode::None`. Without `is_recover` it enters no grid and no list, its
/// colour may make a match, and `pos` may lie off the board.
Ref<JewelObj> ObstacleInstantiate(Board& board, GridPos pos, const TxtJewelObj& entry, bool is_recover = true,
                                  std::optional<Vec2> gatherAt = {});
/// A random plain piece that completes no match, entered in the grid.
Ref<JewelObj> RJewelInstantiate(Board& board, GridPos pos, std::optional<Vec2> gatherAt = {});
/// A refill piece of the live board, entered in the grid: the next stored one of a long board, or a random one that
/// makes nothing larger than a line of three with the other new pieces.
Ref<JewelObj> JewelInstantiate(GridPos pos);
/// A plain piece of a drawn colour, entered in the live grid untested. Its record puts it above the top row, and the
/// caller moves it. The refill and the builders test their colours and place their pieces, so none of them uses it.
Ref<JewelObj> JewelInstantiatebt(GridPos pos);
/// A piece that has, and looks like, the given state, standing at its `JewelPosition`. It enters no grid.
Ref<JewelObj> instantiateFromState(const Jewel& state, int txtId);
/// Draws the vines between neighbouring vine-linked boxes.
void CheckLineIns(Board& board);

/// Leave only these pieces of the live board touchable. The second form also shuts out the cells.
void LimitMove(GridPos pos1, GridPos pos2);
void LimitMove(GridPos pos1);

}  // namespace PieceBuilder

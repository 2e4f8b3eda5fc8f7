#pragma once

#include "board/Board.h"
#include "board/GraphInfo.h"
#include "match/SquareSet.h"

/// Same-colour regions and the templates that fit them, on any board.
namespace Matcher {

/// No smaller region is tried.
inline constexpr int smallestMatch = 3;

/// Whether the piece can be part of a region of its colour.
bool canMatch(const JewelObj& piece);
/// The region of colour `type` around `inPos`. With `is_New` the start square counts whatever it holds.
List<GridPos> GetSameTypeJewelPos(const Board& board, int type, GridPos inPos, bool is_New);
/// The matches inside a region. A special is made at `midpos` if that lies in its match; it may be `noPos`.
List<MatchingGraphInfo> MatchingGraph(const Board& board, List<GridPos> region, GridPos midpos);
/// The squares of all those matches. It allocates nothing.
SquareSet matchedSquares(SquareSet region);
/// Exchanges two pieces in the grid and in their records. Nothing moves on screen.
void SwapJewelPosition(Board& board, Ref<JewelObj> jewel1, Ref<JewelObj> jewel2);

}  // namespace Matcher

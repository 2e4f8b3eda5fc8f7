#pragma once

#include "board/Board.h"

/// The weighted choice of colours. A result is a colour, or the `codeOf` soda or pot.
namespace ColourDraw {

/// A search for a fitting colour gives up after so many draws.
inline constexpr int maxDraws = 200;

/// Fair only if the weights' sum divides 100. Throws if there is no weight.
int RandomJewelType(const Board& board);
/// Leaves out `CheckedType`; -1 when nothing is left.
int RandomJewelType(const Board& board, const List<int>& CheckedType);
/// Always a colour. With `is_recover`, one that completes no match at `pos`.
int randomjewel(const Board& board, GridPos pos, bool is_recover = true);
/// The same, but never the eighth colour: for covers, locks, specials and balloons.
int ordinaryColour(const Board& board, GridPos pos, bool is_recover = true);

}  // namespace ColourDraw

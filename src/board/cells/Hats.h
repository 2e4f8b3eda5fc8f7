#pragma once

#include "board/Board.h"

/// Maozi: the magic hats that show, and then drop, a drawn piece.
namespace Hats {

/// Gives a new draw and preview to every hat that needs one, making the hat first where there is none.
void SetMaoziCell(Board& board);
/// The piece code that a hat gives for `roll`, a random number from 0 to 9999.
int drawOption(const Hat& hat, int roll);

}  // namespace Hats

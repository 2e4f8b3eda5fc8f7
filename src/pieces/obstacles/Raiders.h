#pragma once

#include "pieces/JewelObj.h"

/// The two obstacles that move to another square after a move, and take the piece there without counting it.
namespace Raiders {

/// Jumps over one piece and onto a second.
void Thief(Ref<JewelObj> thief);
/// A hurt mouse regains a life; a whole one runs.
void Mouse(Ref<JewelObj> mouse);
/// Puts a mouse on a random cell but an air wall, whatever that holds. Mice come from the level file and run from
/// piece to piece, so nothing drops one on a random cell.
void ShowMouse();

}  // namespace Raiders

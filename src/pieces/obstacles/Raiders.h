#pragma once

#include "pieces/JewelObj.h"

/// The two obstacles that move to another square after a move, and take the piece there without counting it.
namespace Raiders {

/// Jumps over one piece and onto a second.
void Thief(Ref<JewelObj> thief);
/// A hurt mouse regains a life; a whole one runs.
void Mouse(Ref<JewelObj> mouse);
/// Puts a mouse on a random cell, whatever that holds. No rule of the game calls it at present.
void ShowMouse();

}  // namespace Raiders

#pragma once

#include "pieces/JewelObj.h"

/// The two obstacles that move to another square after a move, and take the piece there without counting it.
namespace Raiders {

/// Jumps over one piece and onto a second.
void Thief(Ref<JewelObj> thief);
/// A hurt mouse regains a life; a whole one runs.
void Mouse(Ref<JewelObj> mouse);

}  // namespace Raiders

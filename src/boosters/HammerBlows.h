#pragma once

#include "board/Grid.h"

/// What each type of hammer does to the live board.
namespace HammerBlows {

/// No hammer strikes an air wall, and the small one needs a piece that it can break.
bool canStrike(int type, GridPos square);
/// Returns the seconds until the blow has done all its damage. The caller asks for the refill.
float land(int type, GridPos square);

}  // namespace HammerBlows

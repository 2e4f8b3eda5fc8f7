#pragma once

#include <string>

#include "board/Grid.h"
#include "engine/scene/Object.h"

class Driver;

/// What the driver does inside a level. The commands `level`, `swap`, `settle` and `board` are made of these.
namespace levels {

/// The machine is waiting for the player's move.
bool takesInput();
/// A lesson has stopped the machine until the player taps what it points at.
bool lessonWaits();
/// The level is lost, or won with its last move resolved.
bool hasEnded();
/// Waits for one of those three, and closes a rule card that is in the way.
void settle(Driver& game);

/// The middle of a square, in design pixels.
Vec2 screenPoint(GridPos square);
/// What a finger meets at that screen point before the board: a panel, its button or the cover it stands on. Absent
/// where the board has the point to itself, the bars along its edges aside.
Ref<Object> panelOver(Vec2 point);
/// Drags the piece and lets go. It does not wait for what follows.
void swap(Driver& game, GridPos from, GridPos to);

/// The pieces, top row first, then the steps and the goals. A piece is its colour, followed by the mark of its power
/// ("B" bomb, "b" small bomb, "-" row, "|" column); "M" and "S" are the colour and six pieces, "k7" is an obstacle by
/// its `PieceKind`, "." an empty cell and "#" a hole.
std::string picture();

}  // namespace levels

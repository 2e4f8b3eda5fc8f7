#pragma once

#include "board/Board.h"

/// Moves whole boards. One that lies a full spacing from home is switched off: unseen, untouchable and free of cost.
namespace BoardSlide {

/// Slides are counted in frames. This many steps take a board one spacing further.
inline constexpr int stepsPerBoard = 55;

/// The distance covered in that many steps; a whole number at every whole spacing.
constexpr float distanceOf(int steps) {
    return static_cast<float>(steps * boardSpacing) / stepsPerBoard;
}

/// Puts the board, with everything on it, at `offset` from home.
void place(Board& board, Vec2 offset);
/// Switches off every board of the level that is out of view.
void hideWaitingBoards();
/// Destroys everything on the board.
void discard(Board& board);

/// Ends the hint and the selection, which would otherwise hold on to the live board's old place.
void releasePieces();
/// Shows the cells and pieces only within a band of this height about the middle of the view.
void clipToHeight(float height);
void unclip();

}  // namespace BoardSlide

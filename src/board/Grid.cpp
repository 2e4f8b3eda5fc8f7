/*
 * Builds the scan table once at static initialisation and works out directions from steps between
 * squares.
 */
#include "board/Grid.h"

// Entry i is (i / 9, i % 9), the inverse of `Grid::indexOf`: entry 10 is (1, 1).
const std::array<GridPos, boardSquares> allSquares = [] {
    std::array<GridPos, boardSquares> squares;
    for (int i = 0; i < boardSquares; ++i) squares[i] = {i / boardSize, i % boardSize};
    return squares;
}();

Direction opposite(Direction direction) {
    // Up steps to (0, 1), and from there (0, 0) lies Down. `None` has no step and would come out
    // as Up, so it is returned first.
    return direction == Direction::None ? direction : directionTo(stepOf(direction), {0, 0});
}

Direction directionTo(GridPos from, GridPos to) {
    if (from.x != to.x) return to.x < from.x ? Direction::Left : Direction::Right;
    return to.y < from.y ? Direction::Down : Direction::Up;
}

void failSquare(int x, int y) {
    fail("square ({}, {}) is off the board", x, y);
}

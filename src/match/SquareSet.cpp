/*
 * Squares become bits, column by column, so a rectangle is a shifted column mask and a connected
 * region is found by growing and masking until a pass adds nothing.
 */
#include "match/SquareSet.h"

SquareSet::SquareSet(const List<GridPos>& squares) {
    for (GridPos square : squares) add(square);
}

SquareSet SquareSet::rectangle(GridPos low, GridPos high) {
    low = glm::max(low, GridPos(0));
    high = glm::min(high, GridPos(boardSize - 1));
    // The column mask needs a height that is not negative; a reversed x range just leaves the loop
    // empty.
    if (high.y < low.y) return {};

    // Rows 2 to 4 give (1 << 3) - 1 = 0b111, shifted to row 2 of each column.
    const Bits column = (Bits{1} << (high.y - low.y + 1)) - 1;
    Bits bits = 0;
    for (int x = low.x; x <= high.x; ++x) bits |= column << indexOf({x, low.y});
    return SquareSet(bits);
}

SquareSet SquareSet::grown() const {
    static const SquareSet wholeBoard = rectangle({0, 0}, GridPos(boardSize - 1));
    // The mask drops what the shifts put into spare bits or past the last column.
    return SquareSet(bits_ | bits_ << 1 | bits_ >> 1 | bits_ << stride | bits_ >> stride) & wholeBoard;
}

SquareSet SquareSet::partAt(GridPos start) const {
    SquareSet part(bits_ & bitOf(start));
    for (Bits before = 0; part.bits_ != before;) {
        before = part.bits_;
        part = part.grown() & *this;
    }
    return part;
}

List<GridPos> SquareSet::toList() const {
    List<GridPos> squares;
    for (GridPos square : *this) squares.add(square);
    return squares;
}

#pragma once

#include <bit>
#include <cstdint>

#include "board/Grid.h"
#include "engine/base/List.h"

/// A set of squares of one board, one bit each, so that regions and shapes are found without allocating.
class SquareSet {
public:
    SquareSet() = default;
    explicit SquareSet(const List<GridPos>& squares);
    /// Both corners are included; empty when `high` lies left of or below `low`.
    static SquareSet rectangle(GridPos low, GridPos high);

    bool empty() const { return bits_ == 0; }
    int size() const { return std::popcount(lowHalf()) + std::popcount(highHalf()); }
    bool contains(GridPos pos) const { return (bits_ & bitOf(pos)) != 0; }
    /// These ignore a square off the board.
    void add(GridPos pos) { bits_ |= bitOf(pos); }
    void remove(GridPos pos) { bits_ &= ~bitOf(pos); }

    SquareSet operator|(SquareSet other) const { return SquareSet(bits_ | other.bits_); }
    SquareSet operator&(SquareSet other) const { return SquareSet(bits_ & other.bits_); }
    SquareSet operator-(SquareSet other) const { return SquareSet(bits_ & ~other.bits_); }

    /// Every square moved right and up by `offset`, which must keep it on the board.
    SquareSet movedBy(GridPos offset) const { return SquareSet(bits_ << indexOf(offset)); }
    /// The opposite. Squares that would leave the board land anywhere, so mask the result.
    SquareSet movedBack(GridPos offset) const { return SquareSet(bits_ >> indexOf(offset)); }
    /// With the four neighbours of each square.
    SquareSet grown() const;
    /// The squares that are joined to `start` side by side; empty if it is not in the set.
    SquareSet partAt(GridPos start) const;

    /// The first in the order of `allSquares`. The set must not be empty.
    GridPos first() const {
        const int index = lowHalf() ? std::countr_zero(lowHalf()) : 64 + std::countr_zero(highHalf());
        return {index / stride, index % stride};
    }

    /// Walks the squares in the order of `allSquares`.
    class Cursor;
    Cursor begin() const;
    Cursor end() const;
    List<GridPos> toList() const;

private:
    __extension__ using Bits = unsigned __int128;
    /// A spare bit above each column keeps a step up or down from reaching the next column.
    static constexpr int stride = boardSize + 1;

    explicit SquareSet(Bits bits) : bits_(bits) {}
    static int indexOf(GridPos pos) { return pos.x * stride + pos.y; }
    static Bits bitOf(GridPos pos) { return onBoard(pos) ? Bits{1} << indexOf(pos) : 0; }
    std::uint64_t lowHalf() const { return static_cast<std::uint64_t>(bits_); }
    std::uint64_t highHalf() const { return static_cast<std::uint64_t>(bits_ >> 64); }

    Bits bits_ = 0;
};

class SquareSet::Cursor {
public:
    explicit Cursor(SquareSet rest) : rest_(rest) {}

    GridPos operator*() const { return rest_.first(); }
    void operator++() { rest_.bits_ &= rest_.bits_ - 1; }
    bool operator==(const Cursor& other) const { return rest_.bits_ == other.rest_.bits_; }

private:
    SquareSet rest_;
};

inline SquareSet::Cursor SquareSet::begin() const {
    return Cursor(*this);
}
inline SquareSet::Cursor SquareSet::end() const {
    return Cursor(SquareSet());
}

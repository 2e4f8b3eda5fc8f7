#pragma once

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

/// A square of a board: x from the left, y from the bottom. It converts to and from `Vec2`, truncating.
using GridPos = glm::ivec2;

inline constexpr int boardSize = 9;
inline constexpr int boardSquares = boardSize * boardSize;
/// Units between the boards of a multi-board level. One square is one unit.
inline constexpr int boardSpacing = 11;
inline const GridPos noPos{-1, -1};

inline bool onBoard(int x, int y) {
    return x >= 0 && x < boardSize && y >= 0 && y < boardSize;
}
inline bool onBoard(GridPos pos) {
    return onBoard(pos.x, pos.y);
}

/// Every square in the usual scan order: column by column from the left, each from the bottom.
extern const std::array<GridPos, boardSquares> allSquares;

/// The square of entry `index` of a level text, which lists the top row first.
inline GridPos squareOfEntry(int index) {
    return {index % boardSize, boardSize - 1 - index / boardSize};
}

enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// The order in which flood fills and neighbour breaking visit the four sides.
inline constexpr std::array<Direction, 4> sides = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};

inline GridPos stepOf(Direction direction) {
    return {(direction == Direction::Right) - (direction == Direction::Left),
            (direction == Direction::Up) - (direction == Direction::Down)};
}
Direction opposite(Direction direction);
/// Left or right when the columns differ, else up or down.
Direction directionTo(GridPos from, GridPos to);

[[noreturn]] void failSquare(int x, int y);

/// One value for each square. A square off the board throws.
template <class T>
class Grid {
public:
    T& operator()(int x, int y) { return values_[indexOf(x, y)]; }
    const T& operator()(int x, int y) const { return values_[indexOf(x, y)]; }
    T& operator()(GridPos pos) { return (*this)(pos.x, pos.y); }
    const T& operator()(GridPos pos) const { return (*this)(pos.x, pos.y); }

    /// Like `grid(pos)`, but off the board lies an empty value.
    const T& orEmpty(GridPos pos) const { return onBoard(pos) ? (*this)(pos) : empty_; }

    /// The values in the order of `allSquares`, empty ones included.
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static int indexOf(int x, int y) {
        if (!onBoard(x, y)) failSquare(x, y);
        return x * boardSize + y;
    }

    static inline const T empty_{};
    std::array<T, boardSquares> values_{};
};

#pragma once

#include <optional>

#include "board/Board.h"
#include "match/SquareSet.h"

/// Finds the swaps that the game would accept. It reads the board once, when it is made, and neither changes it nor
/// allocates.
class MoveSearch {
public:
    /// One legal swap.
    struct SupportPos {
        /// The examined square, and the neighbour whose piece moves onto it.
        GridPos m_grid0, m_grid1;
        /// What that piece would match there, without `m_grid0`.
        SquareSet _destroyList;
        /// The swap is legal for its specials alone.
        bool twoPowerORMAGIC = false;
    };

    explicit MoveSearch(const Board& board);

    bool anyMove() const;
    /// The first move that matches four pieces or more, or else any at random.
    std::optional<SupportPos> hint() const;
    /// Square by square, and for each up, down, right and left. A swap may be listed from both sides.
    List<SupportPos> allMoves() const;
    /// The first of those moves on one square.
    std::optional<SupportPos> MoveChecker(GridPos square) const;

private:
    std::optional<SupportPos> trySwap(GridPos centre, Direction side) const;
    SquareSet matchedAfterSwap(GridPos centre, GridPos partner) const;
    /// Stops, and returns true, when `visit` does.
    template <class Visit>
    bool findMove(SquareSet squares, const Visit& visit) const;

    const Board& board_;
    /// The squares whose piece can be swapped.
    SquareSet open_;
    /// The pieces that can match, by colour.
    std::array<SquareSet, Colour::Eighth + 1> ofColour_;
};

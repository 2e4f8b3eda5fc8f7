#pragma once

#include <array>
#include <string>

#include "board/Records.h"
#include "engine/assets/Bundle.h"

/// The texts of a level, from small pictures:
///
///     TestLevel{.pieces = "0 1 0 / 1 0 14 / # . #", .goals = {{0, 3}}}.install();   // Then play the level "test".
///
/// A picture lists its rows from the top, apart by "/" or line ends, and its entries apart by blanks. Its bottom left
/// entry is square (0, 0), and everything outside `pieces` is a hole.
struct TestLevel {
    std::string name = "test";
    /// Piece entries as in a level file; also "." for a random piece, "-" for an empty cell and "#" for a hole.
    std::string pieces;
    /// Cell entries; "." and whatever is left out is a plain cell.
    std::string cells;
    /// Hat entries; "." is none.
    std::string hats;
    /// The default cannot be met.
    List<Goal> goals = {{0, 999}};
    int steps = 20;
    std::array<int, 10> weights = {20, 20, 20, 20, 20};
    bool refill = true;
    GameMode mode = GameMode::Clear;
    /// Two squares for each guided move.
    List<GridPos> guided;

    /// Further boards, each with a name of its own: in sequence, unless one of the next two is set.
    List<TestLevel> boards;
    /// Nine names, top row first.
    List<std::string> jigsawSet;
    bool isLong = false;

    /// A picture of random pieces.
    static std::string randomPieces(int columns = boardSize, int rows = boardSize);

    Bundle::Texts texts() const;
    /// Makes these the texts that the level reader sees.
    void install() const;
};

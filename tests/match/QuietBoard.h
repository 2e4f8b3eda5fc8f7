#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/Levels.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "support/TestLevel.h"

/// Plays on a full board of colours 0 to 4 that holds no match and no move. Tests plant pieces of colour 5 on it.
class QuietBoard : public testing::Test {
protected:
    struct Planted {
        GridPos square;
        int code;
    };
    /// Piece codes.
    static constexpr int plain = 5, column = 45, row = 46, bomb = 47, smallBomb = 85, ice = 15, locked = 61;

    /// Unless `stuck`, colour 6 offers one move in the top right corner: from (8, 8) to (7, 8).
    static TestLevel levelWith(const List<Planted>& planted, bool stuck = false) {
        Grid<int> codes;
        for (GridPos square : allSquares) codes(square) = (square.x + 2 * square.y) % 5;
        if (!stuck) codes(5, 8) = codes(6, 8) = codes(8, 8) = 6;
        for (const auto& [square, code] : planted) codes(square) = code;

        TestLevel level;
        for (int i = 0; i < boardSquares; ++i)
            level.pieces += fmt::format("{}{}", codes(squareOfEntry(i)), i % boardSize == boardSize - 1 ? '/' : ' ');
        return level;
    }
    static List<Planted> plainAt(const List<GridPos>& squares) {
        List<Planted> planted;
        for (GridPos square : squares) planted.add({square, plain});
        return planted;
    }

    void enter(const TestLevel& level) {
        level.install();
        game.run("level test");
        atStart = liveBoard().JewelGribScript;
    }
    /// A quick drag, which returns before anything has fallen.
    void flick(GridPos from, GridPos to) { game.drag(levels::screenPoint(from), levels::screenPoint(to), 0); }
    void play(GridPos from, GridPos to) {
        levels::swap(game, from, to);
        levels::settle(game);
    }
    /// Where the pieces that have left the board stood at the start.
    List<GridPos> gone() const {
        const Pieces left = liveBoard().pieces();
        List<GridPos> squares;
        for (GridPos square : allSquares)
            if (atStart(square).wasSet() && !left.contains(atStart(square))) squares.add(square);
        return squares;
    }
    /// The same, when the move's first refill begins.
    List<GridPos> goneBeforeRefill() {
        const auto isNew = [&](const Ref<JewelObj>& piece) { return piece->jewel.is_New; };
        game.waitUntil([&] { return liveBoard().pieces().indexIf(isNew) >= 0; }, "the refill");
        return gone();
    }

    Driver game;
    Grid<Ref<JewelObj>> atStart;
};

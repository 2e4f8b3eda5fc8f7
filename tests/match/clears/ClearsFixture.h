#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "drive/Driver.h"
#include "drive/Levels.h"
#include "engine/time/Frame.h"
#include "match/clears/Strikes.h"
#include "play/GameController.h"
#include "support/TestLevel.h"

/// Plays a full board of colours 0 to 4 that holds no match, with a few entries replaced.
class ClearsFixture : public testing::Test {
protected:
    struct Entry {
        GridPos square;
        int code;
    };
    using Area = std::function<bool(GridPos)>;

    /// Piece codes. The specials are of colour 5, which the rest of the board never has.
    static constexpr int plain = 5, column = 45, row = 46, bomb = 47, smallBomb = 85;
    static constexpr int jar = 176, thickIce = 26;
    static constexpr int steps = 20;

    static int backdrop(GridPos square) { return (square.x + 2 * square.y) % 5; }

    void play(const List<Entry>& pieces, const List<Entry>& cells = {}) {
        TestLevel{.pieces = picture(pieces, backdrop),
                  .cells = picture(cells, [](GridPos) { return CellCodes::Plain; }),
                  .steps = steps}
            .install();
        game.run("level test");
        before = liveBoard().JewelGribScript;
    }

    void swap(GridPos from, GridPos to) {
        std::swap(before(from), before(to));
        levels::swap(game, from, to);
    }

    /// Plays on until a piece is about to fall or enter, and pictures the squares whose pieces were gone by then.
    std::string clearedBeforeRefill() {
        std::string cleared;
        game.waitUntil(
            [&] {
                for (GridPos square : allSquares)
                    if (const auto& piece = liveBoard().JewelGribScript(square); piece && piece != before(square))
                        return true;
                cleared = pictureOf([](GridPos square) { return !liveBoard().jewelAt(square); });
                return false;
            },
            "the refill");
        return cleared;
    }

    static std::string pictureOf(const Area& area) {
        std::string text = "\n";
        for (int entry = 0; entry < boardSquares; ++entry) {
            text += area(squareOfEntry(entry)) ? 'X' : '.';
            if (entry % boardSize == boardSize - 1) text += '\n';
        }
        return text;
    }

    /// The move cost one step, input is back, and every piece rests unclaimed on its square.
    void expectMoveEnds(bool boardFills = true) {
        levels::settle(game);
        EXPECT_TRUE(levels::takesInput());
        EXPECT_FALSE(controller().NoSelect->active());
        EXPECT_EQ(controller().GameStep, steps - 1);
        EXPECT_EQ(controller().GameStepForShow, steps - 1);
        if (boardFills) {
            EXPECT_EQ(liveBoard().pieces().size(), boardSquares) << levels::picture();
        }
        game.wait(0.5f);
        for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
            EXPECT_LT(glm::distance(Vec2(piece->object().localPosition()), Vec2(piece->square())), 0.01f);
            EXPECT_FALSE(piece->jewel.is_DestroyAnim);
        }
    }

    Driver game;
    /// The pieces where they stood once the swap was made.
    Grid<Ref<JewelObj>> before;

private:
    static std::string picture(const List<Entry>& entries, int (*otherwise)(GridPos)) {
        std::string text;
        for (int entry = 0; entry < boardSquares; ++entry) {
            const GridPos square = squareOfEntry(entry);
            const int index = entries.indexIf([&](const Entry& given) { return given.square == square; });
            if (entry > 0) text += square.x == 0 ? " / " : " ";
            text += std::to_string(index < 0 ? otherwise(square) : entries[index].code);
        }
        return text;
    }
};

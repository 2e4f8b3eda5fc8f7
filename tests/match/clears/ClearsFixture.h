#pragma once

#include <functional>

#include "../QuietBoard.h"
#include "match/clears/Strikes.h"

/// Pictures what a clear takes from the quiet board. `atStart` follows the swap.
class ClearsFixture : public QuietBoard {
protected:
    using Area = std::function<bool(GridPos)>;

    static constexpr int jar = 176, thickIce = 26;
    static constexpr int steps = 20;

    void plant(const List<Planted>& pieces, GridPos lawn = noPos) {
        TestLevel level = levelWith(pieces, true);
        level.steps = steps;
        for (int entry = 0; entry < boardSquares; ++entry) {
            const GridPos square = squareOfEntry(entry);
            level.cells += std::to_string(square == lawn ? CellCodes::Lawn : CellCodes::Plain);
            level.cells += square.x == boardSize - 1 ? '/' : ' ';
        }
        enter(level);
    }

    void swap(GridPos from, GridPos to) {
        std::swap(atStart(from), atStart(to));
        levels::swap(game, from, to);
    }

    /// Plays on until a piece is about to fall or enter, and pictures the squares whose pieces were gone by then.
    std::string clearedBeforeRefill() {
        std::string cleared;
        game.waitUntil(
            [&] {
                for (GridPos square : allSquares)
                    if (const auto& piece = liveBoard().JewelGribScript(square); piece && piece != atStart(square))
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
};

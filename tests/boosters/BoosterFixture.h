#pragma once

#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/PlayFixture.h"

class BoosterFixture : public PlayFixture {
protected:
    /// A full board. It plays as main level 33, which has every booster and gives none.
    static TestLevel fullBoard(int steps = 20) { return {.pieces = TestLevel::randomPieces(), .steps = steps}; }

    void enter(const TestLevel& level) {
        level.install();
        game.run("level test 33");
    }
    void tapSquare(GridPos square) { game.tapAt(levels::screenPoint(square)); }
    /// Makes the next move the last, and makes it.
    void runOutOfSteps() {
        game.run("steps 1");
        makeAnyMove();
        game.run("until outofmove\nwait 0.5");
    }
    void makeAnyMove() {
        ASSERT_TRUE(Supporter::sp->isNoMoreMove());
        levels::swap(game, Supporter::sp->AvaiableMove[0], Supporter::sp->AvaiableMove[1]);
        levels::settle(game);
    }
    /// Taps something that reloads the level, and waits for its first move.
    void tapToReplay(std::string_view button) {
        const Ref<GameController> before = GameController::action;
        game.tap(button);
        game.waitUntil([&] { return !before && GameController::action && levels::takesInput(); }, "the next try");
    }

    template <class Test>
    static int countPieces(Test test) {
        const Pieces pieces = liveBoard().pieces();
        return std::count_if(pieces.begin(), pieces.end(),
                             [&](const Ref<JewelObj>& piece) { return test(piece->jewel); });
    }
    static int countPower(Power power) {
        return countPieces([power](const Jewel& jewel) { return jewel.JewelPower == power; });
    }
};

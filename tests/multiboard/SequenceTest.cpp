/*
 * Plays levels made of several boards in a row, where meeting one board's goals brings in the next
 * and only the last one wins the level. boardOf writes a board that a single known swap wins, and
 * threeBoards joins three of them, with two-cell pieces and a guided move. The tests cover the
 * opening slide, the change from board to board, the steps shared by the whole level, and levels
 * that cannot be built. ChildMapList holds the further boards, so its index 0 is the second board,
 * while liveBoard() is the one in play.
 */
#include <gmock/gmock.h>

#include <functional>

#include "board/MultiCell.h"
#include "board/level/LevelSource.h"
#include "core/DataLoader.h"
#include "drive/Levels.h"
#include "engine/ui/Text.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/TargetObj.h"
#include "support/BoardPlay.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre, testing::HasSubstr;

namespace {

/// Won by swapping (0, 0) and (1, 0). The move on the right does not count.
TestLevel boardOf(const std::string& name, int colour, const std::string& above = "") {
    // With colour 0 the bottom row is 0 5 0 0 # 6 4 6 6. Swapping the first two gives 5 0 0 0,
    // which meets the goal of three in one move. What is passed as above fills the rows over it.
    return {.name = name,
            .pieces = fmt::format("{1} / {0} 5 {0} {0} # 6 4 6 6", colour, above),
            .goals = {{colour, 3}},
            .refill = false};
}

TestLevel threeBoards() {
    // The column of each special piece shows up in the positions checked later: 168 at columns 3
    // and 4 of row 2 gives a centre of (3.5, 2), and 167 at columns 2 and 3 of the second board
    // gives x = 2.5.
    TestLevel level = boardOf("test", 0, "167_1 167_2 # 168_1_1 168_2 / # ");
    level.cells = "12_1_10";
    level.boards = {boardOf("second", 1, "# # 167_1 167_2 / #"), boardOf("third", 2)};
    level.boards[0].cells = "1 1 1 1 0 12_1_10";
    level.boards[1].guided = {{0, 0}, {1, 0}};
    return level;
}

}  // namespace

TEST(BoardSequence, TheIntroSlidesPastEveryBoardAndLeavesOnlyTheFirstInView) {
    threeBoards().install();
    Driver game;
    game.run("intro test");
    game.waitUntil([] { return controller().startMove; }, "the built boards");
    const auto& waiting = controller().ChildMapList;
    // The slide begins at the last board, so the third is active while the first is still hidden.
    EXPECT_TRUE(waiting[1]->pieces()[0]->object().active());
    EXPECT_FALSE(pieceAt(0, 0)->object().active());

    game.waitUntil([] { return liveBoard().offset.x > -22; }, "the slide");
    // Each wait covers one slide: after the first the second board stands at the origin, and after
    // the other the first board does.
    game.step(54);
    EXPECT_EQ(waiting[0]->offset, Vec2(0, 0));
    EXPECT_EQ(waiting[0]->ShaopingList[0]->object().localPosition().x, 2.5f);
    game.step(55);
    EXPECT_EQ(Vec2(pieceAt(3, 0)->object().localPosition()), Vec2(3, 0));
    EXPECT_EQ(Vec2(liveBoard().BasketList[0]->object().localPosition()), Vec2(3.5f, 2));
    EXPECT_EQ(Vec2(liveBoard().PanziList[0]->object().localPosition()), Vec2(0, 0));
    EXPECT_FALSE(waiting[0]->pieces()[0]->object().active());

    levels::settle(game);
    // Two swaps are possible, one starting at (0, 0) and one at (5, 0), and a hint on either will
    // do.
    game.waitUntil([] { return !pieceAt(0, 0)->is_stopTips || !pieceAt(5, 0)->is_stopTips; }, "a hint", 10);
}

TEST(BoardSequence, EachGoalBringsTheNextBoardAndOnlyTheLastWins) {
    BoardPlay play(threeBoards());
    GameController& game = controller();
    // These are taken before the move, while the first board still exists. Each reference turns
    // false once its object is destroyed.
    const Ref<Object> leftBehind[] = {pieceAt(8, 0)->object(), liveBoard().ShaopingList[0]->object(),
                                      liveBoard().BasketList[0]->object()};

    play.move({0, 0}, {1, 0});
    for (const Ref<Object>& object : leftBehind) EXPECT_FALSE(object);
    EXPECT_THAT(game.Target, ElementsAre(Goal{1, 3}));
    EXPECT_EQ(TargetObj::target->countText(0)->text, "3");
    // Steps carry over from board to board, 20 less the one just used, while the count of moves
    // starts again at 0.
    EXPECT_EQ(std::pair(game.GameStep, game.MoveStep), std::pair(19, 0));
    EXPECT_EQ(Vec2(liveBoard().PanziList[0]->object().localPosition()), Vec2(5, 0));

    play.move({0, 0}, {1, 0});
    EXPECT_EQ(game.GameState, PlayState::PLAYING);
    // The guide allows only the swap of (0, 0) and (1, 0), so this one is refused and costs
    // nothing. The count stays at 20 less two winning moves.
    play.move({5, 0}, {6, 0});
    EXPECT_EQ(game.GameStep, 18) << "the third board's first move is guided";

    play.move({0, 0}, {1, 0});
    EXPECT_EQ(game.GameState, PlayState::WIN);
    play.game.waitUntil([&] { return game.isOver; }, "the win screen", 60);
}

TEST(BoardSequence, ABoardToBeClearedShowsItsOwnPanelAndLeadsOnWhenEmpty) {
    TestLevel level = boardOf("test", 0);
    level.boards = {{.name = "clear", .pieces = "0 0 1 0 1 1 / #", .mode = GameMode::AllClear}, boardOf("third", 2)};
    BoardPlay play(level);
    play.move({0, 0}, {1, 0});
    EXPECT_TRUE(controller().goals().AllClean->active());

    // The swap turns 0 0 1 0 1 1 into 0 0 0 1 1 1, so both threes clear together and the board is
    // empty after one move.
    play.move({2, 1}, {3, 1});
    EXPECT_FALSE(controller().goals().AllClean->active());
    EXPECT_THAT(controller().Target, ElementsAre(Goal{2, 3}));
}

TEST(BoardSequence, ABoardWonWithoutAMoveCountsAndBringsTheNext) {
    TestLevel level = boardOf("test", 0);
    level.boards = {boardOf("second", 1), boardOf("third", 2)};
    // One piece is enough for this goal, so the hammer can meet it without a match.
    level.boards[0].goals = {{1, 1}};
    BoardPlay play(level);
    play.game.run("level test 33");
    play.move({0, 0}, {1, 0});

    // The hammer takes one piece of the goal's colour, and no step.
    DataLoader::player.SingleBoom = 1;
    play.game.tap("Hammer1/Slot");
    play.game.tapAt(levels::screenPoint({0, 0}));
    play.game.wait(3);
    play.settle();
    // Two boards are passed, the second of them with no move made on it.
    EXPECT_EQ(controller().PassMapCount, 2);
    EXPECT_EQ(controller().MoveStep, 0);
    EXPECT_THAT(controller().Target, ElementsAre(Goal{2, 3}));
    EXPECT_EQ(kindAt({2, 0}), PieceKind::Jewel) << "the third board is live";
    play.move({0, 0}, {1, 0});
    EXPECT_EQ(controller().GameState, PlayState::WIN);
}

TEST(BoardSequence, WinningAnEarlierBoardWithTheLastStepIsStillOutOfSteps) {
    TestLevel level = threeBoards();
    // The only step wins the first board, which leaves none for the second.
    level.steps = 1;
    BoardPlay play(level);
    play.move({0, 0}, {1, 0});
    play.game.wait(3);
    EXPECT_EQ(controller().GameState, PlayState::LOST);

    // A continue buys steps for the next board, not the whole level.
    DataLoader::player.soap = 600;
    play.game.run("tap PlayOn\nwait 4\nsettle\nexpect step/Text = 5");
    EXPECT_EQ(controller().GameState, PlayState::PLAYING);
    EXPECT_EQ(controller().PassMapCount, 1);
    // The goal is the second board's colour, so the level goes on from there and does not start
    // again.
    EXPECT_EQ(controller().Target[0].kind, 1);
    play.move({0, 0}, {1, 0});
    play.game.wait(3);
    EXPECT_EQ(controller().PassMapCount, 2);
    EXPECT_FALSE(controller().isWin);
}

TEST(BoardSequence, AMissingOrMalformedFurtherBoardFailsTheLevelAndIsNamed) {
    struct Case {
        std::string named;
        std::function<void(TestLevel&)> spoil = [](TestLevel&) {};
        std::string missing = "";
    };
    // Each case damages the level in one way and gives the name the error has to contain. A board
    // can be spoiled before its texts are made, or a text can be taken out afterwards.
    const Case cases[] = {
        {.named = "third", .spoil = [](TestLevel& level) { level.boards[1].weights = {}; }},
        {.named = "third_pieces", .missing = "third_pieces"},
        {.named = "second", .missing = "second"},
        {.named = "test_set",
         .spoil = [](TestLevel& level) { level.jigsawSet = {"0", "0", "0", "0", "second", "third", "0", "0", "0"}; }},
    };
    for (const Case& each : cases) {
        TestLevel level = threeBoards();
        each.spoil(level);
        Bundle::Texts texts = level.texts();
        texts.erase(each.missing);
        LevelSource::use(Bundle(texts));
        ExpectedErrors logged;
        // The error is what this test looks for, so the driver must not fail the run because of
        // it.
        Driver game({.failOnErrors = false});
        game.run("intro test\nwait 1");
        EXPECT_TRUE(game.isShown("BuildFailed(Clone)")) << each.named;
        // ElementsAre with one matcher also requires that exactly one error was logged.
        EXPECT_THAT(logged.errors, ElementsAre(HasSubstr(each.named)));
    }
}

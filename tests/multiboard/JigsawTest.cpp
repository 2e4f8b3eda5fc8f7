/*
 * Plays a level of three boards joined by keys, and checks what a slide carries over: steps, goal,
 * lesson, pause and win. `setOf` builds the set, in which `MapIndex` 1 is the start, 2 the board
 * on its right and 4 the one below. `tapKey` only begins a slide, for tests that interfere with
 * it, while `takeKey` also waits until play has settled.
 */
#include <gmock/gmock.h>

#include "drive/Levels.h"
#include "engine/storage/Prefs.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "support/BoardPlay.h"

namespace {

// The numbers go into the level text as the last part of a key's entry, so they cannot be changed
// freely.
enum KeyState { lockedRight = 4, toBelow = 5, toAbove = 6, toLeft = 7, toRight = 8 };

/// Keys at (0, 4) and (2, 4), and two moves: three of colour 0 at (0, 0), and three of colour 2 that blast a key piece.
TestLevel boardOf(const std::string& name, KeyState first, KeyState second) {
    // Without refill a board stays as it was left, so pictures of it can be compared. One board
    // yields three of colour 0, so the goal of six needs a match on two boards.
    return {.name = name,
            .pieces = fmt::format("172_1_{} # 172_1_{} # 167_1 / # / # / # # # # # # # 169 / 0 1 0 0 # 2 3 36 2",
                                  codeOf(first), codeOf(second)),
            .goals = {{0, 6}},
            .refill = false};
}

/// The start board is in the middle of the top row, with one board on its right and one below.
TestLevel setOf(KeyState first, KeyState second) {
    TestLevel level = boardOf("test", first, second);
    // Nine names in rows of three from the top, with "0" where there is no board.
    level.jigsawSet = {"0", "test", "east", "0", "south", "0", "0", "0", "0"};
    level.boards = {boardOf("east", toLeft, toLeft), boardOf("south", toAbove, toAbove)};
    level.boards[1].cells = "12_1_8";
    return level;
}

void tapKey(BoardPlay& play, int which) {
    play.game.tapAt(levels::screenPoint({2 * which, 4}));
}

void takeKey(BoardPlay& play, int which) {
    tapKey(play, which);
    play.settle();
}

}  // namespace

TEST(JigsawSet, AnOpenKeySlidesAtNoStepAndAllBoardsServeOneGoal) {
    BoardPlay play(setOf(toBelow, toRight));
    GameController& game = controller();
    play.move({0, 0}, {1, 0});
    const std::string asLeft = levels::picture();
    // Held from before the slide, so the piece can still be examined after its board has left the
    // view.
    const Ref<ShaopingObj> flask = liveBoard().ShaopingList[0];

    for (int visit = 0; visit < 2; ++visit) {
        takeKey(play, 0);
        EXPECT_EQ(game.MapIndex, 4);
        EXPECT_EQ(liveBoard().PanziList.size(), 1);
        // The flask belongs at (4, 4), so its board is parked 11 squares higher, and hidden.
        EXPECT_EQ(Vec2(flask->object().localPosition()), Vec2(4, 15));
        EXPECT_FALSE(flask->object().active());
        takeKey(play, 0);
        EXPECT_EQ(levels::picture(), asLeft);
    }

    takeKey(play, 1);
    EXPECT_EQ(game.MapLocation, GridPos(2, 2));
    // Five slides have been made by now, and the one step spent belongs to the match.
    EXPECT_EQ(game.GameStep, 19);
    play.move({0, 0}, {1, 0});
    EXPECT_EQ(game.GameState, PlayState::WIN);
}

TEST(JigsawSet, ALockedKeyOpensForAKeyPieceEvenIfTheBoardIsLeftMeanwhile) {
    BoardPlay play(setOf(toBelow, lockedRight));
    takeKey(play, 1);
    EXPECT_EQ(controller().MapIndex, 1);

    play.move({5, 0}, {6, 0});
    ASSERT_EQ(countOf(PieceKind::Yaoshi), 0);
    // The key piece is gone but the lock has not opened yet, so the slide below leaves in the
    // middle of the opening.
    ASSERT_TRUE(liveBoard().FangxiangList[1]->Is_lock);
    takeKey(play, 0);
    play.game.wait(2);
    takeKey(play, 0);
    takeKey(play, 1);
    EXPECT_EQ(controller().MapIndex, 2);
}

TEST(JigsawSet, AKeyOutOfTheSetOrTowardNoBoardDoesNothing) {
    // The start board is in the top row, so above it the set ends, and the name on its left is
    // "0".
    BoardPlay play(setOf(toAbove, toLeft));
    for (int key : {0, 1}) {
        tapKey(play, key);
        EXPECT_FALSE(controller().MapMove);
    }
}

TEST(JigsawSet, LeavingBeforeTheGuidedMoveFreesThePiecesAndEndsTheLesson) {
    TestLevel level = setOf(toBelow, toRight);
    level.guided = {{0, 0}, {1, 0}};
    level.install();
    BoardPlay play(level);
    play.game.run("level test 44");
    takeKey(play, 1);
    EXPECT_EQ(prefs::getInt("GUIDEMAP44"), 1);
    // Cleared by hand to see whether the slide back writes the entry again.
    prefs::setInt("GUIDEMAP44", 0);
    takeKey(play, 0);
    EXPECT_EQ(prefs::getInt("GUIDEMAP44"), 1) << "every move of the view";
    // This is not the guided move, so its step shows that the other pieces are free again.
    play.move({5, 0}, {6, 0});
    EXPECT_EQ(controller().GameStep, 19);
}

TEST(JigsawSet, APauseOutlastsTheSlideAndAWinDropsIt) {
    BoardPlay play(setOf(toBelow, toRight));
    GameController& game = controller();
    tapKey(play, 1);
    // Set while the slide is under way. The slide must still arrive without putting the game back
    // into play.
    game.GameState = PlayState::PAUSE;
    play.game.wait(1.5f);
    EXPECT_EQ(std::pair(game.MapIndex, game.GameState), std::pair(2, PlayState::PAUSE));

    game.GameState = PlayState::PLAYING;
    tapKey(play, 0);
    game.Target[0].count = 0;
    // The win falls in the middle of the slide back, so the index stays at 2 and the board returns
    // to its place.
    game.steps().WinChecker(GameMode::Clear);
    play.game.wait(1.5f);
    EXPECT_EQ(std::pair(game.MapIndex, game.GameState), std::pair(2, PlayState::WIN));
    EXPECT_EQ(liveBoard().offset, Vec2(0, 0));
}

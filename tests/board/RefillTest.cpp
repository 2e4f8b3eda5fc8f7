/*
 * Drives the spawner's refill and the reshuffle on boards written as text, where the first row is
 * the top one and y counts up from the bottom. The refill tests clear chosen squares or make a
 * move, then look at which squares filled and with what. The reshuffle tests start from boards
 * without a move and follow them through the notice to a deal or a loss. Controller, spawner and
 * timer are shared globals, so a board has to be set up before any of them is used.
 */
#include <gmock/gmock.h>

#include "board/SpawnController.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceBuilder.h"
#include "core/DataLoader.h"
#include "drive/Levels.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "support/BoardPlay.h"
#include "support/ExpectedErrors.h"

namespace {

/// Takes pieces away and runs the refill up to the release of the new ones. Play stands still, so nothing matches.
void refillAfterRemoving(BoardPlay& play, const List<GridPos>& squares) {
    controller().setEnabled(false);
    // The square is emptied before its piece is destroyed, so the grid keeps no reference to it.
    // Each listed square must hold a piece, as the result is used without a check.
    for (GridPos pos : squares) destroyNow(std::exchange(liveBoard().JewelGribScript(pos), {})->object());
    SpawnController::spawn->DELAY = 0;
    SpawnController::spawn->setEnabled(true);
    play.game.step(2);
}

}  // namespace

TEST(Refill, NewPiecesEnterOneBehindTheOtherButNotUnderIron) {
    BoardPlay play({.pieces = ". . . . # . / . . . . # 9 / . . . . # . / . . . . # ."});
    const Ref<JewelObj> top = pieceAt(0, 3);
    refillAfterRemoving(play, {{0, 0}, {0, 1}, {0, 2}, {5, 0}, {5, 1}, {5, 3}});
    // Three squares under the top piece were cleared, so it falls from y 3 to y 0 and three new
    // pieces queue above it. In column 5 the iron at y 2 stops the fall: the square above it
    // refills, the ones below stay open.
    EXPECT_EQ(pieceAt(0, 0), top);
    EXPECT_TRUE(pieceAt(5, 3));
    EXPECT_FALSE(pieceAt(5, 1));
    EXPECT_FALSE(SpawnController::spawn->CheckIsEmpty());

    const auto height = [](int y) { return pieceAt(0, y)->object().localPosition().y; };
    // When the second new piece has dropped below 4, the first must be lower still and the third
    // must not have moved from 4. Pieces released together would fail this.
    play.game.waitUntil([&] { return height(2) < 4; }, "the second new piece");
    EXPECT_LT(height(1), height(2));
    EXPECT_EQ(height(3), 4);
}

TEST(Refill, KeepsAMonsterInTheTopCellAndLeavesBannedColumns) {
    BoardPlay play({.pieces = "11 # . . . . # . / . # . . . . # . / . # . . . . # . / . # . . . . # ."});
    SpawnController::spawn->Is_Ban = true;
    SpawnController::spawn->Ban_X = 8;
    refillAfterRemoving(play, {{0, 0}, {7, 0}});
    // The monster does not fall into the gap, so the new piece has to appear below it, at y 2.
    EXPECT_EQ(kindAt({0, 3}), PieceKind::Monster);
    EXPECT_TRUE(pieceAt(0, 2));
    // Ban_X counts columns from one: 8 bans column 7. Even the three pieces standing over the gap
    // must not drop into it.
    EXPECT_FALSE(pieceAt(7, 0));
}

TEST(Refill, SweepsAStrayPieceButNotOneThatIsLeaving) {
    // The sweep logs an error for the stray piece, which would otherwise fail the test.
    BoardPlay play({.pieces = TestLevel::randomPieces(5, 5)}, {.failOnErrors = false});
    const Ref<JewelObj> stray = PieceBuilder::instantiateFromState({}, 0);
    const Ref<JewelObj> leaving = PieceBuilder::instantiateFromState({}, 0);
    leaving->isLeaving = true;
    ExpectedErrors logged;
    refillAfterRemoving(play, {});
    // One error for two loose pieces: isLeaving exempts the second from both the report and the
    // removal.
    EXPECT_EQ(logged.errors.size(), 1);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(leaving);
}

TEST(Refill, AHatDropsWhatItShowsButOneSpecialAMove) {
    BoardPlay play({.pieces = ". # . # . . . . / . # . # . . . . / . # . # . . . . / . # . # . . . .",
                    .hats = "1_31+100 . 1_203+100 . 4 4 4 4 / . / . / ."});
    // Past the last level there is no row to cap the jam bottles.
    DataLoader::player.Unlocklevel = DataLoader::MyData.size() + 1;
    refillAfterRemoving(play, {{0, 2}, {0, 3}, {2, 3}});
    // The first piece out of the hat falls to the lower square and is the special. The second, at
    // the top, has to be plain although the hat's entry is the same.
    EXPECT_EQ(pieceAt(0, 2)->jewel.JewelPower, Power::ROW_LIGHTING);
    EXPECT_TRUE(pieceAt(0, 3)->jewel.isPlain());
    EXPECT_EQ(kindAt({2, 3}), PieceKind::JamBottle);
    EXPECT_TRUE(liveBoard().GribCellObj(0, 3)->MaoziChange);
}

TEST(Refill, AHatKeepsToTheJamBottleCapOfTheNewestLevel) {
    BoardPlay play({.pieces = ". # . . . . / . # . . . . / . # . . . . / 207 # . . . .",
                    .hats = "1_203+100 . 4 4 4 4 / . / . / ."});
    DataLoader::player.Unlocklevel = 30;
    // Unlocklevel 30 reads row 29, as rows count from zero. With a cap of 2 and one bottle already
    // under cover at the bottom, just one of the three drops may be a bottle.
    DataLoader::MyData[29]->JamBottomNum = 2;
    refillAfterRemoving(play, {{0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(countOf(PieceKind::JamBottle), 1) << "the covered bottle counts too";
}

TEST(Refill, AHatSpinsAfterTheMoveAndShowsItsNextPiece) {
    BoardPlay play({.pieces = "5 . . . / 5 . . . / 6 5 . . / 9 9 9 9", .hats = "1_153+100 4 4 4 / . / . / ."});
    const Ref<Object> holder = liveBoard().GribCellObj(0, 3)->at("Maozi(Clone)/Back");
    const Ref<Object> shown = holder->child(0);
    // Brings a 5 to (0, 1) under the two others, so the match empties squares in the hat's own
    // column.
    play.drag({1, 1}, {0, 1});
    play.game.waitUntil([&] { return !shown; }, "the spin");
    EXPECT_GT(countOf(PieceKind::Pot), 0);
    // The old picture is gone and its successor already hangs in the holder, but stays hidden
    // until the spin is over.
    EXPECT_FALSE(holder->child(0)->active());
    play.settle();
    play.game.wait(0.4f);
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_TRUE(holder->child(0)->active());
    // What the hat shows is a picture only. A JewelObj here would be a loose piece outside the
    // grid.
    EXPECT_FALSE(holder->child(0)->get<JewelObj>());
}

TEST(Refill, CellsUnderIronFillFromTheSide) {
    BoardPlay play({.pieces = ". . . . . / . . . . . / . 9 . . . / . 6 . . . / 5 5 6 5 ."});
    play.move({3, 0}, {2, 0});
    // 25 is the full five by five board, iron included. The match takes (1, 0), and what falls
    // from (1, 1) leaves a gap straight under the iron that no piece can reach from above.
    EXPECT_EQ(liveBoard().pieces().size(), 25);
    EXPECT_EQ(kindAt({1, 2}), PieceKind::Iron);
}

TEST(Refill, CellsThatNoHatReachesDoNotHoldUpPlay) {
    BoardPlay play(
        {.pieces = "- # . . . . / . # . . . . / . # . . . . / . # 5 5 6 5", .hats = ". . 4 4 4 4 / 4 / . / ."});
    play.move({5, 0}, {4, 0});
    EXPECT_TRUE(levels::takesInput());
    EXPECT_EQ(controller().Step, 1);
    // The top square of column 0 starts without a piece and stays so. If play waited for a full
    // board, input would never come back.
    EXPECT_FALSE(pieceAt(0, 3));
}

TEST(Reshuffle, DealsOnlyThePlainPiecesAndPlayGoesOn) {
    TestLevel{.pieces = "0 1 2 3 / 73 3 0 1 / 0 1 2 3 / 2 3 56 31"}.install();
    Driver game;
    game.run("intro test");
    game.waitUntil([] { return Timer::timer->Nomove->active(); }, "the notice");
    const Ref<JewelObj> locked = pieceAt(2, 0), special = pieceAt(3, 0);
    // Taken while the notice is up, before the deal, so that the next difference in the picture is
    // the deal itself.
    const std::string before = levels::picture();

    game.waitUntil([&] { return levels::picture() != before; }, "the deal");
    // Despite its name, a true result means that a move exists. BoosterFixture::makeAnyMove relies
    // on the same reading before it uses AvaiableMove.
    EXPECT_TRUE(Supporter::isNoMoreMove(liveBoard()));
    EXPECT_EQ(pieceAt(2, 0), locked);
    EXPECT_EQ(pieceAt(3, 0), special);
    levels::settle(game);
    EXPECT_TRUE(levels::takesInput());
    EXPECT_FALSE(Timer::timer->Nomove->active());
    EXPECT_FALSE(Timer::timer->NoSelect->active());
}

TEST(Reshuffle, AHopelessBoardIsLostAsItStood) {
    Driver game;
    // Two pieces cannot line up three, and six pieces of six kinds hold no three alike, so no
    // order of them could give a move.
    for (const char* pieces : {"0 1", "0 1 2 / 3 4 5"}) {
        TestLevel{.pieces = pieces}.install();
        game.run("intro test");
        game.waitUntil([] { return Timer::timer->Nomove->active(); }, "the notice");
        const std::string before = levels::picture();
        game.waitUntil([] { return controller().GameState == PlayState::LOST; }, "the loss");
        EXPECT_EQ(levels::picture(), before);
    }
    game.run("until RePlay/Close\nwait 1\ntap RePlay/Close\nuntil scene MapScene");
}

TEST(Reshuffle, TheBoosterResumesPlayEvenWhenNoDealGivesAMove) {
    BoardPlay play({.pieces = "0 0 1 0"});
    // The level is entered with a move on it, and only then made hopeless by giving the four
    // pieces four different types.
    for (int x = 0; x < 4; ++x) pieceAt(x, 0)->jewel.JewelType = x;
    SpawnController::spawn->NomoremoveAnim(true);
    play.game.waitUntil([] { return controller().enabled(); }, "the end of the deal");
    // Unlike the automatic reshuffle, this one must not end in a loss, and the pieces keep their
    // places.
    EXPECT_EQ(controller().GameState, PlayState::PLAYING);
    EXPECT_EQ(pieceAt(2, 0)->jewel.JewelType, 2);
}

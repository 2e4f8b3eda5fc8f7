/*
 * Strikes boards with the bar's hammers and checks which squares are hit, what is charged and that
 * no step is spent. Tests change the player's stock directly, redraw the bar where its counts
 * matter, then tap a hammer slot and a square. Timed copies, refusals and the unlocking by level
 * are covered as well. The fixture's strike() serves the tests that need the exact squares of a
 * blow.
 */
#include "boosters/BoosterBar.h"
#include "boosters/BoosterFixture.h"
#include "match/clears/Strikes.h"

class HammersTest : public BoosterFixture {
protected:
    // Needed after a test writes to the player's stock, which does not by itself update the counts
    // on the bar.
    void redrawBar() { controller().boosterBar().SetPropCount(); }

    /// The squares whose pieces the hammer's own blow takes.
    List<GridPos> strike(int type, GridPos square, float seconds) {
        // References to the pieces as they stood before the blow. One whose piece has been
        // destroyed turns null, and one still being cleared has is_destroy set. A square that was
        // empty from the start would count as struck too, so the board must be full. The wait must
        // end after the blow but before falling pieces match, or their clears would be counted
        // with it.
        const Grid<Ref<JewelObj>> before = liveBoard().JewelGribScript;
        game.tap(fmt::format("Hammer{}/Slot", type));
        tapSquare(square);
        game.wait(seconds);
        List<GridPos> struck;
        for (GridPos pos : allSquares)
            if (!before(pos) || before(pos)->jewel.is_destroy) struck.add(pos);
        levels::settle(game);
        game.wait(0.3f);
        return struck;
    }
};

TEST_F(HammersTest, EachHammerClearsItsShapeAndCostsOneButNoStep) {
    struct Case {
        int type;
        int Player::* stock;
        GridPos square;
        float seconds;
        int struck;
    };
    // From a corner, the scatter hammer reaches a block of four and exactly three others.
    const Case cases[] = {{1, &Player::SingleBoom, {4, 4}, 0.95f, 1},
                          {2, &Player::CRBoom, {2, 5}, 0.95f, 17},
                          {3, &Player::SplitBoom, {0, 0}, 1.95f, 4 + 6 + 6 + 9}};
    // The cross hammer takes a row and a column of nine that share one square: 9 + 9 - 1 = 17. The
    // scatter hammer takes 4 + 6 + 6 + 9 = 25, as a three by three block keeps 4 squares in a
    // corner and 6 at an edge.
    for (const Case& each : cases) {
        enter(fullBoard());
        player.*each.stock = 2;
        redrawBar();
        const List<GridPos> struck = strike(each.type, each.square, each.seconds);
        EXPECT_EQ(struck.size(), each.struck) << each.type;
        EXPECT_TRUE(struck.contains(each.square));
        EXPECT_EQ(game.text(fmt::format("Hammer{}/Slot/Count", each.type)), "1");
        EXPECT_EQ(PlayerUtils::Load().*each.stock, 1);
        EXPECT_EQ(controller().GameStep, 20);
        EXPECT_EQ(liveBoard().pieces().size(), boardSquares);
        // An ordinary move must cost a step again, so the free blow has not switched the counting
        // off.
        makeAnyMove();
        EXPECT_EQ(controller().GameStep, 19);
    }
}

TEST_F(HammersTest, ABlowOnLawnSpreadsIt) {
    TestLevel level = fullBoard();
    // Cells are written from the top row down, the order in which a level lists them. Only the
    // centre square is lawn.
    for (int y = boardSize - 1; y >= 0; --y)
        for (int x = 0; x < boardSize; ++x)
            level.cells += std::to_string(x == 4 && y == 4 ? CellCodes::Lawn : CellCodes::Plain) +
                           (x == boardSize - 1 && y > 0 ? " / " : " ");
    enter(level);
    player.CRBoom = player.SplitBoom = 1;
    strike(2, {4, 4}, 1);
    // The ends of the row and column can be lawn only through the blow, which carries it from the
    // centre to what it hits.
    for (GridPos end : {GridPos(0, 4), GridPos(8, 4), GridPos(4, 0), GridPos(4, 8)}) EXPECT_TRUE(Strikes::isLawn(end));
    // Entered again so that the lawn left by the first hammer cannot satisfy the checks for the
    // third.
    enter(level);
    strike(3, {4, 4}, 2);
    for (GridPos corner : {GridPos(3, 3), GridPos(5, 5)}) EXPECT_TRUE(Strikes::isLawn(corner));
}

TEST_F(HammersTest, ARefusedStrikeCostsNothingAndASecondTapPutsTheHammerDown) {
    enter({.pieces = "0 1 0 0 9 2 3 2 2", .refill = false});
    player.SingleBoom = 1;
    game.tap("Hammer1/Slot");
    tapSquare({4, 0});
    // Square (4, 0) holds iron, which this hammer refuses. It stays armed, so the player may
    // choose another square.
    game.run("wait 1.5\nexpect Hammer1/Armed");
    game.hold("Hammer1/Slot", 0.5f);
    game.run("wait 0.5\nexpect not Hammer1/Armed");
    EXPECT_EQ(player.SingleBoom, 1);
    moveLeft();
    EXPECT_EQ(controller().GameStep, 19);
}

TEST_F(HammersTest, TimedCopiesGoFirstAndAnExpiredOneIsNeverCharged) {
    enter(fullBoard());
    player.SingleBoom = 1;
    boosterStock::grantTimed(player, BoosterKind::PropLv1, 1, 25 * 60 + 30);
    redrawBar();
    // The term is in minutes: 25 * 60 + 30 is one day and an hour and a half. The clock leaves out
    // the whole day and shows 01:29:59 a moment later. The count adds the timed copy to the owned
    // one.
    game.run("wait 0.1\nexpect Hammer1/Slot/Count = 2\nexpect Hammer1//Time = 01:29:59");
    strike(1, {4, 4}, 1);
    EXPECT_EQ(player.SingleBoom, 1);
    game.run("expect not Hammer1//Time");

    // The copy lasts one minute and the clock jumps 61 seconds. In the first round that happens
    // between arming and striking, so the tap on the square does nothing. In the second the blow
    // is already under way and counts as a use. The owned stock is empty, so charging it would
    // show as -1.
    for (const bool expiresInMidSwing : {false, true}) {
        player.CRBoom = 0;
        boosterStock::grantTimed(player, BoosterKind::PropLv2, 1, 1);
        redrawBar();
        const int uses = controller().PopUseTimes;
        game.run("wait 0.3\ntap Hammer2/Slot");
        if (expiresInMidSwing) tapSquare({4, 4});
        wallclock::jump(61);
        game.step();
        game.run("expect not Hammer2//Time\nexpect not Hammer2//Count\nexpect Hammer2//Add");
        if (!expiresInMidSwing) tapSquare({4, 4});
        game.run("wait 1\nsettle\nexpect not Hammer2/Armed");
        EXPECT_EQ(controller().PopUseTimes, uses + expiresInMidSwing);
        EXPECT_EQ(player.CRBoom, 0);
    }
}

TEST_F(HammersTest, HammersUnlockByLevelAndTheShuffleCostsNoStep) {
    fullBoard().install();
    game.run("level test 14\nexpect not Hammer1/Slot\nlevel test 23\nexpect Hammer2/Slot\nexpect not Hammer3/Slot");
    player.Shuffle = 1;
    const std::string before = levels::picture();
    // Two quick taps with one shuffle owned must spend it once and leave the stock at 0, not
    // below.
    game.run("tap Shuffle/Slot\ntap Shuffle/Slot\nwait 0.5\nsettle\nexpect Shuffle//Add");
    EXPECT_NE(levels::picture(), before);
    EXPECT_EQ(player.Shuffle, 0);
    EXPECT_EQ(controller().GameStep, 20);
}

TEST_F(HammersTest, TheTipPointsAtAHammerWhichCanWinWithoutTheLastStep) {
    enter(twoMoves({{0, 3}, {3, 1}}, 2));
    player.SingleBoom = 1;
    // Uses one of the two steps. With one left, the tip appears on the hammer that can finish the
    // goal.
    moveLeft();
    game.run("expect Hammer1/Slot/Tip(Clone)\ntap Hammer1/Slot\nwait 0.1\nexpect not Tip(Clone)");
    tapSquare({6, 0});
    game.run("until PopUpUI/Win");
    // The win came from the hammer, so the last step is still unspent.
    EXPECT_EQ(controller().winsetp, 1);
}

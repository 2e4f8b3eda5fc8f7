
/*
 * Plays small fixed boards by scripted drags and checks what a level makes of them: steps charged,
 * goals counted, wins, losses, new deals and gifts. A test installs a level, enters it, moves and
 * lets the board settle, then reads the controller's counters or the screen. Where drags alone
 * would not set up a case, it writes the controller's fields and calls WinChecker directly.
 */
#include "engine/storage/Prefs.h"
#include "match/Supporter.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/JewelObj.h"
#include "play/PlayFixture.h"
#include "play/StepCounter.h"

using LevelPlay = PlayFixture;

// The swap during the intro leaves the goal at 5. Swapping cells 1 and 2 of 0 1 0 0 gives 0 0 1 0,
// which matches nothing, so 20 steps remain; swapping cells 0 and 1 gives 1 0 0 0, which costs a
// step and takes the goal from 5 to 2.
TEST_F(LevelPlay, TakesMovesOnlyAfterTheIntroAndChargesOnlyThoseThatMatch) {
    twoMoves({{0, 5}, {2, 3}}).install();
    game.run("intro test\nuntil Mission\nswap 0 0 1 0\nsettle");
    EXPECT_EQ(controller().Target[0].count, 5);

    game.run("swap 1 0 2 0\nsettle\nexpect step/Text = 20");
    moveLeft();
    game.run("expect step/Text = 19\nexpect Row2/Counts/Count1 = 2\nexpect Row2/Counts/Count2 = 3");
    moveRight();
    game.run("expect step/Text = 18\nexpect Row2/Counts/Count2/Done");
}

// Both boards have a single step that clears three pieces. A goal of 4 ends one short and loses; a
// goal of 3 is met by that same step, and a met goal outranks the steps having run out.
TEST_F(LevelPlay, TheLastStepLosesUnlessItMeetsTheGoals) {
    enter(twoMoves({{0, 4}}, 1));
    moveLeft();
    EXPECT_EQ(controller().GameState, PlayState::LOST);
    game.run("until G04");

    enter(twoMoves({{0, 3}}, 1));
    moveLeft();
    game.run("until PopUpUI/Win\nexpect not G04");
    EXPECT_EQ(controller().winsetp, 1);
}

TEST_F(LevelPlay, AWinSweepsObstaclesAndFiresTheStepsThatAreLeftForCoins) {
    enter({.pieces = ". . . . . . / . . . . . . / 14 14 14 14 14 14 / 0 1 0 0 # #", .goals = {{0, 3}}, .steps = 6});
    const int coins = player.soap;
    moveLeft();
    game.run("until Skip");
    const Vec3 rest = controller().SkipTheSettlement->localScale();
    game.wait(0.2f);
    EXPECT_NE(controller().SkipTheSettlement->localScale(), rest) << "the skip button breathes";
    game.run("until PopUpUI/Win\nwait 0.1");

    for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
        EXPECT_TRUE(piece->jewel.isPlain()) << levels::picture();
    }
    EXPECT_EQ(controller().GameStep, 0);
    EXPECT_GT(controller().GoldGet, DataLoader::MyData[6]->Glod);
    EXPECT_EQ(player.soap, coins + controller().GoldGet);
    EXPECT_EQ(prefs::getInt("mapfalltime"), 0);
}

TEST_F(LevelPlay, SkipPaysForStepsAndSpecialsOnce) {
    enter({.pieces = "0 1 0 0 # 51", .goals = {{0, 3}}, .steps = 5, .refill = false});
    const int coins = player.soap, stars = player.star;
    moveLeft();
    game.run("until Skip");
    const Vec2 button(540, 96);
    // Both taps hit the same point, and the second must add nothing. The six seconds' wait lets a
    // late payment show before the exact sums are compared.
    game.tapAt(button);
    game.tapAt(button);
    game.run("expect PopUpUI/Win\nwait 6");
    EXPECT_EQ(player.soap, coins + DataLoader::MyData[6]->Glod + 5 + 1);
    EXPECT_EQ(player.star, stars + 1);
}

TEST_F(LevelPlay, AWonBoardIsCountedOnceAndIsNoWinWhileOthersRemain) {
    enter(twoMoves({{0, 3}}));
    controller().ChildMapCount = 1;
    game.run("swap 0 0 1 0");
    game.waitUntil([] { return controller().GameState == PlayState::PAUSE; }, "the won board");
    controller().steps().WinChecker(GameMode::Clear);
    EXPECT_FALSE(controller().isWin);

    // As after a continue.
    controller().GameState = PlayState::PLAYING;
    controller().steps().WinChecker(GameMode::Clear);
    EXPECT_FALSE(controller().isWin);
    EXPECT_EQ(controller().PassMapCount, 1);
}

TEST_F(LevelPlay, AStuckAllClearBoardIsDealtAgain) {
    TestLevel level = twoMoves({});
    level.mode = GameMode::AllClear;
    enter(level);
    moveLeft();
    // Stops at Nomove instead of settling, to catch the two pieces left, the 1 and the 3, before
    // the new deal. The deal costs no step: 20 less two moves is 18.
    game.run("swap 5 0 6 0\nuntil Nomove");
    ASSERT_EQ(liveBoard().pieces().size(), 2);

    game.run("settle\nexpect not NoSelect");
    EXPECT_EQ(liveBoard().pieces().size(), 8);
    EXPECT_EQ(controller().GameStep, 18);
    moveLeft();
    EXPECT_EQ(liveBoard().pieces().size(), 5);
}

TEST_F(LevelPlay, AnAllClearBoardThatIsStuckBeforeItsFirstMoveIsDealtAgainToo) {
    TestLevel level = twoMoves({});
    level.mode = GameMode::AllClear;
    enter(level);
    // The columns become 0 1 2 3 on the left and, from column 5, 0 1 2 3 on the right. No colour
    // occurs twice on a side, so no swap can match.
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) piece->jewel.JewelType = piece->square().x % 5;
    Supporter::sp->RefreshTime(0.1f);
    game.run("until Nomove\nsettle\nexpect step/Text = 20");
    moveLeft();
    EXPECT_EQ(liveBoard().pieces().size(), 5);
}

TEST_F(LevelPlay, AnOwedDropTargetTakesTheGoalsKindOrReturnsToTheReserve) {
    const Goal chicks{codeOf(PieceKind::Fall_B), 3};
    enter({.pieces = "# 4 # # / 0 1 0 0", .goals = {chicks}, .refill = false});
    // Two are owed and one finds a place: the 4 on top becomes Fall_B, the other is added to
    // FallCollectCount, and nothing stays owed.
    controller().diaoluo = 2;
    game.step(2);
    EXPECT_EQ(liveBoard().jewelAt({1, 1})->Type, PieceKind::Fall_B);
    EXPECT_EQ(controller().FallCollectCount, 1);
    EXPECT_EQ(controller().diaoluo, 0);
}

TEST_F(LevelPlay, TheWinTestBringsInBalloonsWhileTheGoalNeedsMoreAndTheSceneHasSomeToGive) {
    enter(
        {.pieces = "- - - - # - - - - / 0 1 0 0 # 2 3 2 2", .goals = {{codeOf(PieceKind::Qiqiu), 2}}, .refill = false});
    GameController& play = controller();
    const auto winTest = [&play] { play.steps().WinChecker(GameMode::Clear); };
    winTest();
    EXPECT_EQ(play.afterMove().CheckQiqiu(), 0) << "the scene gives none";

    play.Is_Qiqiu = true;
    // CheckQiqiu's count runs on between the checks. Of 3 to give, a goal of 2 takes 2 and leaves
    // 1, however often the test runs; raising the goal to 5 brings in the last one, making 3 and
    // leaving 0.
    play.QiqiuCollectCount = 3;
    winTest();
    winTest();
    winTest();
    EXPECT_EQ(play.afterMove().CheckQiqiu(), 2) << "no more than the goal needs";
    EXPECT_EQ(play.QiqiuCollectCount, 1);

    play.Target[0].count = 5;
    winTest();
    winTest();
    EXPECT_EQ(play.afterMove().CheckQiqiu(), 3) << "no more than the scene gives";
    EXPECT_EQ(play.QiqiuCollectCount, 0);
}

TEST_F(LevelPlay, ALessonsHammerIsGivenOnce) {
    twoMoves().install();
    game.run("level test 14");
    const int hammers = player.SingleBoom;
    game.run("level test 15\nlevel test 15");
    EXPECT_EQ(player.SingleBoom, hammers + 1);
    EXPECT_EQ(PlayerUtils::Load().SingleBoom, hammers + 1);
}

TEST_F(LevelPlay, WarnsAtFiveStepsAndWorriesAtThree) {
    // The goal of 999 stays out of reach, so no win cuts in. Starting at 6 and at 4 shows that the
    // warning comes with the move that reaches 5 or 3, not before.
    enter(twoMoves({{0, 999}}, 6));
    game.run("expect not FiveSteps/Banner");
    moveLeft();
    game.run("expect FiveSteps/Banner\nuntil not FiveSteps/Banner");

    enter(twoMoves({{0, 999}}, 4));
    game.run("expect not fuhao");
    moveLeft();
    game.run("until fuhao");
}

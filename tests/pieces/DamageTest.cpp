/*
 * Plays small boards without refill and checks what one match or one row clear does to the
 * obstacles around it. The tests build a BoardPlay and in most cases make the single move of
 * `trigger`, then read kinds, lives and counters from the live board or the controller. The
 * `reactions` table drives the first test; the later ones cover rules that need more than one
 * obstacle or a special layout. `enter` swaps the level inside the same BoardPlay, so pieces and
 * lists are fetched again after it.
 */
#include <gtest/gtest.h>

#include "board/MultiCell.h"
#include "board/cells/CellObj.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/Boards.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/Baskets.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"

using namespace boards;
using enum PieceKind;

namespace {

// The defaults, None and 0 lives, describe an empty square, which is why `gone` needs no values.
struct Outcome {
    PieceKind kind = None;
    int lives = 0;
};
constexpr Outcome gone;

// One obstacle with two expectations, because a match beside it and a line through it can differ.
// The lock 56 is still a JewelLock with 2 lives after the match, while the line leaves a Jewel
// with 1 life.
struct Reaction {
    const char* name;
    const char* code;
    Outcome afterMatch, afterLine;
};

const Reaction reactions[] = {
    {"ice", "26", {Ice, 2}, {Ice, 2}},
    {"last ice", "15", gone, gone},
    {"honey egg", "70", {Honey_egg, 1}, {Honey_egg, 1}},
    {"iron", "9", {Iron, 1}, {Iron, 1}},
    {"chain box of another colour", "833", {ChainBox, 2}, {ChainBox, 2}},
    {"vine box", "200", {ChainBox_B, 2}, {ChainBox_B, 2}},
    {"thick honey", "8", {JewelIce, 2}, {JewelIce, 2}},
    {"honey over a bomb", "128", {PieceKind::Jewel, 2}, {PieceKind::Jewel, 2}},
    {"honey over a colour piece", "88", {PieceKind::Jewel, 1}, {PieceKind::Jewel, 1}},
    {"honey over a soda", "182", {Soda, 2}, {Soda, 2}},
    {"lock", "56", {JewelLock, 2}, {PieceKind::Jewel, 1}},
    {"lock over a cap", "186", {JewelLock, 2}, {Pinggai, 1}},
    {"soda", "175", {Soda, 1}, {Soda, 1}},
    {"jam bottle", "203", gone, gone},
    {"pot", "153", {Pot, 1}, gone},
    {"key", "169", {Yaoshi, 1}, gone},
    {"bottle cap", "164", gone, gone},
    {"jar", "176", gone, gone},
    {"soap bubble", "71", {SoapBubble, 1}, gone},
    {"foam", "166", gone, gone},
    {"monster", "11", {Monster, 1}, {Monster, 1}},
    {"magic box", "830_3_1_a_0:0_0:0", {MagicBox, 1}, {MagicBox, 1}},
};

void expectOutcome(GridPos pos, Outcome outcome) {
    EXPECT_EQ(codeOf(kindAt(pos)), codeOf(outcome.kind));
    EXPECT_EQ(livesAt(pos), outcome.lives);
}

// Works on its own copy of the level and replaces its goals with a single one.
TestLevel withGoal(TestLevel level, int kind, int count = 1) {
    level.goals = {{kind, count}};
    return level;
}

// Floor rows line up with the bottom of the board, so `. . 10 10` lies under (2, 0) and (3, 0),
// two squares of the match. That is why its IceFloor goal can ask for 2.
TestLevel withCells(const std::string& cells) {
    return still("# # # # 5 / # # 5 5 6", cells);
}

}  // namespace

TEST(Damage, EachObstacleReactsToAMatchAndToALine) {
    BoardPlay play(besideAMatch("9"));
    for (const Reaction& reaction : reactions) {
        SCOPED_TRACE(reaction.name);
        play.enter(besideAMatch(reaction.code));
        trigger(play);
        // The square to check follows from the layout: (1, 0) beside the match here, (0, 0) in the
        // row for the line below.
        expectOutcome({1, 0}, reaction.afterMatch);

        // Adds to the trace above, which is still in force, so a failure here names both the
        // obstacle and the line.
        SCOPED_TRACE("in a line");
        play.enter(inALine(reaction.code));
        trigger(play);
        expectOutcome({0, 0}, reaction.afterLine);
    }
}

TEST(Damage, EveryGoalKindCanBeWon) {
    const TestLevel levels[] = {
        withGoal(besideAMatch("9"), 5, 3),
        withGoal(besideAMatch("15"), codeOf(Ice)),
        withGoal(besideAMatch("63"), codeOf(JewelIce)),
        withGoal(besideAMatch("99"), codeOf(Honey_egg)),
        withGoal(besideAMatch("152"), codeOf(Soda)),
        withGoal(besideAMatch("166"), codeOf(Foam)),
        withGoal(inALine("153"), codeOf(Pot)),
        withGoal(inALine("154"), codeOf(Qiqiu)),
        withGoal(still("# # 13 # 5 / # # 5 5 6"), codeOf(Fall)),
        withGoal(still("# # 199 # 5 / # # 5 5 6"), codeOf(Fall_B)),
        // One drop target counts for a goal of either kind, and the eighth colour for the ice goal.
        {.pieces = spareMove + "# # 13 # 5 / # # 5 5 6",
         .goals = {{codeOf(Fall), 1}, {codeOf(Fall_B), 1}},
         .refill = false},
        withGoal(still("# # # # 162 / # # 162 162 6"), codeOf(Ice), 3),
        withGoal(still("168_2 168_3 # # 5 / 168_1_1 168_2 5 5 6"), codeOf(Basket)),
        withGoal(still("# # # # 5 / 206 205 5 5 6", ". 21"), codeOf(A_To_B_Satrt)),
        withGoal(withCells(". . 10 10"), GoalKind::IceFloor, 2),
        withGoal(withCells(". . 19"), GoalKind::JamFloor),
        withGoal(withCells(". . 11"), GoalKind::CaoPing, 2),
        withGoal(withCells(". . 12_1_10 12_2_10"), GoalKind::Panzi),
        withGoal(withCells(". . 12_1_10 12_2_10"), GoalKind::Panzi_B),
        withGoal(withCells(". . 12_1_10 12_2_10"), GoalKind::Panzi_C),
    };
    BoardPlay play(levels[0]);
    // A single trigger has to win each level, so no goal may ask for more than one match or line
    // can give.
    for (const TestLevel& level : levels) {
        SCOPED_TRACE(level.goals.first().kind);
        play.enter(level);
        trigger(play);
        // `count` runs down to 0 as the goal is met. Only the first goal is read here; for the
        // level with two goals, `isWin` has to speak for the second.
        EXPECT_EQ(controller().Target.first().count, 0);
        EXPECT_TRUE(controller().isWin);
    }
}

TEST(Damage, IceLosesOneLifeAPassButABasketFeelsEveryNeighbour) {
    // Two pieces of the L touch the ice.
    BoardPlay play(still("# # # 5 / # 5 5 6 / # # 26 5 / # # # 5"));
    // The 5 lands on (3, 2) and completes (1, 2), (2, 2), (3, 2), (3, 1) and (3, 0). The ice at
    // (2, 1) touches both (2, 2) and (3, 1), yet keeps the same 2 lives that the table gives it
    // after a single touch.
    play.move({3, 3}, {3, 2});
    EXPECT_EQ(livesAt({2, 1}), 2);

    // The basket holds 3 chicks, and the matched pieces at (2, 0) and (3, 0) each touch its lower
    // edge: 3 - 2 = 1.
    play.enter(still("# # 168_2 168_3 / # # 168_1_3 168_2 5 / # # 5 5 6"));
    trigger(play);
    EXPECT_EQ(liveBoard().BasketList.first()->Count, 1);
}

TEST(Damage, ALineTakesAChickFromEachSquareSparesAFlaskAndChargesATransporterTwice) {
    // The basket fills (0, 0) to (1, 1) and starts with 4 chicks, of which the line takes three.
    BoardPlay play(still("168_2 168_3 # # 5 / 168_1_4 168_2 46 5 6"));
    trigger(play);
    // Two for its squares in the line, and one for the line's own piece beside it.
    EXPECT_EQ(liveBoard().BasketList.first()->Count, 1);

    play.enter(inALine("167_1"));
    trigger(play);
    EXPECT_EQ(kindAt({0, 0}), Shaoping);
    EXPECT_EQ(liveBoard().ShaopingList.first()->State, 0);

    // The track runs up the first column from the transporter at (0, 0) to its end at (0, 3). Two
    // charges carry it two squares, to (0, 2); a single one would leave it at (0, 1).
    play.enter(still("206 / 2 / 1 # # # 5 / 205 # 46 5 6", "22 / 22 / 22"));
    trigger(play);
    EXPECT_EQ(kindAt({0, 2}), A_To_B_Satrt);
}

TEST(Damage, APieceThatALineStrikesBreaksNoNeighbourButFoam) {
    // The line strikes the 2 under the ice and the 3 under the foam. This ice is the 15 that a
    // match beside it would have removed, so its survival shows that struck pieces do not pass the
    // hit on.
    BoardPlay play(still("15 166 # # 5 / 2 3 46 5 6"));
    trigger(play);
    EXPECT_EQ(countOf(Ice), 1);
    EXPECT_EQ(countOf(Foam), 0);
}

TEST(Damage, ABottleCapGivesItsSteps) {
    BoardPlay play(besideAMatch("165"));
    trigger(play);
    // The level starts with 20 steps, the move spends one and the cap gives three, which makes 22.
    EXPECT_EQ(controller().GameStep, 20 - 1 + 3);
}

TEST(Damage, ChainBoxesBreakWithTheirGroup) {
    // Three joined boxes of the match's colour, whatever their lives, and one of another.
    BoardPlay play(still("831 858 # # 5 / 856 860 5 5 6"));
    // Only the 860 at (1, 0) touches the match. The 858 above it and the 856 to its left go with
    // it, and the 831 at (0, 1) stays.
    trigger(play);
    EXPECT_EQ(countOf(ChainBox), 1);
    EXPECT_EQ(kindAt({0, 1}), ChainBox);

    // Again only the box at (1, 0), the 202, touches the match, and it takes the three 200s along.
    // In the table a lone 200 beside a match stays.
    play.enter(still("200 200 # # 5 / 200 202 5 5 6"));
    trigger(play);
    EXPECT_EQ(countOf(ChainBox_B), 0);
}

TEST(Damage, ASpecialMadeInTheWaveOfALineClearThroughItsSquareStays) {
    // The four of a kind holds a row clearer, which fires as it merges.
    BoardPlay play(still("# # # # 5 / # # 46 5 6 5"));
    trigger(play);
    ASSERT_EQ(kindAt({4, 0}), PieceKind::Jewel);
    const auto isSpecial = [](const Ref<JewelObj>& piece) { return isLine(piece->jewel.JewelPower); };
    // The 46 is spent and nothing refills the board, so a piece with a line power is the one the
    // merge has made.
    EXPECT_GE(liveBoard().pieces().indexIf(isSpecial), 0);
}

TEST(Damage, ALateHitLeavesTheNewOwnerOfTheSquareAlone) {
    BoardPlay play(besideAMatch("3"));
    const Ref<JewelObj> old = liveBoard().JewelGribScript(1, 0), newcomer = liveBoard().JewelGribScript(2, 0);
    // Puts the second piece on the square of the first, which still believes it stands there. When
    // the old one is destroyed afterwards, it must not clear a slot that now holds another piece.
    liveBoard().put(newcomer, {1, 0});
    old->Destroy(1, true, 0, true, false);
    EXPECT_EQ(liveBoard().JewelGribScript(1, 0), newcomer);
}

TEST(Damage, ADropTargetCountsOnce) {
    BoardPlay play(withGoal(besideAMatch("13"), codeOf(Fall), 5));
    const Ref<JewelObj> target = liveBoard().JewelGribScript(1, 0);
    // The second check must change nothing: the goal goes from 5 to 4, not to 3.
    target->jewlStarCheck();
    target->jewlStarCheck();
    EXPECT_EQ(controller().Target.first().count, 4);
}

TEST(Damage, AFlaskCountsOneHitAPassAndThrowsOnTheThird) {
    BoardPlay play(still("# # 167_2 167_3 / # # 167_1 167_2 5 / # # 5 5 6"));
    const Ref<ShaopingObj> flask = liveBoard().ShaopingList.first();
    // Two matched pieces, (2, 0) and (3, 0), touch the flask from below in the same pass, but its
    // State rises only to 1.
    trigger(play);
    EXPECT_EQ(flask->State, 1);

    play.enter(
        {.pieces = ". . . . . . / . . . . . . / # # 167_2 167_3 # / # # 167_1 167_2 5 / # # 5 5 6", .refill = false});
    // Sets the two earlier hits by hand, so that the one match to come is the third.
    liveBoard().ShaopingList.first()->State = 2;
    play.drag({4, 1}, {4, 0});
    const auto isThrown = [](const Ref<JewelObj>& piece) { return piece->jewel.JewelType == Colour::Eighth; };
    // Watches for the thrown piece while the board is still moving. `settle` comes only
    // afterwards, since the piece need not last until the board is at rest.
    play.game.waitUntil([&] { return liveBoard().pieces().indexIf(isThrown) >= 0; }, "a thrown piece", 3);
    play.settle();
}

TEST(Chicks, OneThatCrouchesEndsItsFirstBreathAtItsOwnSize) {
    BoardPlay play(besideAMatch("3"));
    Object& figure = pieceAt(1, 0)->object();
    figure.setLocalScale(1);
    const Ref<Xiaojizai> chick = figure.add<Xiaojizai>();
    chick->type = 2;
    // The chick starts at type 2 and sets itself back to 0 when the hop is over. The scale of 1
    // given before it was added is the size it has to return to.
    play.game.waitUntil([&] { return chick->type == 0; }, "the end of the hop");
    play.game.wait(0.8f);
    EXPECT_NEAR(figure.localScale().x, 1, 0.02f);
}

TEST(Damage, AKeyOpensOneLock) {
    BoardPlay play(still("172_1_1 172_1_4 # # 5 / 169 # 46 5 6"));
    trigger(play);
    play.game.wait(2.5f);
    const List<Ref<FangxiangObj>>& keys = liveBoard().FangxiangList;
    // Unequal flags mean that exactly one of the two is open. Which one the key picks is left
    // free.
    EXPECT_NE(keys[0]->Is_lock, keys[1]->Is_lock);
}

TEST(Damage, ACoverAndANewBalloonTakeNoEighthColour) {
    // Every draw of this level gives the eighth colour, which neither a cover's piece nor a balloon can show.
    TestLevel level = besideAMatch("8");
    level.weights = {0, 0, 0, 0, 0, 0, 0, 100};
    BoardPlay play(level);
    trigger(play);
    // Makes sure that the cover is still there, since the colour is read from the piece beneath
    // it.
    ASSERT_EQ(kindAt({1, 0}), JewelIce);
    EXPECT_TRUE(Colour::isOrdinary(liveBoard().jewelAt({1, 0})->JewelType));

    controller().afterMove().ShowQiqiu();
    const int balloon = liveBoard().pieces().indexIf([](const Ref<JewelObj>& piece) { return piece->is(Qiqiu); });
    // A missing balloon gives a negative index, so the test has to stop here before the list is
    // read with it.
    ASSERT_GE(balloon, 0);
    EXPECT_TRUE(Colour::isOrdinary(liveBoard().pieces()[balloon]->jewel.JewelType));
}

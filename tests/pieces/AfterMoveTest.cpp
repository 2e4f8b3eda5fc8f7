/*
 * Makes moves on hand-written boards and checks what the obstacles do after the match, before the
 * next drag is accepted. Boards are written top row first, so the last row is y = 0, and x counts
 * from the left. The random tests audit the board each time the input opens again; the others lay
 * out one situation, make a move and look at places, kinds and the step counter. They share one
 * live board, which entering another level replaces, so pieces have to be fetched again after
 * that.
 */
#include <gtest/gtest.h>

#include "drive/Levels.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "match/Matcher.h"
#include "pieces/BoardAudit.h"
#include "pieces/BoardQueries.h"
#include "pieces/Boards.h"
#include "pieces/Shapes.h"
#include "pieces/obstacles/MagicBoxObj.h"
#include "pieces/obstacles/Monsters.h"
#include "play/GameController.h"
#include "support/ExpectedErrors.h"

using namespace boards;

namespace {

struct Swap {
    GridPos from, to;
};

bool isLoose(const Ref<JewelObj>& piece) {
    return piece && piece->isTouchable() && isFalling(piece->jewel.Type);
}

// Tries the swap on the live board, looks for a shape and swaps back, so the board is unchanged
// afterwards. Only `piece` is examined: a match made by `other` is found when goodSwaps() comes to
// the same pair from its side. A colour clearer needs no line, just a jewel to be swapped with.
bool makesAMatch(const Ref<JewelObj>& piece, const Ref<JewelObj>& other) {
    if (isColourClearer(piece->jewel.JewelPower)) return isJewel(other->jewel.Type);
    Matcher::SwapJewelPosition(liveBoard(), piece, other);
    const bool matches = isJewel(piece->jewel.Type) && !Shapes::getList(piece).empty();
    Matcher::SwapJewelPosition(liveBoard(), piece, other);
    return matches;
}

List<Swap> goodSwaps() {
    List<Swap> swaps;
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
        for (Direction side : sides) {
            // A neighbour beyond the edge comes back empty, and isLoose() turns it down before
            // makesAMatch() would use it.
            const Ref<JewelObj> other = liveBoard().JewelGribScript.orEmpty(piece->square() + stepOf(side));
            if (isLoose(piece) && isLoose(other) && makesAMatch(piece, other))
                swaps.add({piece->square(), other->square()});
        }
    }
    return swaps;
}

/// Audits the board on the first frame on which a drag would be read.
void playAtRandom(BoardPlay& play, int moves) {
    for (int move = 0; move < moves; ++move) {
        List<Swap> swaps = goodSwaps();
        if (swaps.empty()) return;
        const Swap swap = BoardQueries::takeAny(swaps);
        const std::string before = levels::picture();
        play.drag(swap.from, swap.to);
        play.game.waitUntil(BoardAudit::isInputOpen, "the next turn", 120);
        // A fatal failure leaves only this function; the calling test goes on to its next board.
        ASSERT_EQ(join(BoardAudit::faults(), "\n"), "")
            << fmt::format("move {}: {} {} to {} {} on\n{}\ngave\n{}", move, swap.from.x, swap.from.y, swap.to.x,
                           swap.to.y, before, levels::picture());
        play.settle();
    }
}

constexpr const char* actingObstacles = R"(
    .   .   .   .   .   .   .   .   .
    .   .   .   .   .   .   .   .   .
    .   .   .   .   830_2_2_a_150:40,149:30,161:30_51:20,152:40 . . . .
    .   .   .   .   .   .   .   .   .
    .   .   .   .   .   .   .   12  .
    .   161 .   .   .   .   .   .   .
    .   161 .   .   .   161 .   .   .
    .   .   .   .   .   .   .   .   .
    11  .   .   .   .   .   .   .   166)";

constexpr const char* breakableObstacles = R"(
    .   .   .   .   .   .   .   .   .
    .   13  .   150 .   149 .   175 .
    .   .   .   .   51  .   .   .   .
    22  .   187 .   .   .   204 .   8
    .   .   .   .   .   .   .   .   .
    .   .   .   .   .   .   .   .   .
    28  833 833 .   .   .   200 201 174
    167_2 167_3 . . . . . 168_2 168_3
    167_1 167_2 . 205 . . 206 168_1_3 168_2)";
// The rows end at the bottom of the board like those of the pieces: the belt lies at y = 4, and
// the track runs along y = 0 from the 205 at x = 3 to the square before the 206 at x = 6.
constexpr const char* beltAndTrack = "14 14 14 14 14 14 14 14 14 / . / . / . / . . . 20 20 20";

class RandomPlay : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(RandomPlay, TheBoardIsSoundWheneverTheInputIsOpen) {
    // With a goal of 999 and 99 steps, neither a win nor running out of steps should cut the 40
    // moves short.
    const List<Goal> endless = {{6, 999}};
    BoardPlay play({.pieces = actingObstacles, .goals = endless, .steps = 99},
                   {.seed = static_cast<std::uint64_t>(GetParam())});
    playAtRandom(play, 40);
    play.enter({.pieces = breakableObstacles, .cells = beltAndTrack, .goals = endless, .steps = 99});
    playAtRandom(play, 40);
}
INSTANTIATE_TEST_SUITE_P(AfterMove, RandomPlay, testing::Values(1, 2, 3, 4, 100, 257));

TEST(AfterMove, DragsAreIgnoredUntilTheLastObstacleHasFinished) {
    BoardPlay play(still("11 2 # 166 3 / # # # # 9 / # # # # # 154 / # # # # 5 / # 830_3_1_a_153:0_0:0 5 5 6"));
    // Moving the 5 at (4, 1) down onto the 6 completes three 5s at x = 2 to 4 of the bottom row.
    // Most boards below have the same corner.
    play.drag({4, 1}, {4, 0});
    play.game.waitUntil([] { return controller().GameStep == 19; }, "the step");

    // By now the foam, the box and the balloon are done, but the darkness is not.
    play.game.wait(1.2f);
    // A Ref turns false once its piece is destroyed. The spare piece surviving and the counter
    // standing at 19 instead of 18 show that the second drag did nothing.
    const Ref<JewelObj> spare = pieceAt(8, 6);
    play.drag({8, 6}, {8, 5});
    play.settle();
    ASSERT_TRUE(spare);
    EXPECT_EQ(controller().GameStep, 19);
    // The square beside the 11 held a 2 at the start, so the darkness did act in this move.
    EXPECT_EQ(kindAt({1, 4}), PieceKind::Bubble);
    EXPECT_EQ(countOf(PieceKind::Foam), 2);
    EXPECT_EQ(controller().QiqiuMissList, List<int>{1});
}

TEST(AfterMove, TrackThenBeltThenBoxThenStep) {
    // The belt brings a third piece of colour 2 under the two at x = 1.
    BoardPlay play(still("# 2 / # 2 / 2 3 4 # # 206 / # # 830_3_1_a_0:0_0:0 # 5 1 / # # 5 5 6 205",
                         "14 14 14 / . . . . . 22 / . . . . . 22"));
    const Ref<JewelObj> transporter = pieceAt(5, 0), onBelt = pieceAt(0, 2);
    const Ref<MagicBoxObj> box = MagicBoxObj::all().first();

    List<std::string> order;
    // Keeps the first sighting of each event. Events first seen in the same poll are noted in the
    // order of the calls below.
    const auto note = [&](bool happened, const std::string& what) {
        if (happened && !order.contains(what)) order.add(what);
    };
    play.drag({4, 1}, {4, 0});
    play.game.waitUntil(
        [&] {
            note(transporter->square() == GridPos(5, 1), "track");
            note(onBelt->square().x == 1, "belt");
            note(!onBelt, "match");
            note(box->is_show, "box");
            note(controller().GameStep < 20, "step");
            return order.contains("step");
        },
        "the step");
    play.settle();
    EXPECT_EQ(join(order, " "), "track belt match box step");
    EXPECT_EQ(controller().GameStep, 19);
}

TEST(AfterMove, ABeltWrapsRoundAndABrokenOneStandsStill) {
    // The top row is the belt: its last piece goes round from x = 2 to x = 0, and the iron moves
    // from x = 1 to x = 2. Errors must not fail this play, since the second board, whose belt
    // lacks its third square, is expected to report one.
    BoardPlay play(still("1 9 2 / 9 9 9 # 5 / # # 5 5 6", "14 14 14 / . / ."), {.failOnErrors = false});
    const Ref<JewelObj> last = pieceAt(2, 2);
    trigger(play);
    EXPECT_EQ(last->square(), GridPos(0, 2));
    EXPECT_EQ(kindAt({2, 2}), PieceKind::Iron);

    play.enter(still("1 9 2 / 9 9 9 # 5 / # # 5 5 6", "14 14 . / . / ."));
    ExpectedErrors errors;
    trigger(play);
    EXPECT_EQ(errors.errors.size(), 1);
    EXPECT_EQ(kindAt({1, 2}), PieceKind::Iron);
    EXPECT_EQ(controller().GameStep, 19);
}

TEST(AfterMove, ATransporterStopsBeforeAColourPiece) {
    BoardPlay play(still("206 / 51 / 1 # # # 5 / 205 # 46 5 6", "22 / 22 / 22"));
    // The transporter climbs from (0, 0) to (0, 1), and the jewel there ends up below it. It stops
    // under the 51 at (0, 2), although the track goes on.
    trigger(play);
    EXPECT_EQ(kindAt({0, 1}), PieceKind::A_To_B_Satrt);
    EXPECT_EQ(pieceAt(0, 2)->jewel.JewelPower, Power::MAGIC);
    EXPECT_EQ(kindAt({0, 0}), PieceKind::Jewel);
}

TEST(AfterMove, ATransporterWithoutATrackLetsTheMoveClose) {
    BoardPlay play(besideAMatch("205"));
    trigger(play);
    EXPECT_EQ(controller().GameStep, 19);
}

TEST(AfterMove, StackedBalloonsRiseTogetherAndABasketStopsThem) {
    BoardPlay play(still("1 / 2 168_2 168_3 / 155 168_1_1 168_2 / 154 156 # # 5 / 9 9 5 5 6"));
    // The upper balloon goes from y = 2 to 3 and the lower one from 1 to 2, into the square just
    // left. The third stays at y = 1, because a part of the basket is right above it.
    const Ref<JewelObj> upper = pieceAt(0, 2), lower = pieceAt(0, 1), blocked = pieceAt(1, 1);
    trigger(play);
    EXPECT_EQ(upper->square(), GridPos(0, 3));
    EXPECT_EQ(lower->square(), GridPos(0, 2));
    EXPECT_EQ(blocked->square(), GridPos(1, 1));
}

TEST(AfterMove, AHurtMouseHealsAndOneWithNowhereToGoStays) {
    BoardPlay play(besideAMatch("12"));
    trigger(play);
    EXPECT_EQ(livesAt({1, 0}), 2);

    // Soap bubbles are no prey.
    play.enter({.pieces = "# # # # # # # # 71 / # # # # # # 71 71 72 / # # # # 76 / 12 # 76 76 77", .refill = false});
    // Without refill no new piece falls in, so the mouse finds nothing to move to, and the move
    // must close all the same.
    trigger(play);
    EXPECT_EQ(kindAt({0, 0}), PieceKind::Mouse);
    EXPECT_EQ(controller().GameStep, 19);
}

TEST(AfterMove, ABalloonThatRisesIntoALineIsMatchedAndOneThatEscapesLeavesNoGap) {
    BoardPlay play(still("3 / 2 0 0 / 154 9 9 # 5 / 9 9 5 5 6"));
    // The balloon rises from (0, 1) to (0, 2), next to two 0s, and is cleared with them. The empty
    // miss list shows that it did not count as escaped. On the second board it reaches the top row
    // and leaves, and a new piece must fill that square.
    trigger(play);
    EXPECT_EQ(countOf(PieceKind::Qiqiu), 0);
    EXPECT_TRUE(controller().QiqiuMissList.empty());
    EXPECT_EQ(controller().GameStep, 19);

    play.enter({.pieces = "2 . . . . . / 154 9 . . . . / 9 9 . . 5 . / 9 9 5 5 6 ."});
    const Ref<JewelObj> balloon = pieceAt(0, 2);
    trigger(play);
    EXPECT_FALSE(balloon);
    EXPECT_TRUE(pieceAt(0, 3));
}

TEST(AfterMove, AThiefTakesOverTheSquareThatItRobs) {
    BoardPlay play({.pieces = ". . . . . . / . . . . . . / . . . . . . / . . . . 5 . / 1 . 5 5 6 ."});
    const Ref<JewelObj> thief = pieceAt(0, 0);
    thief->jewel.Type = PieceKind::Thief;
    thief->jewel.JewelType = Colour::None;
    trigger(play);
    EXPECT_NE(thief->square(), GridPos(0, 0));
    // Five rows of six make 30 pieces, so the square that the thief left has not stayed empty.
    EXPECT_EQ(liveBoard().pieces().size(), 30);
}

TEST(AfterMove, DarknessSpreadsFromItsRimUnlessSomeWasCleared) {
    BoardPlay play(still("11 1 / # 1 / # 1 2 / # # # # 5 / # # 5 5 6"));
    const auto darken = [](GridPos pos) {
        liveBoard().jewelAt(pos)->Type = PieceKind::Bubble;
        liveBoard().jewelAt(pos)->JewelType = Colour::None;
    };
    for (int y = 2; y <= 4; ++y) darken({1, y});
    // The darkness reaches from the 11 at (0, 4) along x = 1 down to y = 2. The target is the 2
    // beside its far end, so the search follows the whole patch and not just the neighbours of the
    // square asked about.
    EXPECT_EQ(Monsters::targetOf(liveBoard(), {0, 4}), GridPos(2, 2));

    play.enter(still("1 / 11 # # # 5 / # 1 5 5 6"));
    // This darkness lies beside the coming match and is cleared by it. The 1 above the 11 would
    // still be there to spread to, so a count of 0 shows that the spreading was skipped.
    darken({1, 0});
    trigger(play);
    EXPECT_EQ(countOf(PieceKind::Bubble), 0);
}

TEST(AfterMove, AMagicBoxDrawsFromTheStateItWasHitIn) {
    BoardPlay play(still("1 2 # # # / 9 9 # # 5 / # 830_1_1_a_153:100_152:100 5 5 6"));
    trigger(play);
    // The box has one list for each of its two states, each with a single entry of weight 100, so
    // chance plays no part. The status already reads 2 afterwards, yet the pot comes from the
    // first list.
    EXPECT_EQ(countOf(PieceKind::Pot), 1);
    EXPECT_EQ(MagicBoxObj::all().first()->status, 2);
}

/*
 * Swaps colour clearers with ordinary pieces, specials, obstacles and each other, and compares the
 * squares emptied before the refill with a picture worked out from the board's colour pattern.
 * `plant` enters a new level and so comes first; `swap` then keeps `atStart` in step with the
 * move. The cleared picture has to be taken before `expectMoveEnds`, which lets the board fill
 * again. Later tests overlap clears, leave a level in the middle of one, and crowd the board with
 * random specials.
 */
#include "ClearsFixture.h"
#include "engine/base/Random.h"
#include "match/clears/ColourClears.h"

namespace {

class ColourClearing : public ClearsFixture {
protected:
    static constexpr int magic = PieceCode::Magic, six = PieceCode::Six;
    // The pattern value of (4, 4) is (4 + 8) % 5 = 2, shared by squares such as (2, 0) and (0, 1).
    // The value of (3, 4) is 1, so after the swap that square has to be named separately as the
    // place of the partner.
    inline static const GridPos from{3, 4}, to{4, 4};

    /// Where the pieces of the swapped colour, and the clearer itself, stand after the swap.
    static bool isChosen(GridPos p) { return p == from || (p.x + 2 * p.y) % 5 == (to.x + 2 * to.y) % 5; }
    static int countOf(const std::string& picture) {
        return static_cast<int>(std::count(picture.begin(), picture.end(), 'X'));
    }
};

TEST_F(ColourClearing, AColourPieceRemovesTheColourItIsSwappedWith) {
    plant({{from, magic}});
    swap(from, to);
    EXPECT_EQ(clearedBeforeRefill(), pictureOf(isChosen));
    expectMoveEnds();
}

TEST_F(ColourClearing, FromLawnItLaysLawnUnderAllThatItTakes) {
    // The lawn lies at `to`, because that is where the clearer stands once the swap is done.
    plant({{from, magic}}, to);
    swap(from, to);
    // Called for its waiting alone: it plays on until the clear is over, so the lawn can be read.
    clearedBeforeRefill();
    EXPECT_EQ(pictureOf(Strikes::isLawn), pictureOf(isChosen));
}

TEST_F(ColourClearing, ASixPieceRemovesAsManyOthersAgain) {
    plant({{from, six}});
    swap(from, to);
    const std::string cleared = clearedBeforeRefill(), chosen = pictureOf(isChosen);
    // Each square of the chosen colour must be empty. Others may be empty too, since the extra
    // pieces are not known beforehand.
    for (std::size_t i = 0; i < chosen.size(); ++i) EXPECT_TRUE(chosen[i] != 'X' || cleared[i] == 'X') << cleared;
    // The chosen picture has 18 squares, 17 pieces of the colour and the clearer. As many others
    // again and the clearer once make 2 * 17 + 1 = 35.
    EXPECT_EQ(countOf(cleared), 2 * (countOf(chosen) - 1) + 1) << cleared;
    expectMoveEnds();
}

TEST_F(ColourClearing, ASwappedSpecialHandsItsPowerToItsColourAndTheyFireInTurn) {
    constexpr int balloon = 159;
    const std::pair<int, Power> partners[] = {
        {row, Power::ROW_LIGHTING}, {column, Power::COLLUMN_LIGHTING}, {smallBomb, Power::S_BOOM}, {bomb, Power::BOOM}};
    // These squares get an ordinary piece, a locked one and a balloon, so the power is handed to
    // three different makes of piece.
    const List<GridPos> converted = {{0, 0}, {6, 7}, {8, 2}};
    for (const int clearer : {magic, six}) {
        for (const auto& [partner, power] : partners) {
            SCOPED_TRACE(fmt::format("{} onto {}", clearer, partner));
            plant({{from, clearer}, {to, partner}, {{0, 0}, plain}, {{6, 7}, locked}, {{8, 2}, balloon}});
            swap(from, to);
            // The checks must fall between the handing out of the power and the firing, when the
            // converted pieces are queued.
            game.waitUntil([] { return !controller().PowerJewelDestroyList.empty(); }, "the queue");
            EXPECT_GE(controller().PowerJewelDestroyList.size(), converted.size());
            for (GridPos square : converted) {
                EXPECT_TRUE(atStart(square)->is(PieceKind::Jewel));
                // A piece whose turn has already come may be off the board. One that still stands
                // must carry the partner's power.
                EXPECT_TRUE(!Strikes::isOnBoard(atStart(square)) || atStart(square)->jewel.JewelPower == power);
            }
            expectMoveEnds();
            for (GridPos square : converted) EXPECT_FALSE(atStart(square));
        }
    }
}

TEST_F(ColourClearing, ABalloonThatIsHandedAPowerCountsOnce) {
    constexpr int balloon = 159;
    TestLevel level = levelWith({{from, magic}, {to, row}, {{8, 2}, balloon}}, true);
    level.goals = {{codeOf(PieceKind::Qiqiu), 3}};
    enter(level);
    game.run("swap 3 4 4 4\nsettle");
    // Being converted and being cleared must add up to one count, 3 - 1 = 2. Counting both would
    // leave 1.
    EXPECT_EQ(controller().Target.first().count, 2);
}

TEST_F(ColourClearing, AColourlessObstacleRefusesTheSwap) {
    plant({{from, magic}, {to, jar}});
    const std::string board = levels::picture();
    game.run("swap 3 4 4 4\nsettle");
    EXPECT_EQ(levels::picture(), board);
}

TEST_F(ColourClearing, TwoClearersTakeTheBoardButForIronDropTargetsAndLayers) {
    // From a corner, so that the farthest ring counts. The colour piece out there must go unfired.
    const List<GridPos> spared = {{5, 0}, {6, 8}, {7, 0}};
    for (const auto& [dragged, other] : {std::pair(magic, magic), {magic, six}, {six, magic}, {six, six}}) {
        SCOPED_TRACE(fmt::format("{} onto {}", dragged, other));
        plant({{{1, 0}, dragged},
               {{0, 0}, other},
               {{8, 8}, magic},
               {{2, 2}, row},
               {spared[0], PieceCode::Iron},
               {spared[1], PieceCode::Fall},
               {spared[2], thickIce}});
        swap({1, 0}, {0, 0});
        // The shown step count has not moved yet. It drops by the end of the move, as
        // `expectMoveEnds` checks.
        EXPECT_EQ(controller().GameStepForShow, steps);
        EXPECT_EQ(clearedBeforeRefill(), pictureOf([&](GridPos p) { return !spared.contains(p); }));
        EXPECT_EQ(atStart(spared[2])->jewel.JewelLife, 2);
        // The flag would be up if the colour piece at (8, 8) had begun a clear of its own.
        EXPECT_FALSE(controller().Is_MagicOrSixPlay);
        expectMoveEnds();
    }
}

TEST_F(ColourClearing, FiveOfTheEighthColourTakeTheBoardAndAPushedSurvivorIsPutBack) {
    constexpr int eighth = PieceCode::Eighth;
    const GridPos survivor{8, 8};
    // The partner's three are cleared in the same wave, and must not start the refill either.
    plant({{{2, 4}, eighth},
           {{3, 4}, eighth},
           {{4, 5}, eighth},
           {{5, 4}, eighth},
           {{6, 4}, eighth},
           {{4, 4}, plain},
           {{4, 6}, plain},
           {{4, 7}, plain}});
    // The eighth colour drops to (4, 4) and completes a row of five, while the plain piece rises
    // to (4, 5) below two of its colour.
    swap({4, 4}, {4, 5});
    game.waitUntil([] { return controller().runningBlasts > 0; }, "the clear");
    // Set once the clear has begun, this mark keeps the piece out of it, so one piece is left to
    // show the push and the return.
    atStart(survivor)->jewel.is_NewInit = true;
    game.waitUntil([] { return controller().runningBlasts == 0; }, "its end");
    EXPECT_EQ(liveBoard().pieces(), Pieces{atStart(survivor)});
    EXPECT_EQ(Vec2(atStart(survivor)->object().localPosition()), Vec2(survivor));
    // The test set the mark by hand, so it takes it off again before the board refills.
    atStart(survivor)->jewel.is_NewInit = false;
    expectMoveEnds();
}

TEST_F(ColourClearing, OverlappingClearsHoldPlayUntilTheLastIsOver) {
    plant({{{0, 8}, magic}, {{8, 8}, six}});
    controller().colours().PDestroyType(6, atStart(0, 8), Power::None);
    controller().colours().PSixDestroy(6, atStart(8, 8), Power::None);
    // By now the first clear has taken its own piece while the second is still running. The end of
    // the first must not unlock play.
    game.wait(1.9f);
    EXPECT_FALSE(atStart(0, 8));
    EXPECT_TRUE(controller().Is_MagicOrSixPlay);
    EXPECT_TRUE(controller().NoSelect->active());

    levels::settle(game);
    // The piece is gone, as checked above, so this asks for a clear without a clearer. It must
    // leave neither the input lock nor a chosen type behind.
    controller().colours().DestroyRandomType(atStart(0, 8));
    EXPECT_FALSE(controller().NoSelect->active());
    EXPECT_TRUE(controller().MagicOrSixChooseType.empty());
}

TEST_F(ColourClearing, DragsDuringAClearChangeNothingAndLeavingMidwayLeavesNothingBehind) {
    // Dragging (3, 8) to (2, 8) would complete three, so a refusal during a clear cannot be put
    // down to a missing match.
    const List<Planted> readyMove = {{{0, 8}, 6}, {{1, 8}, 6}, {{3, 8}, 6}};
    for (const auto& [dragged, other] :
         {std::pair(magic, plain), {six, row}, {magic, six}, {bomb, bomb}, {bomb, row}}) {
        SCOPED_TRACE(fmt::format("{} onto {}", dragged, other));
        List<Planted> pieces = {{from, dragged}, {to, other}};
        pieces.addAll(readyMove);
        plant(pieces);
        swap(from, to);
        game.wait(0.4f);
        // The drag bypasses the fixture's own `swap`, so `atStart(3, 8)` still names the piece
        // that has to stay.
        levels::swap(game, {3, 8}, {2, 8});
        EXPECT_EQ(atStart(3, 8)->square(), GridPos(3, 8));
        EXPECT_FALSE(levels::takesInput());
    }
    // The last clear of the loop is still under way when this enters a new level. The three
    // seconds that follow give any leftover of it time to disturb the board.
    plant(readyMove);
    game.wait(3);
    swap({3, 8}, {2, 8});
    expectMoveEnds();
}

TEST_F(ColourClearing, ABoardCrowdedWithSpecialsAlwaysComesToRest) {
    const List<int> specials = {column, row, bomb, smallBomb, magic, six};
    const List<int> others = {30, 34, 38, 83, 22, 23, 20, 71, 154, jar, PieceCode::Eighth, PieceCode::Soda};
    // The fixed seed gives the same 25 boards in each run, so a failure can be repeated.
    rng::Stream chance(7);
    const auto anyOf = [&](const List<int>& codes) { return codes[chance.range(0, codes.size())]; };
    for (int round = 0; round < 25; ++round) {
        List<Planted> pieces = {{from, anyOf(specials)}, {to, anyOf(specials)}};
        // The coordinates of the swapped squares add up to 7 and 8, neither a multiple of 3, so
        // this loop cannot overwrite the two specials.
        for (GridPos square : allSquares)
            if ((square.x + square.y) % 3 == 0) pieces.add({square, anyOf(chance.range(0, 2) ? specials : others)});
        plant(pieces);
        SCOPED_TRACE(levels::picture());
        swap(from, to);
        // Obstacles may keep squares from filling, so a full board is not asked for.
        expectMoveEnds(false);
    }
}

}  // namespace

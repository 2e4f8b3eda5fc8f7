/*
 * Plays single moves on a quiet board and checks which pieces go, which special stays, what the
 * move costs and when input returns. A test builds a level from planted pieces, enters it, moves
 * by a flick or by taps, and then reads the board and the controller. The gap has to be read
 * before the board settles, because the refill closes it. The last two tests make no move and put
 * their squares straight to the clearing and matching functions.
 */
#include "QuietBoard.h"
#include "drive/bot/Bot.h"
#include "match/MatchClearing.h"
#include "match/Matcher.h"

using Swapping = QuietBoard;

TEST_F(Swapping, ADragThatMakesThreeClearsThemRefillsAndCostsAStep) {
    enter(levelWith(plainAt({{0, 0}, {1, 0}, {2, 1}})));
    flick({2, 1}, {2, 0});
    // Pieces are listed by the squares they started on, so the dragged one appears as (2, 1)
    // although it is matched at (2, 0).
    EXPECT_EQ(goneBeforeRefill(), (List<GridPos>{{0, 0}, {1, 0}, {2, 1}}));
    levels::settle(game);
    EXPECT_EQ(liveBoard().pieces().size(), boardSquares);
    EXPECT_EQ(controller().GameStep, 19);
    EXPECT_EQ(bot::boardFault(), "");
}

TEST_F(Swapping, TwoTapsSwapAndWinTheLevel) {
    TestLevel level = levelWith(plainAt({{0, 0}, {1, 0}, {2, 1}}));
    // The goal equals the one match of three that the swap makes, so the win needs no lucky
    // refill.
    level.goals = {{plain, 3}};
    enter(level);
    const Object& marker = *controller().Selector;

    // The squares (6, 6) and (2, 1) are not neighbours, so the second tap moves the selection
    // instead of trying a swap.
    game.tapAt(levels::screenPoint({6, 6}));
    game.tapAt(levels::screenPoint({2, 1}));
    EXPECT_TRUE(marker.activeInTree());
    EXPECT_EQ(Vec2(marker.position()), Vec2(atStart(2, 1)->object().position()));

    game.tapAt(levels::screenPoint({2, 0}));
    // The marker has to go as soon as the swap is taken, before anything settles.
    EXPECT_FALSE(marker.activeInTree());
    levels::settle(game);
    EXPECT_EQ(controller().GameState, PlayState::WIN);
}

TEST_F(Swapping, IllegalSwapsChangeNeitherBoardNorSteps) {
    TestLevel level = levelWith({{{0, 0}, plain},
                                 {{1, 0}, plain},
                                 {{2, 1}, plain},  // Across the wall.
                                 {{0, 4}, plain},
                                 {{1, 4}, plain},
                                 {{3, 5}, plain},  // Only by a diagonal.
                                 {{5, 2}, plain},
                                 {{6, 2}, plain},
                                 {{7, 3}, plain},
                                 {{7, 2}, ice},
                                 {{5, 5}, PieceCode::Magic},
                                 {{5, 6}, 152}});
    // The single row of this text is the bottom one, so its third entry walls off (2, 0) from (2,
    // 1) above it.
    level.cells = fmt::format(". . {}", CellCodes::WallUp);
    enter(level);
    const std::string before = levels::picture();

    // The first pair lines up nothing. The wall, diagonal and ice pairs would each complete three
    // of a colour if the pieces could move, so a refusal there comes from the obstacle and not
    // from a missing match. The wall and the ice are tried from both sides.
    const List<std::pair<GridPos, GridPos>> swaps = {{{4, 0}, {5, 0}}, {{2, 1}, {2, 0}}, {{2, 0}, {2, 1}},
                                                     {{3, 5}, {2, 4}}, {{7, 3}, {7, 2}}, {{7, 2}, {7, 3}},
                                                     {{5, 5}, {5, 6}}};
    for (const auto& [from, to] : swaps) {
        game.tapAt(levels::screenPoint({0, 8}));  // Takes the selection away from where the last try left it.
        flick(from, to);
        // The pause lets a piece that did start to move show up in the picture.
        game.wait(1);
        EXPECT_EQ(levels::picture(), before) << from.x << "," << from.y;
        EXPECT_TRUE(levels::takesInput());
        EXPECT_EQ(bot::boardFault(), "");
    }
}

TEST_F(Swapping, ADragWhilePiecesFallIsIgnored) {
    enter(levelWith(plainAt({{0, 0}, {1, 0}, {2, 1}})));
    flick({2, 1}, {2, 0});
    goneBeforeRefill();
    // The first move's gap is still open here, so this drag arrives in the middle of that move.
    flick({8, 8}, {7, 8});
    EXPECT_EQ(liveBoard().JewelGribScript(8, 8), atStart(8, 8));
    levels::settle(game);
    // One step for two drags shows that the second was not charged either.
    EXPECT_EQ(controller().GameStep, 19);
}

TEST_F(Swapping, EachShapeLeavesItsSpecialWhereTheMovedPieceLands) {
    // The colour stands on `others` and `from`, and the piece at `from` is dragged to the landing
    // square, where it completes the shape.
    struct Case {
        List<GridPos> others;
        GridPos from;
        Power power;
    };
    const GridPos landing{3, 3}, above{3, 4}, right{4, 3};
    // Five in a row, (1, 3) to (5, 3), leave MAGIC, and a sixth piece at (3, 2) turns that into
    // SIX. Four in a row leave COLLUMN_LIGHTING, four in a column ROW_LIGHTING. The column case
    // drags from the right because the square above is part of its column.
    const List<Case> cases = {
        {{{1, 3}, {2, 3}, {4, 3}, {5, 3}, {3, 2}}, above, Power::SIX},
        {{{1, 3}, {2, 3}, {4, 3}, {5, 3}}, above, Power::MAGIC},
        {{{1, 3}, {2, 3}, {3, 2}, {3, 1}}, above, Power::BOOM},
        {{{2, 3}, {4, 3}, {3, 2}, {3, 1}}, above, Power::BOOM},
        {{{1, 3}, {2, 3}, {4, 3}}, above, Power::COLLUMN_LIGHTING},
        {{{3, 1}, {3, 2}, {3, 4}}, right, Power::ROW_LIGHTING},
        {{{2, 3}, {2, 2}, {3, 2}, {4, 3}}, above, Power::S_BOOM},
        {{{2, 3}, {2, 2}, {3, 2}}, above, Power::S_BOOM},
    };
    // Taken by value, since the loop adds the start square to the list.
    for (Case shape : cases) {
        SCOPED_TRACE(fmt::format("power {} from {} pieces", codeOf(shape.power), shape.others.size() + 1));
        shape.others.add(shape.from);
        enter(levelWith(plainAt(shape.others)));
        flick(shape.from, landing);
        ASSERT_TRUE(liveBoard().jewelAt(landing));
        EXPECT_EQ(liveBoard().jewelAt(landing)->JewelPower, shape.power);
        // The list now includes the dragged piece, so five in a row must lose five, even though a
        // special already stands on the landing square.
        EXPECT_EQ(goneBeforeRefill().size(), shape.others.size());
        levels::settle(game);
        EXPECT_EQ(bot::boardFault(), "");
    }
}

TEST_F(Swapping, EverySpecialAndEveryPairCostsOneStepAndGivesInputBack) {
    const List<int> specials = {column, row, bomb, smallBomb, PieceCode::Magic, PieceCode::Six};
    for (int dragged : specials) {
        List<int> partners = specials;
        partners.add(3);
        for (int other : partners) {
            SCOPED_TRACE(fmt::format("codes {} and {}", dragged, other));
            // Beside the ordinary colour 3, a line or bomb special needs a real match, while Magic
            // and Six act on the swap alone.
            const bool needsMatch = other == 3 && !isAnyOf(dragged, PieceCode::Magic, PieceCode::Six);
            List<Planted> planted = {{{3, 4}, dragged}, {{4, 4}, other}};
            // The dragged special lands on (4, 4), above these two, and completes a column of
            // three.
            if (needsMatch) planted.addAll(plainAt({{4, 3}, {4, 2}}));
            enter(levelWith(planted));
            play({3, 4}, {4, 4});
            // A plain match would take three, so a larger count proves that a special fired.
            EXPECT_GT(gone().size(), 3);
            EXPECT_FALSE(atStart(3, 4));
            EXPECT_EQ(controller().GameStep, 19);
            EXPECT_EQ(controller().MoveStep, 1);
            EXPECT_EQ(liveBoard().pieces().size(), boardSquares);
            EXPECT_EQ(bot::boardFault(), "");
        }
    }
}

TEST_F(Swapping, ADropTargetSwappedToTheBottomCountsOnceAndOnlyTheMatchGoes) {
    // The swap sends the drop target to the bottom square and lifts the plain piece to (2, 1),
    // where it meets (2, 2) and (2, 3).
    TestLevel level = levelWith({{{2, 1}, PieceCode::Fall}, {{2, 0}, plain}, {{2, 2}, plain}, {{2, 3}, plain}});
    // With a goal of two, one count leaves 1. A double count would leave 0 and be noticed.
    level.goals = {{codeOf(PieceKind::Fall), 2}};
    enter(level);
    flick({2, 1}, {2, 0});
    EXPECT_EQ(goneBeforeRefill(), (List<GridPos>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    levels::settle(game);
    EXPECT_EQ(controller().Target[0].count, 1);
    EXPECT_EQ(controller().GameStep, 19);
}

TEST_F(Swapping, ALargeMatchOfTheEighthColourStrikesBeforeTheMoveCloses) {
    List<Planted> planted;
    for (GridPos square : List<GridPos>{{1, 3}, {2, 3}, {3, 2}, {3, 1}, {3, 4}})
        planted.add({square, PieceCode::Eighth});
    TestLevel level = levelWith(planted);
    // The move spends the last step, so the win depends on the strike being counted before the
    // move is closed.
    level.steps = 1;
    level.goals = {{0, 5}};
    enter(level);
    play({3, 4}, {3, 3});
    EXPECT_EQ(controller().GameState, PlayState::WIN);
}

TEST_F(Swapping, ABombOnTheMiddleSendsTheNewSpecialToANeighbourButNeverToAnAirWall) {
    TestLevel level = levelWith({{{1, 0}, bomb}, {{2, 0}, PieceCode::None}});
    level.cells = fmt::format(". . {}", CellCodes::Airwall);
    enter(level);
    // The bomb holds the middle (1, 0), so the listed neighbour (1, 1) takes the special. With the
    // bomb alone in the list the middle is kept, and the air wall at (2, 0) is not chosen.
    EXPECT_EQ(MatchClearing::GetNewPos({atStart(1, 0), atStart(1, 1)}, {1, 0}), GridPos(1, 1));
    EXPECT_EQ(MatchClearing::GetNewPos({atStart(1, 0)}, {1, 0}), GridPos(1, 0));
}

TEST_F(Swapping, ARegionIsCutByPriorityAndItsRestMatchedAgain) {
    enter(levelWith({}));
    const auto matchesOf = [](const List<GridPos>& region) {
        return Matcher::MatchingGraph(liveBoard(), region, noPos);
    };

    // A row and a column of three cross at (4, 4), which becomes the middle.
    const auto plus = matchesOf({{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}});
    ASSERT_EQ(plus.size(), 1);
    EXPECT_EQ(plus[0].power, Power::BOOM);
    EXPECT_EQ(plus[0].middlePos, GridPos(4, 4));

    // The row of four at the top is cut out first. The three squares left in the row below still
    // form a match of their own.
    const auto fourAndThree = matchesOf({{0, 8}, {1, 8}, {2, 8}, {3, 8}, {3, 7}, {4, 7}, {5, 7}});
    ASSERT_EQ(fourAndThree.size(), 2);
    EXPECT_EQ(fourAndThree[0].power, Power::COLLUMN_LIGHTING);
    EXPECT_EQ(fourAndThree[1].allPos, (List<GridPos>{{3, 7}, {4, 7}, {5, 7}}));

    // A staircase of five touching squares holds neither three in a line nor a block of four.
    EXPECT_TRUE(matchesOf({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}).empty());
    // Counted column by column these squares would follow one another, but the top of one column
    // does not touch the foot of the next.
    EXPECT_TRUE(matchesOf({{0, 7}, {0, 8}, {1, 0}}).empty());
}

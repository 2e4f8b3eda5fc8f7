/*
 * Covers the hints shown to an idle player, what happens when no move is left, and the search and
 * rating of swaps behind them. Most boards come from QuietBoard, whose base holds no match and no
 * move, so planted pieces decide the outcome. Squares are written as column and row, with rows
 * counted upwards, and atStart keeps the pieces as they stood on entry. Some tests play real
 * moves, while others call the search and the ratings directly.
 */
#include "QuietBoard.h"
#include "match/Matcher.h"
#include "match/MoveEvaluation.h"
#include "match/MoveSearch.h"
#include "match/Supporter.h"

using Hints = QuietBoard;

TEST_F(Hints, LeftAloneTheBoardWobblesTheLargeMatchUntilItIsTouched) {
    enter(levelWith({{{1, 3}, locked}, {{2, 3}, plain}, {{4, 3}, plain}, {{3, 4}, plain}}));
    const auto wobbling = [&] {
        List<GridPos> squares;
        // A piece wobbles while its is_stopTips is false. Squares come out in the order of
        // allSquares, column by column, which the expected list follows.
        for (GridPos square : allSquares)
            if (!atStart(square)->is_stopTips) squares.add(square);
        return squares;
    };
    game.wait(5.5f);
    // Moving (3, 4) down fills the gap between (2, 3) and (4, 3). The locked neighbour at (1, 3)
    // stays still, and so does the other move that the board offers in the top right corner.
    EXPECT_EQ(wobbling(), (List<GridPos>{{2, 3}, {3, 4}, {4, 3}}));
    EXPECT_TRUE(controller().fuhao->active());

    game.tapAt(levels::screenPoint({7, 1}));
    EXPECT_TRUE(wobbling().empty());
    EXPECT_FALSE(controller().fuhao->active());
}

TEST_F(Hints, TheMatchIsWobbledTowardByThePieceThatCompletesItButTwoSpecialsKeepTheirOrder) {
    // One move, seen from both sides: two specials whose swap also lines up three.
    enter(levelWith({{{1, 3}, plain}, {{2, 3}, plain}, {{3, 4}, row}}, true));
    atStart(3, 3)->jewel.JewelPower = Power::BOOM;
    // The search is repeated so that a choice that varied from run to run would show. It returns
    // true here with a move found, and the first piece must be paired with its own square.
    for (int search = 0; search < 20; ++search) {
        ASSERT_TRUE(Supporter::sp->isNoMoreMove());
        EXPECT_EQ(Supporter::sp->AvaiableObj[0]->square(), Supporter::sp->AvaiableMove[0]);
    }

    // Without the specials, the piece that moves into the line wobbles toward it.
    atStart(3, 3)->jewel.JewelPower = atStart(3, 4)->jewel.JewelPower = Power::None;
    for (int search = 0; search < 5; ++search) {
        ASSERT_TRUE(Supporter::sp->isNoMoreMove());
        EXPECT_EQ(Supporter::sp->AvaiableObj[0], atStart(3, 4));
        // DestroyList names the two waiting pieces, without the one that moves in.
        EXPECT_EQ(Supporter::sp->DestroyList.toList(), (List<GridPos>{{1, 3}, {2, 3}}));
    }
}

TEST_F(Hints, ABoardLeftWithoutAMoveIsReshuffled) {
    TestLevel level{.pieces = "5 5 0 5 / 0 1 2 3 / 2 3 0 1 / 1 2 3 0", .refill = false};
    enter(level);
    // The swap lines up three fives in the top row. With no refill, 16 - 3 = 13 pieces remain, and
    // the reshuffle must neither add nor remove any, nor cost a second move.
    play({3, 3}, {2, 3});
    EXPECT_EQ(liveBoard().pieces().size(), 13);
    EXPECT_TRUE(Supporter::sp->CheckisNoMoreMove());
    EXPECT_EQ(controller().GameStep, 19);
}

TEST_F(Hints, AnAllClearBoardLeftWithoutAMoveStartsAgain) {
    enter({.pieces = "5 5 0 5 / 0 1 2 3", .refill = false, .mode = GameMode::AllClear});
    play({3, 1}, {2, 1});
    // Clearing three would leave five of the eight pieces. Eight again means the board was laid
    // out anew, while the spent move stays spent.
    EXPECT_EQ(liveBoard().pieces().size(), 8);
    EXPECT_EQ(controller().GameStep, 19);
}

TEST_F(Hints, TheSearchFindsExactlyTheSwapsThatMatch) {
    for (int round = 0; round < 5; ++round) {
        enter({.pieces = TestLevel::randomPieces(), .weights = {25, 25, 25, 25}});
        Board& board = liveBoard();
        const List<MoveSearch::SupportPos> found = MoveSearch(board).allMoves();
        for (GridPos square : allSquares)
            for (Direction side : sides) {
                const GridPos from = square + stepOf(side);
                if (!onBoard(from)) continue;
                // Each neighbouring pair is tried twice, once with either square as the goal. The
                // swap is made on the board itself, matched around the goal square and undone by
                // the same call, so the next pair again meets the starting board.
                Matcher::SwapJewelPosition(board, atStart(square), atStart(from));
                const auto region = Matcher::GetSameTypeJewelPos(board, atStart(from)->jewel.JewelType, square, false);
                const bool matches = !Matcher::MatchingGraph(board, region, square).empty();
                Matcher::SwapJewelPosition(board, atStart(square), atStart(from));
                EXPECT_EQ(found.indexIf(
                              [&](const auto& move) { return move.m_grid0 == square && move.m_grid1 == from; }) >= 0,
                          matches);
            }
    }
}

TEST_F(Hints, SwapsAreRatedByTheWeightsAndClosedSquaresAreNotListed) {
    enter(levelWith({{{0, 0}, plain},
                     {{1, 0}, row},
                     {{3, 0}, plain},
                     {{2, 1}, plain},
                     {{4, 0}, ice},
                     {{8, 0}, ice},
                     {{0, 5}, bomb},
                     {{1, 5}, PieceCode::Six},
                     {{5, 4}, plain},
                     {{6, 4}, plain},
                     {{7, 4}, ice},
                     {{7, 5}, plain}}));
    // A new line piece, one set off, ice beside the match, and two ice in the row.
    EXPECT_EQ(MoveEvaluation::GetJewelPower(atStart(2, 0), atStart(2, 1)), 200 + 80 + 50 + 2 * 50);
    EXPECT_EQ(MoveEvaluation::GetJewelPower(atStart(0, 5), atStart(1, 5)), 1000);
    // A piece from (7, 5) would complete three at (7, 4), but ice holds that square, so no listed
    // swap may have it as its first square.
    for (const AI::SwitchOp& swap : MoveEvaluation::GetALLJewelInfo()) EXPECT_NE(swap.m_grid0, GridPos(7, 4));
    // Rating swaps must leave the board as it was, with no piece gone.
    EXPECT_TRUE(gone().empty());
}

TEST_F(Hints, GoalsAndDropTargetsAreToldApartFromOtherPieces) {
    using namespace MoveEvaluation;
    TestLevel level = levelWith({{{2, 5}, PieceCode::Fall},
                                 {{0, 0}, plain},
                                 {{1, 0}, plain},
                                 {{2, 1}, plain},
                                 {{7, 0}, ice},
                                 {{6, 0}, locked}});
    level.goals = {{plain, 3}, {codeOf(PieceKind::Ice), 1}, {codeOf(PieceKind::Fall), 1}};
    enter(level);
    EXPECT_EQ(GetPotentialValue(atStart(2, 1), atStart(2, 0)), 250);

    // Plain pieces and ice are goals. The locked piece at (6, 0) is not, nor is the ordinary
    // colour at (3, 0).
    EXPECT_TRUE(IsInClearTarget(atStart(0, 0)->jewel));
    EXPECT_TRUE(IsInClearTarget(atStart(7, 0)->jewel));
    EXPECT_FALSE(IsInClearTarget(atStart(6, 0)->jewel));
    EXPECT_FALSE(IsInClearTarget(atStart(3, 0)->jewel));

    // The falling piece stands at (2, 5). With the first flag, its column counts, even above it at
    // (2, 7). With the second, (3, 4) counts, one row below. The square beside it, (3, 5), counts
    // under neither.
    EXPECT_TRUE(IsUnderFallJewel(atStart(2, 7)->jewel, true, false));
    EXPECT_FALSE(IsUnderFallJewel(atStart(3, 4)->jewel, true, false));
    EXPECT_TRUE(IsUnderFallJewel(atStart(3, 4)->jewel, false, true));
    EXPECT_FALSE(IsUnderFallJewel(atStart(3, 5)->jewel, true, true));
}

/*
 * Fires line and bomb specials alone, in chains and in pairs, and compares the squares emptied
 * before the refill with an area given as a condition on the square. Both sides are drawn by
 * `pictureOf`, so a mismatch shows as two boards. The cleared picture is taken first and the end
 * of the move checked after it, because settling refills the board. The last two tests start
 * effects straight from the controller, without a move and so without a step to check.
 */
#include "ClearsFixture.h"
#include "match/SwapInput.h"
#include "match/clears/BombClears.h"
#include "match/clears/LineClears.h"

namespace {

class LinesAndBlasts : public ClearsFixture {
protected:
    /// Makes three in a row at (3, 4) to (5, 4), with `special` in the middle.
    void matchInCentre(int special, List<Planted> others = {}, GridPos lawnAt = noPos) {
        // The special waits one square above the gap in the row, and the swap drops it into the
        // middle at (4, 4).
        others.addAll({{{3, 4}, plain}, {{4, 5}, special}, {{5, 4}, plain}});
        plant(others, lawnAt);
        swap({4, 5}, {4, 4});
    }

    static bool inMatch(GridPos p) { return p.y == 4 && std::abs(p.x - 4) <= 1; }
    // Distance in square rings: the offset (2, -1) lies in ring 2. Rings up to 1 cover 3 by 3
    // squares and rings up to 3 cover 7 by 7.
    static int ringOf(GridPos offset) { return std::max(std::abs(offset.x), std::abs(offset.y)); }
    static std::string lawn() { return pictureOf(Strikes::isLawn); }
};

TEST_F(LinesAndBlasts, AMatchedSpecialClearsItsArea) {
    // The column is the one area that misses the ends of the match, so they are added to it.
    // Subtracting 4 gives the offset from (4, 4).
    const std::pair<int, Area> cases[] = {
        {row, [](GridPos p) { return p.y == 4; }},
        {column, [](GridPos p) { return p.x == 4 || inMatch(p); }},
        {smallBomb, [](GridPos p) { return ringOf(p - 4) <= 1; }},
        {bomb, [](GridPos p) { return ringOf(p - 4) == 1; }},  // It stays for its second blast.
    };
    for (const auto& [special, area] : cases) {
        SCOPED_TRACE(special);
        matchInCentre(special);
        EXPECT_EQ(clearedBeforeRefill(), pictureOf(area));
        expectMoveEnds();
        // Checked last because the bomb outlives its first blast and goes with the second.
        EXPECT_FALSE(atStart(4, 4));
    }
}

TEST_F(LinesAndBlasts, AJarTakesTheHitAndShieldsOnlyItsOwnSide) {
    matchInCentre(row, {{{6, 4}, jar}, {{1, 4}, PieceCode::Iron}});
    // Iron keeps its square at (1, 4) but lets the line through to (0, 4). The jar at (6, 4) is
    // taken and shields (7, 4) and (8, 4).
    EXPECT_EQ(clearedBeforeRefill(), pictureOf([](GridPos p) { return p.y == 4 && p.x <= 6 && p.x != 1; }));
    expectMoveEnds(false);
}

TEST_F(LinesAndBlasts, StruckSpecialsFireInTurn) {
    // The row strikes the column special at (7, 4), whose column reaches the small bomb at (7, 1).
    matchInCentre(row, {{{7, 4}, column}, {{7, 1}, smallBomb}});
    EXPECT_EQ(clearedBeforeRefill(),
              pictureOf([](GridPos p) { return p.y == 4 || p.x == 7 || ringOf(p - GridPos(7, 1)) <= 1; }));
    expectMoveEnds();
}

TEST_F(LinesAndBlasts, ALinePicksLawnUpAndCarriesItOnward) {
    matchInCentre(column, {}, {4, 2});
    clearedBeforeRefill();
    // The line runs outward from (4, 4), so the lawn met at (4, 2) is carried to (4, 1) and (4,
    // 0), while the squares before it stay bare.
    EXPECT_EQ(lawn(), pictureOf([](GridPos p) { return p.x == 4 && p.y <= 2; }));
}

TEST_F(LinesAndBlasts, EachPairClearsItsAreaAroundTheDraggedPieceInEitherOrder) {
    struct Case {
        int first, second;
        /// Of the offset from the dragged piece's new square.
        Area area;
    };
    // Where the centre is spared, it stays as a bomb that owes its second blast.
    const Case cases[] = {
        {row, row, [](GridPos d) { return d.x == 0 || d.y == 0; }},
        {row, column, [](GridPos d) { return d.x == 0 || d.y == 0; }},
        {smallBomb, row, [](GridPos d) { return std::abs(d.y) <= 1; }},
        {smallBomb, column, [](GridPos d) { return std::abs(d.x) <= 1; }},
        {bomb, row, [](GridPos d) { return std::abs(d.x) <= 1 || std::abs(d.y) <= 1; }},
        {bomb, column, [](GridPos d) { return std::abs(d.x) <= 1 || std::abs(d.y) <= 1; }},
        {smallBomb, smallBomb,
         [](GridPos d) { return d != GridPos(0) && d.x >= -2 && d.x <= 1 && std::abs(d.y) <= 1; }},
        {bomb, smallBomb, [](GridPos d) { return d != GridPos(0) && ringOf(d) <= 2; }},
        {bomb, bomb, [](GridPos d) { return d != GridPos(0) && std::abs(d.x) + std::abs(d.y) <= 4; }},
    };
    // The second place is on the edge, where a lane is missing.
    for (GridPos centre : {GridPos(4, 3), GridPos(8, 0)}) {
        // The dragged piece comes from the left, so small bomb pairs reach two columns to the left
        // and one to the right. At (4, 3) that is columns 2 to 5 and rows 2 to 4.
        const GridPos from = centre - GridPos(1, 0);
        for (const Case& pair : cases) {
            // Both orders are tried against the same area, since it is measured from the landing
            // square whichever special was dragged.
            for (const auto& [dragged, other] : {std::pair(pair.first, pair.second), {pair.second, pair.first}}) {
                SCOPED_TRACE(fmt::format("{} onto {} in column {}", dragged, other, centre.x));
                plant({{from, dragged}, {centre, other}});
                swap(from, centre);
                EXPECT_EQ(clearedBeforeRefill(), pictureOf([&](GridPos p) { return pair.area(p - centre); }));
                expectMoveEnds();
                // A bomb that was spared in the centre has to be gone once its second blast is
                // over.
                EXPECT_FALSE(atStart(centre));
            }
        }
    }
}

TEST_F(LinesAndBlasts, AJarBesideThePairBlocksItsWholeLane) {
    plant({{{3, 4}, smallBomb}, {{4, 4}, column}, {{5, 4}, jar}});
    swap({3, 4}, {4, 4});
    // Without the jar the pair would clear columns 3 to 5. The jar stands at the root of the third
    // lane, so nothing above or below it is taken.
    EXPECT_EQ(clearedBeforeRefill(), pictureOf([](GridPos p) { return p.x == 3 || p.x == 4 || p == GridPos(5, 4); }));
    expectMoveEnds();
}

TEST_F(LinesAndBlasts, AColourPieceInsideABombPairFiresAfterASecond) {
    plant({{{3, 4}, bomb}, {{4, 4}, bomb}, {{4, 6}, PieceCode::Magic}}, {4, 4});
    swap({3, 4}, {4, 4});
    game.waitUntil([] { return controller().runningBlasts > 0; }, "the blast");
    // At 0.9 seconds the struck colour piece has not fired, and the lawn has not reached (4, 0),
    // four squares from the centre. The next wait passes the full second.
    game.wait(0.9f);
    EXPECT_FALSE(controller().Is_MagicOrSixPlay);
    EXPECT_FALSE(Strikes::isLawn({4, 0}));
    game.wait(0.2f);
    EXPECT_TRUE(controller().Is_MagicOrSixPlay);
    EXPECT_EQ(lawn(), pictureOf([](GridPos p) { return std::abs(p.x - 4) + std::abs(p.y - 4) <= 4; }));
    expectMoveEnds();
    EXPECT_FALSE(atStart(4, 6));
}

TEST_F(LinesAndBlasts, AnEighthColourCornerBlastsSevenWideBeforeAnythingFalls) {
    constexpr int eighth = PieceCode::Eighth;
    plant({{{4, 3}, eighth}, {{4, 5}, eighth}, {{4, 6}, eighth}, {{5, 4}, eighth}, {{6, 4}, eighth}});
    // The dragged piece lands on the corner and joins (4, 5) and (4, 6) above it with (5, 4) and
    // (6, 4) on its right.
    swap({4, 3}, {4, 4});
    EXPECT_EQ(clearedBeforeRefill(), pictureOf([](GridPos p) { return ringOf(p - 4) <= 3; }));
    expectMoveEnds();
}

TEST_F(LinesAndBlasts, AnEighthColourMatchFiresThoughItsMiddleWasBlastedInTheSameWave) {
    // With the piece that drops to (4, 4), the first shape is a row of five and the second a
    // corner.
    const List<GridPos> five = {{2, 4}, {3, 4}, {5, 4}, {6, 4}}, corner = {{2, 4}, {3, 4}, {4, 3}, {4, 2}};
    for (const List<GridPos>& shape : {five, corner}) {
        // A bomb that owes its second blast goes off before the wave's matches.
        List<Planted> pieces = {{{4, 5}, PieceCode::Eighth}, {{5, 3}, bomb}};
        for (GridPos square : shape) pieces.add({square, PieceCode::Eighth});
        plant(pieces);
        // Calls the swap directly and leaves `atStart` as planted. The bomb's life is lowered only
        // afterwards, so that it owes its second blast while this swap is in progress.
        controller().input().RuleChecker(atStart(4, 5), atStart(4, 4));
        atStart(5, 3)->jewel.JewelLife = 1;
        expectMoveEnds();
        // The square lies three rings from the match's middle but four from the bomb at (5, 3), so
        // its loss shows that the match itself fired.
        EXPECT_FALSE(atStart(1, 1));
    }
}

TEST_F(LinesAndBlasts, ALineSparesAnOriginThatBelongsToAnotherEffect) {
    plant({{{4, 4}, row}});
    // The returned list names the origin although the line leaves it standing with its power, so
    // being listed does not mean being taken.
    const Pieces listed = controller().lines().PDestroyRow(4, 4, 1, false, true, false, 0, true);
    EXPECT_TRUE(listed.contains(atStart(4, 4)));
    EXPECT_EQ(clearedBeforeRefill(), pictureOf([](GridPos p) { return p.y == 4 && p.x != 4; }));
    EXPECT_EQ(atStart(4, 4)->jewel.JewelPower, Power::ROW_LIGHTING);
}

TEST_F(LinesAndBlasts, OverlappingAndEmptyBlastsEachEndOnce) {
    List<Planted> ironBox;
    for (GridPos p : allSquares)
        if (p.x >= 6 && p.y <= 2 && p != GridPos(8, 0)) ironBox.add({p, PieceCode::Iron});
    plant(ironBox);
    // Iron fills the rest of the second blast's reach and this piece is already claimed, so that
    // blast finds nothing to take.
    atStart(8, 0)->jewel.is_DestroyAnim = true;
    controller().bombs().PBoom_Five(1, 7);
    controller().bombs().PBoom_Five(8, 0);
    // The first blast covers five by five around (1, 7), cut off by the board's edge. The claimed
    // piece at (8, 0) counts as gone in the picture.
    EXPECT_EQ(clearedBeforeRefill(), pictureOf([](GridPos p) { return (p.x <= 3 && p.y >= 5) || p == GridPos(8, 0); }));
    levels::settle(game);
    // The counter must come back to zero even though one blast was empty. An end missed or
    // reported twice would leave it off.
    EXPECT_EQ(controller().runningBlasts, 0);
}

}  // namespace

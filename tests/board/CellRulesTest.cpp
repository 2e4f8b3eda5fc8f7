/*
 * Checks, without a running game, how cell codes turn into sides, directions and layers, how far a
 * plate reaches, and which piece a hat draws for a given roll.
 */
#include "board/cells/CellRules.h"

#include <gmock/gmock.h>

#include "board/MultiCell.h"
#include "board/cells/Hats.h"
#include "board/level/LevelFile.h"
#include "support/TestLevel.h"

namespace {

ChildMap boardOf(const TestLevel& level) {
    return LevelFile::read(Bundle(level.texts()), level.name).first();
}

}  // namespace

TEST(CellRules, CodesGiveDirectionsAndLayers) {
    const auto cell = [](TxtCellObj entry) { return CellRules::SetCell(entry, {0, 0}); };
    EXPECT_EQ(cell({4}).wallSide(), Direction::Left);
    EXPECT_EQ(cell({14}).beltDirection(), Direction::Right);
    EXPECT_EQ(cell({23}).trackDirection(), Direction::Down);
    EXPECT_EQ(cell({8}).CellType, 3);
    EXPECT_EQ(cell({12, 1, 9}).CellType, 2);
    // A 9 as third number gives layers beside 12 but not beside 1, and an 18 is not accepted
    // beside 12; such entries fall back to a plain cell.
    for (TxtCellObj plain : {TxtCellObj{12, 1, 18}, TxtCellObj{1, 0, 9}, TxtCellObj{77}})
        EXPECT_EQ(cell(plain).Type, CellKind::Normal);
}

TEST(CellRules, APlateEndsWhereItsNumbersStopRising) {
    const ChildMap board = boardOf({.cells = "12_1 12_2 12_1 / 12_2 12_3 12_2"});
    // From the 1 at the top left the numbers rise to 2 and 3; the next column falls back to 1 and
    // 2, so the plate is 2 by 2.
    EXPECT_THAT(GetSameTypePosList(board.CellMap, {0, 1}, CellCodes::Plate),
                testing::UnorderedElementsAre(GridPos(0, 1), GridPos(1, 1), GridPos(0, 0), GridPos(1, 0)));
    // A search has to begin at a 1; this square holds a 2.
    EXPECT_TRUE(GetSameTypePosList(board.CellMap, {1, 1}, CellCodes::Plate).empty());
}

TEST(CellRules, TheHatDrawGivesItsUpperBoundaryToTheSecondOption) {
    const ChildMap board = boardOf({.pieces = ". .", .hats = "1_5+30_2+20_9+50 2_5+1_2+1_9+0_3+8"});
    const std::pair<int, int> codeOfRoll[] = {{29, 5}, {30, 2}, {50, 2}, {51, 9}, {100, 5}};
    for (auto [roll, code] : codeOfRoll) EXPECT_EQ(Hats::drawOption(board.maoziinfo(0, 0), roll), code) << roll;
    // A fourth option lends its weight to the third.
    EXPECT_EQ(Hats::drawOption(board.maoziinfo(1, 0), 9), 9);
}

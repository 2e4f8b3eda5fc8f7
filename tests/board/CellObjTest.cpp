/*
 * Strips the layers of live cells, by direct calls and by a real match, and checks the goals,
 * plates and sprites that follow. It also covers a wall that refuses a swap and the plates of a
 * bar level. Goal counts run downward and carry over from step to step within a test, so the order
 * of the calls matters.
 */
#include "board/cells/CellObj.h"

#include <gtest/gtest.h>

#include "board/MultiCell.h"
#include "board/cells/CellRules.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameController.h"
#include "support/BoardPlay.h"

namespace {

CellObj& cell(int x, int y = 0) {
    return *liveBoard().GribCellObj(x, y);
}

}  // namespace

TEST(CellLayers, CountOnceWhenTheLastGoesAndFreeTheirPlate) {
    BoardPlay play({.pieces = TestLevel::randomPieces(5, 5),
                    .cells = "12_1_8 12_2_10 18 9",
                    .goals = {{GoalKind::IceFloor, 9}, {GoalKind::Panzi, 1}, {GoalKind::JamFloor, 9}}});
    const List<Goal>& goals = controller().Target;
    // Cell 0 starts with three layers: two calls leave the goal at 9, the third takes the last
    // layer and makes it 8, and the fourth finds nothing to count.
    for (int expected : {9, 9, 8, 8}) {
        cell(0).SetSprite();
        EXPECT_EQ(goals[0].count, expected);
    }
    // The plate also covers cell 1, which still has a layer, so it is not free yet.
    EXPECT_EQ(goals[1].count, 1);
    cell(1).SetSprite();
    EXPECT_EQ(goals[1].count, 0);
    EXPECT_TRUE(liveBoard().PanziList.empty());

    cell(2).SetSprite();
    cell(2).SetJamSprite();
    EXPECT_EQ(cell(2).cell.CellType, 1);
    EXPECT_EQ(cell(2).Cell_Up->sprite.name(), "Jam1") << "a last layer looks thinner";
    CellRules::InsJamCell({3, 3}, CellCodes::Jam1);
    cell(3, 3).SetJamSprite();
    EXPECT_EQ(cell(3, 3).cell.Type, CellKind::Jam) << "fresh jam is safe for one pass";

    cell(2).JamAllCash(0.1f);
    cell(3).SoapAllCash(0.1f);
    play.game.wait(3);
    EXPECT_EQ(cell(2).cell.Type, CellKind::Normal);
    EXPECT_EQ(cell(3).cell.Type, CellKind::Normal);
    // Cells 0 and 1 each counted once, 9 - 2 = 7; the two layers of cell 3 went without counting.
    EXPECT_EQ(goals[0].count, 7) << "the closing sweep counts nothing";
    EXPECT_EQ(goals[2].count, 9);
}

TEST(CellWalls, RefuseASwapAndFlash) {
    BoardPlay play({.pieces = ". . . . / . . . . / . . . . / 5 5 6 5", .cells = ". . 5 ."});
    play.drag({3, 0}, {2, 0});
    EXPECT_TRUE(cell(2).find("Link(Clone)"));
    play.game.wait(1.2f);
    EXPECT_FALSE(cell(2).find("Link(Clone)"));
    EXPECT_TRUE(cell(2).r_link->active());
    // Without the wall this swap would line up three 5s, so the untouched step count is the wall's
    // doing.
    EXPECT_EQ(controller().GameStep, 20);
}

TEST(CellLayers, AMatchPeelsEachCellUnderItOnce) {
    BoardPlay play({.pieces = "5 5 6 5 # 0 0 1 0",
                    .cells = "8 12_1_10 12_2_10",
                    .goals = {{GoalKind::IceFloor, 3}, {GoalKind::Panzi, 1}},
                    .refill = false});
    play.move({3, 0}, {2, 0});
    EXPECT_EQ(cell(0).cell.CellType, 2);
    // Cells 1 and 2 lose their last layer, 3 - 2 = 1; cell 0 only drops from three layers to two.
    EXPECT_EQ(controller().Target[0].count, 1);
    EXPECT_EQ(controller().Target[1].count, 0);
    EXPECT_TRUE(liveBoard().PanziList.empty());

    cell(0).runAnim();
    play.game.wait(0.4f);
    EXPECT_EQ(cell(0).get<SpriteRenderer>()->sprite.name(), "IceCell2");
}

TEST(Plates, ABarLevelShowsThePlatesOfItsGoal) {
    Driver game;
    game.run("level bar 1");
    ASSERT_FALSE(liveBoard().PanziList.empty());
    for (const Ref<PanziObj>& plate : liveBoard().PanziList) {
        EXPECT_TRUE(plate->get<SpriteRenderer>()->sprite);
        EXPECT_GT(plate->object().localScale().x, 0);
    }
}

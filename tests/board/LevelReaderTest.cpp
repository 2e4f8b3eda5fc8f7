/*
 * Reads small text levels through LevelReader::MapReader and checks what it leaves in the
 * controller, the live board and the long-map store. The fixture puts the needed components on one
 * bare object, and load() installs a level before reading it by name. No test here advances the
 * game, so the values checked are those the reader itself set.
 */
#include "board/level/LevelReader.h"

#include <gmock/gmock.h>

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"
#include "support/TestLevel.h"

namespace {

class LevelReaderTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<Object> host = Object::create("Game");
        host->add<GameController>();
        host->add<GribManager>();
        host->add<JewelSpawner>();
        host->add<EffectSpawner>()->Step = host->add<Text>();
    }

    static void load(const TestLevel& level) {
        level.install();
        LevelReader::MapReader(level.name);
    }

    static TestLevel named(const std::string& name, const std::string& pieces = "0 0 1 0") {
        return {.name = name, .pieces = pieces};
    }
};

}  // namespace

TEST_F(LevelReaderTest, AFinishedGuideIsSkippedExceptOnTheKeyLesson) {
    // Both guides are marked finished, yet "44" must still end with a limitStep of 1, while "3"
    // stays at 0. The panel kind has to be set either way.
    for (const std::string name : {"3", "44"}) {
        prefs::setInt("GUIDEMAP" + name, 1);
        load({.name = name, .pieces = "0 1", .goals = {{94, 1}, {96, 1}}, .guided = {{0, 0}, {1, 0}}});
        EXPECT_EQ(controller().limitStep, name == "44" ? 1 : 0);
        EXPECT_EQ(controller().PanZiType, GoalKind::Panzi);
    }
}

TEST_F(LevelReaderTest, BoardsInSequenceStartWithTheLastInView) {
    load({.pieces = "0", .boards = {named("b"), named("c")}});
    // Three boards lie 11 apart, so the first is shifted two places left, the second one, and the
    // last sits at the origin.
    EXPECT_EQ(liveBoard().offset, Vec2(-22, 0));
    ASSERT_EQ(controller().ChildMapList.size(), 2);
    EXPECT_EQ(controller().ChildMapList[0]->offset, Vec2(-11, 0));
    EXPECT_EQ(controller().ChildMapList[1]->offset, Vec2(0, 0));
}

TEST_F(LevelReaderTest, AJigsawSetLiesAroundItsFirstBoard) {
    load({.pieces = "0",
          .boards = {named("b"), named("stray")},
          .jigsawSet = {"0", "test", "0", "b", "0", "0", "0", "0", "0"}});
    // The nine names are read as three rows from the top. "test" has index 1, which is column 1 of
    // the top row, so y is 2. "b" has index 3, column 0 of the middle row, one step left and one
    // down, hence (-11, -11).
    EXPECT_EQ(controller().MapLocation, GridPos(1, 2));
    EXPECT_EQ(controller().ChildMapList[1], liveBoardRecord());
    EXPECT_EQ(liveBoard().offset, Vec2(0, 0));
    EXPECT_EQ(controller().ChildMapList[3]->offset, Vec2(-11, -11));
    EXPECT_TRUE(controller().ChildMapList[3]->info.empty());
}

TEST_F(LevelReaderTest, SegmentsOfALongBoardAreStoredDownward) {
    load({.pieces = "0", .cells = "9", .boards = {named("b", "51 -"), named("c", "99")}, .isLong = true});
    const LongMap& store = GribManager::cell->longMap;
    // Three segments of nine rows make 27. The board in play takes the top nine, from row 18, "b"
    // starts at row 9 and "c" at row 0.
    EXPECT_EQ(std::pair(store.curlongMapRow, store.longMapMaxRow), std::pair(18, 27));
    EXPECT_EQ(std::pair(controller().LongMapCount, controller().ChildMapCount), std::pair(2, 0));
    EXPECT_EQ(store.longMapCellData(0, 18).cell.CellType, 2);
    // The board in play stores its cell here but not its piece.
    EXPECT_FALSE(store.longMapJewelData(0, 18));
    EXPECT_EQ(store.longMapJewelData(0, 9).value().jewel.JewelPower, Power::MAGIC);
    EXPECT_FALSE(store.longMapJewelData(1, 9));
    EXPECT_EQ(store.longMapJewelData(0, 0).value().txtId, 99);
}

/*
 * Tests the two ways to browse levels, the turning ring and the paged overview, with real drags
 * and taps. The helpers read the live scene: which nodes the ring holds, where they stand on the
 * screen and which page lies in the middle. The ring keeps only a window of nodes around its
 * current index, so a node's place in MapList is not its level, and tests work out the index from
 * the first node's level.
 */
#include "LevelMapFixture.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Text.h"
#include "levelmap/LevelOverview.h"
#include "levelmap/Map.h"
#include "levelmap/MapAnimCtrl.h"

class BrowserTest : public LevelMapFixture {
protected:
    static MapAnimCtrl& ring() { return *MapAnimCtrl::mapAnim; }
    // Takes an index into MapList, not a level, and gives the screen point that drags and taps
    // need.
    static Vec2 pointOfNode(int index) { return pointer::toScreen(Vec2(ring().MapList[index]->object().position())); }

    static int nodesOnRing() {
        int nodes = 0;
        for (const Ref<Object>& child : ring().Ring->children()) nodes += child->get<Map>() ? 1 : 0;
        return nodes;
    }

    /// A turn of the ring holds 90 levels, and its second half mirrors the first.
    static void expectNodesInPlace() {
        for (const Ref<Map>& node : ring().MapList) {
            // Level 1 has place 0 and level 91 place 90; level 92 starts the next turn at place 1.
            // Only places 0 to 45 have a marker of their own. Level 60, at place 59, uses marker
            // 90 - 59 = 31 with x negated.
            const int level = node->map->Level, place = level <= 91 ? level - 1 : level - 91;
            Vec2 spot(ring().Ring_back->child(place <= 45 ? place : 90 - place)->localPosition());
            if (place > 45) spot.x = -spot.x;
            ASSERT_NEAR(glm::distance(Vec2(node->object().localPosition()), spot), 0, 0.01) << "level " << level;
        }
    }

    /// Drags until the ring has surely reached one end, and checks its window in every frame.
    void turnRing(Vec2 from, Vec2 to) {
        for (int i = 0; i < 24; ++i) {
            game.drag(from, to);
            for (int frame = 0; frame < 20; ++frame) {
                game.step();
                ASSERT_LE(nodesOnRing(), 15);
                // The window starts seven levels before the current index but never below level 1:
                // index 13 gives 6, index 3 gives 1. A failed ASSERT leaves only this helper, not
                // the test that called it.
                ASSERT_EQ(ring().MapList.first()->map->Level, std::max(1, ring().MapIndex - 7));
            }
            expectNodesInPlace();
        }
    }

    /// The first level of the page in view.
    static std::string shownPage() {
        // A page counts as in view only when it stands close to the middle, so the result is
        // "none" while the pages are between two stops.
        for (const Ref<Object>& page : inScene<LevelOverview>().MapInformationContent->children())
            if (std::abs(page->position().x) < 0.3f) return page->at<Text>("gezi/Cell1/Text")->text;
        return "none";
    }

    // A positive distance turns to an earlier page, a negative one to a later page. The wait lets
    // the page settle before shownPage looks for it.
    void swipe(float distance) {
        game.drag({540, 1000}, {540 + distance, 1000});
        game.wait(1);
    }
};

TEST_F(BrowserTest, TheRingHoldsAtMostFifteenNodesFromEndToEnd) {
    enterAt(13);
    tap("OpenRing");
    turnRing({1000, 400}, {100, 400});
    EXPECT_EQ(ring().MapList.last()->map->Level, 104);
    EXPECT_NEAR(pointOfNode(ring().MapList.size() - 1).x, 540, 2);
    turnRing({100, 400}, {1000, 400});
    EXPECT_EQ(ring().MapList.size(), 15);
    EXPECT_NEAR(pointOfNode(0).x, 540, 2);
}

TEST_F(BrowserTest, OnlyATapOnAReachedNodeOpensItsLevel) {
    enterAt(13);
    tap("OpenRing");
    // The drag begins on a reached node and moves only 60 pixels, yet it must count as a drag and
    // open nothing.
    game.drag(pointOfNode(1), pointOfNode(1) - Vec2(60, 0), 1);
    game.wait(2);
    EXPECT_FALSE(popUpIsOpen());

    while (ring().MapIndex < 13) game.run("drag 600 400 520 400\n tap 540 400");
    // If the window starts at level 6, level 13 has index 13 - 6 = 7. The next index is level 14,
    // not yet reached; the one before is level 12.
    const int current = 13 - ring().MapList.first()->map->Level;
    game.tapAt(pointOfNode(current + 1));
    EXPECT_FALSE(popUpIsOpen());
    game.tapAt(pointOfNode(current - 1));
    game.wait(1);
    EXPECT_EQ(game.text("type03/top"), "第 12 关");
    tap("Play/Play");
    waitForLevel();
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 12);
}

TEST_F(BrowserTest, TheOverviewOpensOnTheCurrentPageAndTurnsToBothEnds) {
    enterAt(23);
    tap("OpenOverview");
    EXPECT_EQ(shownPage(), "22");
    swipe(40);
    EXPECT_EQ(shownPage(), "22");
    // Pages hold seven levels, so level 23 lies on page 3, which starts at 22. The swipes show 15,
    // 8 and 1, and the last two stay at 1.
    for (int page = 2; page >= -2; --page) {
        swipe(300);
        EXPECT_EQ(shownPage(), std::to_string(std::max(page, 0) * 7 + 1));
    }
    for (int page = 1; page <= 16; ++page) {
        swipe(-300);
        EXPECT_EQ(shownPage(), std::to_string(std::min(page, 14) * 7 + 1));
    }
    // One swipe back from 99 gives 92 at once, so the swipes beyond the end were not stored up.
    swipe(300);
    EXPECT_EQ(shownPage(), "92");

    // The page is chosen anew at each opening. Unlocked level 105, one past the last level, still
    // opens on the last page.
    for (const auto& [level, first] : {std::pair(23, "22"), {4, "1"}, {105, "99"}}) {
        tap("MapInformation//Close");
        player.Unlocklevel = level;
        tap("OpenOverview");
        EXPECT_EQ(shownPage(), first);
    }
}

TEST_F(BrowserTest, AnOverviewCellOfAnUnknownKindKeepsItsLook) {
    enterAt(23);
    tap("OpenOverview");
    const LevelOverview& overview = inScene<LevelOverview>();
    Object& page = *overview.MapInformationContent->child(0);
    Plat& hard = *DataLoader::MyData[14];
    Plat& unknown = *DataLoader::MyData[21];
    const int hardKind = std::exchange(hard.MapInformationType, Plat::hardLevel);
    const int unknownKind = std::exchange(unknown.MapInformationType, 5);

    // One page object is filled twice. Page 2 starts with level 15, made hard here, and page 3
    // with level 22, given kind 5. The first cell must take the new number but keep the hard look.
    // The table rows are shared, so their kinds are put back at the end.
    overview.fillPage(page, 2);
    overview.fillPage(page, 3);
    const Object& cell = *page.at("gezi")->child(0);
    EXPECT_EQ(cell.at<Text>("Text")->text, "22");
    EXPECT_TRUE(cell.at("zisekuai")->active() && cell.at("gaonandu")->active());
    EXPECT_FALSE(cell.at("touming")->active());
    EXPECT_EQ(cell.at<Text>("Text")->color, overview.baise);
    hard.MapInformationType = hardKind;
    unknown.MapInformationType = unknownKind;
}

TEST_F(BrowserTest, TheRingAndTheOverviewCoverTheAchievementsButton) {
    enterAt(23);
    for (const auto& [open, close] :
         {std::pair("OpenRing", "RingView/Close"), {"OpenOverview", "MapInformation//Close"}}) {
        tap(open);
        game.wait(1);
        // A tap on a covered button throws, which is how the test learns that the browser lies
        // over it.
        EXPECT_THROW(game.tap("Top/ChengJiu"), Error) << open;
        tap(close);
        game.wait(1);
    }
}

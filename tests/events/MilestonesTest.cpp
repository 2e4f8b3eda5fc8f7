/*
 * Checks the milestone track: the arithmetic of its tip and page, the claims that pay each
 * milestone once, and the track as shown after a win, on the replay page and in the pop-up at
 * home. Claims are kept in the player as a list of milestone numbers, and that list decides
 * whether a win pays. The screen tests set Unlocklevel before the track is opened, since the track
 * is laid out around that level, and compare rewards with counts read before the payment.
 */
#include <gmock/gmock.h>

#include "boosters/BoosterFixture.h"
#include "core/player/PLayerInfo.h"
#include "core/tables/GameTables.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "events/milestones/LandMarkPlay.h"
#include "events/milestones/MilestonePanel.h"
#include "events/milestones/Milestones.h"
#include "home/HomeFixture.h"
#include "play/PlayFixture.h"
#include "play/Timer.h"

namespace {

/// Wins main level `number` in one move with the player at `unlocked`.
class MilestoneWin : public PlayFixture {
protected:
    // Sets the level after the board is entered, so that the win is credited to `number` and not
    // to the test board. MyData counts from 0, hence the - 1. With `number` equal to `unlocked`
    // this is a first win; with a lower number it is a replay.
    void win(int number, int unlocked) {
        enter(twoMoves({{0, 3}}, 3));
        PLayerInfo::MapPlayer = DataLoader::MyData[number - 1];
        player.Unlocklevel = unlocked;
        game.run("swap 0 0 1 0\nuntil PopUpUI/Win");
    }
};

}  // namespace

TEST(Milestones, TheCoinTipFindsTheFirstCoinRowFromItsLowerBound) {
    DataLoader::loadWithoutScene();
    struct Case {
        int lowest, unlocked;
        int levelsToGo;
        const char* coins;
        bool onLevelJustWon;
    };
    // Milestones stand on every tenth level; those of levels 20 and 40 pay boosters only.
    for (const Case each : {Case{47, 47, 4, "300", false}, Case{20, 21, 10, "200", false}, Case{30, 31, 0, "200", true},
                            Case{31, 31, 20, "300", false}}) {
        // The distance includes both the current level and the milestone's. From 47 to 50 that is
        // 50 - 47 + 1 = 4. From 21, level 20 pays no coins, so 30 is next: 30 - 21 + 1 = 10. From
        // 31, level 40 is passed over for 50, which gives 20. When the lower bound is the level
        // just won and it pays coins, as with 30, the distance is 0 and canGetLCBGold is set.
        Milestones::CoinTip tip;
        tip.scan(each.lowest, each.unlocked);
        EXPECT_FALSE(tip.NoLCBGold);
        EXPECT_EQ(tip.LCBlevel, each.levelsToGo) << each.lowest;
        EXPECT_EQ(tip.LCBGlodNum, each.coins) << each.lowest;
        EXPECT_EQ(tip.canGetLCBGold, each.onLevelJustWon) << each.lowest;
    }
    // Filled with values no scan would give here, to show that a scan past the last coin row sets
    // NoLCBGold and leaves the coin text as it was.
    Milestones::CoinTip beyond{.LCBlevel = 7, .LCBGlodNum = "9"};
    beyond.scan(101, 101);
    EXPECT_TRUE(beyond.NoLCBGold);
    EXPECT_EQ(beyond.LCBGlodNum, "9");
}

TEST(Milestones, TheAfterWinPageKeepsTheArrowAwayFromItsEnds) {
    struct Case {
        int local, levels, first, last;
    };
    // Away from the end a page spans nine levels, as 6 to 14 does around level 8. Near the end it
    // is cut off at the last level and is shorter: level 103 of 104 gets 98 to 104, and level 100
    // of 100 gets 95 to 100.
    for (const Case each : {Case{8, 104, 6, 14}, Case{15, 104, 10, 18}, Case{11, 104, 8, 16}, Case{103, 104, 98, 104},
                            Case{99, 100, 93, 100}, Case{100, 100, 95, 100}})
        EXPECT_EQ(LandMarkPlay::pageAround(each.local, each.levels), std::pair(each.first, each.last)) << each.local;
}

TEST(Milestones, AClaimIsListedOnceAndPaysOnce) {
    DataLoader::loadWithoutScene();
    Player& player = DataLoader::player;
    // Rows count from 0 and milestone numbers from 1, so rows 1 and 3 are milestones 2 and 4.
    const ZhuXianJinDuConfig& second = GameTables::MyZhuXianJinDuData[1];
    const ZhuXianJinDuConfig& fourth = GameTables::MyZhuXianJinDuData[3];
    const int bombs = player.LihgtBoom, magic = player.Magic;
    EXPECT_TRUE(Milestones::claim(second));
    EXPECT_TRUE(Milestones::claim(fourth));
    // The repeat comes after another claim, so the whole list has to be searched, not just its
    // last entry.
    EXPECT_FALSE(Milestones::claim(second));
    EXPECT_EQ(player.ZhuXianJiangLi_Info, "2_4");
    EXPECT_EQ(player.LihgtBoom, bombs + 1);
    EXPECT_EQ(player.Magic, magic + 1);
    EXPECT_EQ(PlayerUtils::Load().ZhuXianJiangLi_Info, "2_4");
    // Numbers are compared whole: the 2 inside "12" does not make milestone 2 claimed.
    EXPECT_FALSE(Milestones::isClaimed("12_3", 2));
}

TEST_F(MilestoneWin, AFirstWinOfAMilestonePaysItAsTheTrackReachesItAndAReplayPaysNothing) {
    win(20, 20);
    // Read with the win pop-up just up, before the track has reached the milestone and paid it.
    const int bombs = player.LihgtBoom;
    game.run("wait 2.2\nexpect AfterWin//LiChengBei//20\nexpect JiangLiContent/2\nexpect AfterWin/Back");
    // Saved before the pop-up shows, so that closing the game now loses nothing.
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.ZhuXianJiangLi_Info, "2");
    EXPECT_EQ(saved.LihgtBoom, bombs + 1);
    EXPECT_FALSE(game.isShown("Rewards/getProp"));
    // The strip goes with the track, and the dimmer stays under the reward.
    game.run("wait 3.3\nexpect getProp/Panel/Title/Text = 里程碑奖励\nexpect not AfterWin/Back\nexpect AfterWin/Dim");
    // Milestone 2 pays a single item, so the reward's first page has one entry.
    EXPECT_EQ(game.find("getProp//Pages")->child(0)->childCount(), 1);
    game.run("tap getProp//Take\nwait 0.2\nexpect not AfterWin/Dim");
    EXPECT_EQ(PlayerUtils::Load().LihgtBoom, bombs + 1);

    // A replay of 15 with the player at 21. The track still shows the marker of milestone 2,
    // already claimed, and must neither pay it again nor leave the dimmer up.
    win(15, 21);
    game.run("wait 2.2\nexpect JiangLiContent/2\nwait 3.5\nexpect not Rewards/getProp\nexpect not AfterWin/Dim");
    EXPECT_EQ(PlayerUtils::Load().LihgtBoom, bombs + 1);
    EXPECT_EQ(prefs::getString(SaveKeys::ZHUXIANJIANGLI_DATA), "2");
}

using MilestonesOnTheReplayPage = BoosterFixture;

// The track and the head-up row share one part of the screen, so one is hidden while the other
// shows. The test follows that exchange through the replay page, the booster shop opened over it,
// and the closing of the track.
TEST_F(MilestonesOnTheReplayPage, TheTrackTakesThePlaceOfTheHeadUpRowAndFollowsItsPageUntilItCloses) {
    enter(fullBoard());
    player.Unlocklevel = 30;
    runOutOfSteps();
    game.run("tap outofmove/Close\nuntil RePlay/Restart\nwait 0.5\nexpect Milestones//LiChengBei//30");
    // On a tall screen the row stands lower than the track, which would cover only its top.
    for (const char* covered : {"Change/SceneItem1", "Change/Perch", "fuhao"}) EXPECT_FALSE(game.isShown(covered));
    EXPECT_FALSE(controller().NPC->active());
    // It gives way to the booster shop, and comes back with the page.
    game.run("tap Pop/Boom&HV/Add\nwait 1\nexpect not Milestones//LiChengBei\ntap DaoJuBuyPanel//Close\nwait 1");
    EXPECT_TRUE(game.isShown("Milestones//LiChengBei//30"));
    // Closed by a direct call, so that what comes back is due to the track alone and not to the
    // page closing.
    Timer::timer->milestones().LiChengBeiClose();
    for (const char* covered : {"Change/SceneItem1", "Change/Perch"}) EXPECT_TRUE(game.isShown(covered));
    EXPECT_TRUE(controller().NPC->active());
}

// Level 7 is below 10, the first level with a track. The long wait covers the time in which the
// tip would have appeared.
TEST_F(MilestoneWin, BelowTheGateThereIsNoTrackAndNoTip) {
    win(7, 7);
    game.run("wait 2.5\nexpect not AfterWin//LiChengBei\nwait 3.5\nexpect not AfterWin/Tip");
    EXPECT_EQ(player.ZhuXianJiangLi_Info, "");
}

class MilestonePanelAtHome : public HomeFixture {};

TEST_F(MilestonePanelAtHome, ShowsTheLevelsAroundThePlayerAndTheCoinsAhead) {
    player.Unlocklevel = 47;
    enter();
    // Two full openings come before the one that is checked, so that a track left behind by an
    // earlier opening would show up in the child count.
    for (int opening = 0; opening < 2; ++opening) game.run("tap map\nwait 1\ntap PopUpUI/Back/Close\nwait 1");
    game.run("tap map\nwait 1");
    const Ref<Object> points = game.find("Milestones//PointContent");
    ASSERT_EQ(game.find("Milestones//Content")->childCount(), 1);
    List<std::string> labels;
    // Takes only the active points that carry a label, as the others are not levels the player can
    // read.
    for (const Ref<Object>& point : points->children())
        if (point->active() && point->find("Text")) labels.add(point->name);
    EXPECT_EQ(labels.first(), "35");
    EXPECT_EQ(labels.last(), "58");
    EXPECT_EQ(labels.size(), 24);
    const Ref<Object> girl = game.find("Milestones//Girl");
    // The figure stands on the last level won, 46, and not on 47, which is still to be played.
    EXPECT_NEAR(girl->position().x, points->at("46")->position().x, 1);
    const Ref<Object> markers = game.find("Milestones//JiangLiContent");
    ASSERT_EQ(markers->childCount(), 1);  // Milestone 5, on level 50: 40 is behind and 60 beyond the points.
    EXPECT_EQ(markers->child(0)->name, "5");
    // Level 50 is the next to pay coins, and 50 - 47 + 1 = 4 levels remain, the current one
    // included.
    EXPECT_EQ(game.text("LiChengBei/Tip/level"), "4");
    EXPECT_EQ(game.text("LiChengBei/Tip/jinbi"), "300");
}

TEST_F(MilestonePanelAtHome, DraggingTheTrackRecyclesAPointFromOneEndToTheOther) {
    player.Unlocklevel = 47;
    enter();
    game.run("tap map\nwait 1");
    const Ref<Object> points = game.find("Milestones//PointContent");
    // Drags 400 units to the left. Point 35 leaves at that end and 59 appears at the other, and
    // the track goes on far enough to bring level 60 and its marker.
    game.run("drag 700 1660 300 1660 0.5\nwait 1");
    EXPECT_FALSE(points->find("35"));
    EXPECT_TRUE(points->find("59"));
    EXPECT_TRUE(game.find("Milestones//JiangLiContent/6")) << "the marker of level 60 comes with its point";
}

TEST_F(MilestonePanelAtHome, AtRestItsWindowCutsNoPointAndShowsNoneBeyondTheMainLine) {
    // The first level that opens the pop-up, the middle, and the last level, where the track is held against its end.
    for (const int level : {10, 47, Milestones::levelCount()}) {
        player.Unlocklevel = level;
        enter();
        game.run("tap map\nwait 1");
        const Rect window = worldRect(game.find("LiChengBei/Mask"));
        int shown = 0;
        for (const Ref<Object>& point : game.find("Milestones//PointContent")->children()) {
            if (!point->active() || !point->find("Text")) continue;
            const Rect place = worldRect(point);
            // Points wholly outside the window may exist, ready for a drag, and are passed over.
            // One that overlaps it must lie entirely inside, so a point cut by the edge fails the
            // next check.
            if (!place.overlaps(window)) continue;
            ++shown;
            EXPECT_TRUE(window.contains(place.min) && window.contains(place.max)) << level << ": " << point->name;
            // A name that is not a number fails here as well, since the parse must give a value
            // between 1 and the last level.
            EXPECT_THAT(tryParseInt(point->name),
                        testing::Optional(testing::AllOf(testing::Ge(1), testing::Le(Milestones::levelCount()))));
        }
        // Eight points fill the window at each of the three levels, so being held against an end
        // leaves no gap.
        EXPECT_EQ(shown, 8) << level;
        game.run("tap PopUpUI/Back/Close\nwait 1");
    }
}

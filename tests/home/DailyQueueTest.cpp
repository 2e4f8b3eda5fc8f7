/*
 * Checks when the home screen's daily queue may show its next step and when an activity counts as
 * finished. The tests steer the queue through saved counters and global flags, then let frames
 * pass or call OnUpdate themselves. A step has to wait for its launch count, for other panels to
 * go and for the click delay to run out.
 */
#include "daily/comeback/ComebackPanel.h"
#include "engine/storage/Prefs.h"
#include "home/DailyQueue.h"
#include "home/HomeFixture.h"
#include "home/guides/MapGuideCtrl.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/themerooms/ThemeRoomRecords.h"

using DailyQueueTest = HomeFixture;

TEST_F(DailyQueueTest, AStepWaitsForItsLaunchAndAQuietScreen) {
    enter();
    home().dailyQueue().tanchuxianshi = home().dailyQueue().tanchuyueka = false;
    ComebackPanel::offered = true;
    // A reference to the flag itself, so the expectations below read what the queue has just left
    // in it.
    bool& waiting = ComebackPanel::tanchureturn;
    waiting = true;
    prefs::setInt(SaveKeys::DENGLU_COUNT, 2);
    game.step(2);
    EXPECT_TRUE(waiting);

    prefs::setInt(SaveKeys::DENGLU_COUNT, 1);
    // One flag at a time is raised, so each must hold the step back by itself. OnUpdate is called
    // directly and no frame passes while the flags are down, or the step could run between two
    // rounds.
    for (bool* busy : {&home().TanChuangCunZai, &home().iszhuangban, &MapGuideCtrl::_guide->is_start}) {
        *busy = true;
        home().dailyQueue().OnUpdate();
        EXPECT_TRUE(waiting);
        *busy = false;
    }
    // After 0.4 s the delay of 0.5 s still has some time left; another 0.2 s takes it past the
    // end, and the step runs.
    home().UIClickTime = 0.5f;
    game.wait(0.4f);
    EXPECT_TRUE(waiting);
    game.wait(0.2f);
    EXPECT_FALSE(waiting);
}

TEST_F(DailyQueueTest, TheBagOpensOnceADayPastLevel15AndNeverOverAPanel) {
    prefs::setInt(SaveKeys::RETURNTANCHU, 2);  // The comeback, which comes before it, has had its turn today.
    // Level 15 is the last without the bag and 16 the first with it. 16 must come last, since the
    // lines after the loop close the bag that it opened.
    for (const int level : {15, 16}) {
        // The count of -1 keeps the bag from coming up before the energy panel is open. Only then
        // is the count set to 1, so the bag is due while a panel covers the screen and must wait
        // until that is closed.
        prefs::setInt(SaveKeys::DENGLU_COUNT, -1);
        player.Unlocklevel = level;
        enter();
        game.run("tap title/Energy\nwait 0.5");
        prefs::setInt(SaveKeys::DENGLU_COUNT, 1);
        game.run("wait 2\nexpect not XianShi\nback\nwait 2");
        EXPECT_EQ(game.isShown("XianShi"), level == 16);
    }
    game.run("tap XianShi/Close\nwait 2\nexpect not XianShi");
    EXPECT_FALSE(home().TanChuangCunZai);
    // Entering again on the same day must not bring the bag back, though the launch count is still
    // 1.
    enter();
    game.run("wait 2\nexpect not XianShi");
}

TEST_F(DailyQueueTest, TheSignInWaitsForTheProfileDecisionAndTheServersDate) {
    enter();
    EXPECT_FALSE(Protocal::IsLogin) << "a new account has no record to compare, and the sign-in has used the load";
    // Gives the account an online record, so the second entry has a profile to decide on, which
    // the first had not.
    PlayerUtils::playerSaveOnline(player);
    game.wait(1);

    enter();
    EXPECT_FALSE(Protocal::IsLogin);
    EXPECT_EQ(home().dt, wallclock::now().date());
}

TEST_F(DailyQueueTest, AnActivityIsFinishedOnlyWhenNothingIsLeftToWinOrCollect) {
    enter();
    struct Case {
        int barLevel, barUnpaidStage, bubbleLevel;
        bool themeLevelsLeft;
        bool bar, bubbles, themeRooms;
    };
    // In the second row the bar has reached level 5 but its third reward is uncollected, so it is
    // not finished; the bubbles are, at level 10 with their rewards taken; the theme rooms are
    // not, with one level of three done. The third row leaves the bar and the bubbles one level
    // short.
    const Case cases[] = {
        {5, 0, 10, false, true, true, true},
        {5, 3, 10, true, false, true, false},
        {4, 0, 9, false, false, false, true},
    };
    for (const Case& given : cases) {
        ActivityBarInfo& bar = DataBaseLoad::_barinfo;
        bar.Level = given.barLevel;
        bar.Rewardone = bar.Rewardtwo = bar.Rewardthree = bar.Rewardfour = bar.Rewardfive = 1;
        if (given.barUnpaidStage == 3) bar.Rewardthree = 0;
        ActivityPaopaoInfo& bubbles = DataBaseLoad::_Paopaoinfo;
        bubbles.Level = given.bubbleLevel;
        bubbles.Rewardone = bubbles.Rewardtwo = bubbles.Rewardthree = 1;
        auto offer = std::make_shared<ActivityZhuTiWuInfo>();
        offer->Level = {"1", "2", "3"};
        offer->FinishLevel = given.themeLevelsLeft ? List<std::string>{"1"} : offer->Level;
        ThemeRoomData::_wuinfo = {offer};
        EXPECT_EQ(DailyQueue::ActivityFinished(1), given.bar) << given.barLevel << " " << given.barUnpaidStage;
        EXPECT_EQ(DailyQueue::ActivityFinished(2), given.bubbles) << given.bubbleLevel;
        EXPECT_EQ(DailyQueue::ActivityFinished(15), given.themeRooms) << given.themeLevelsLeft;
        // Activity 10 stays unfinished whatever the other three have reached.
        EXPECT_FALSE(DailyQueue::ActivityFinished(10));
    }
    ThemeRoomData::_wuinfo.clear();
    EXPECT_TRUE(DailyQueue::ActivityFinished(15)) << "no offer at all";
}

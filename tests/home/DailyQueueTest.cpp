#include "daily/comeback/ComebackPanel.h"
#include "engine/storage/Prefs.h"
#include "home/DailyQueue.h"
#include "home/HomeFixture.h"
#include "home/guides/MapGuideCtrl.h"
#include "net/protocal/Protocal.h"

using DailyQueueTest = HomeFixture;

TEST_F(DailyQueueTest, AStepWaitsForItsLaunchAndAQuietScreen) {
    enter();
    home().dailyQueue().tanchuxianshi = home().dailyQueue().tanchuyueka = false;
    ComebackPanel::offered = true;
    bool& waiting = ComebackPanel::tanchureturn;
    waiting = true;
    prefs::setInt(SaveKeys::DENGLU_COUNT, 2);
    game.step(2);
    EXPECT_TRUE(waiting);

    prefs::setInt(SaveKeys::DENGLU_COUNT, 1);
    for (bool* busy : {&home().TanChuangCunZai, &home().iszhuangban, &MapGuideCtrl::_guide->is_start}) {
        *busy = true;
        home().dailyQueue().OnUpdate();
        EXPECT_TRUE(waiting);
        *busy = false;
    }
    home().UIClickTime = 0.5f;
    game.wait(0.4f);
    EXPECT_TRUE(waiting);
    game.wait(0.2f);
    EXPECT_FALSE(waiting);
}

TEST_F(DailyQueueTest, TheBagOpensOnceADayPastLevel15AndNeverOverAPanel) {
    prefs::setInt(SaveKeys::RETURNTANCHU, 2);  // The comeback, which comes before it, has had its turn today.
    for (const int level : {15, 16}) {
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
    enter();
    game.run("wait 2\nexpect not XianShi");
}

TEST_F(DailyQueueTest, TheSignInWaitsForTheProfileDecisionAndTheServersDate) {
    enter();
    EXPECT_FALSE(Protocal::IsLogin) << "a new account has no record to compare, and the sign-in has used the load";
    PlayerUtils::playerSaveOnline(player);
    game.wait(1);

    enter();
    EXPECT_FALSE(Protocal::IsLogin);
    EXPECT_EQ(home().dt, wallclock::now().date());
}

/*
 * Checks the daily tasks from their counters to the rewards paid. DailyTaskCounts raises and
 * resets the counters in the player's record, the daily page shows a task as doing, finish or
 * done, and a tap on finish sends the claim as a save request. Fields ending in _get mark what has
 * been claimed. The tests often write these fields directly, so an open page needs ShowDailyTask
 * before it offers the claim again.
 */
#include "daily/ClaimAway.h"
#include "daily/tasks/DailyPage.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "events/LostAnswer.h"
#include "home/HomeFixture.h"
#include "net/protocal/Protocal.h"
#include "support/ExpectedErrors.h"

namespace {

class DailyTasksTest : public HomeFixture {
protected:
    /// Opens the daily page of the task panel.
    void openPage() { game.run("tap bottomIcon/Mission\nwait 1\ntap Btn/Renwu/Button\nwait 1.5"); }
    // Tasks count from 0 and rows from 1, so task 1, the two wins, is the row that scripts tap as
    // Content/2.
    bool rowShows(int task, const char* state) { return game.isShown(fmt::format("Content/{}/{}", task + 1, state)); }
    // Refers into the live record, so an assignment here is what the page and the claims work
    // with. Fields left out of such an assignment go back to their defaults.
    DailyTasksObj& tasks = player.DailyTasks;
};

TEST_F(DailyTasksTest, CountersStopAtTheirTargetsAndADayStartsAfresh) {
    enter();
    tasks = {};
    // Three wins against a target of two: the third must not raise the counter.
    for (int i = 0; i < 3; ++i) DailyTaskCounts::CheckDailyTask(1, 1);
    DailyTaskCounts::CheckDailyTask(0, 1);
    DailyTaskCounts::CheckDailyTask(9, 1);
    EXPECT_EQ(tasks.PassLevel, 2) << "the target of two wins";
    EXPECT_EQ(tasks.is_login, 1);

    tasks.PassLevel_get = 1;
    DailyTaskCounts::GetMission();
    EXPECT_EQ(tasks.PassLevel_get, 1) << "the same day";

    // An earlier day and a date that can't be read both start a new day. The login counts at once,
    // while the other counters and their claim marks go back to 0.
    for (const char* lastDay : {"2027-01-03", "garbage"}) {
        tasks = {.is_login = 0, .PassLevel = 2, .PassLevel_get = 1, .UseProp = 1};
        prefs::setString(DailyTaskCounts::loginDateKey, lastDay);
        // Made anew for each date, so the count of warnings starts at zero: one is expected for
        // the unreadable date and none for the other.
        const ExpectedErrors logged;
        DailyTaskCounts::GetMission();
        EXPECT_EQ(PlayerUtils::Load().DailyTasks.is_login, 1) << lastDay;
        EXPECT_EQ(tasks.PassLevel + tasks.PassLevel_get + tasks.UseProp, 0) << lastDay;
        EXPECT_EQ(logged.warnings.size(), std::string_view(lastDay) == "garbage") << lastDay;
        EXPECT_EQ(prefs::getString(DailyTaskCounts::loginDateKey), "2027-01-04");
    }
}

TEST_F(DailyTasksTest, AServerRecordsClaimsRebuildTheCounters) {
    // The claimed wins are raised from 1 to their target of 2, since a claim proves the target was
    // met. The 3 and the 2 without a claim fall to 0.
    tasks = {.is_login = 0, .PassLevel = 1, .PassLevel_get = 1, .CostHeart = 3, .UseProp = 2, .UseProp_get = 0};
    DailyTaskCounts::DailyTaskChange();
    EXPECT_EQ(tasks.is_login, 1);
    EXPECT_EQ(tasks.PassLevel, 2);
    EXPECT_EQ(tasks.CostHeart, 0);
    EXPECT_EQ(tasks.UseProp, 0);
}

TEST_F(DailyTasksTest, AClaimPaysOnceWhatTheServerConfirmsAndItsRowsAndDotsFollow) {
    enter();
    tasks = {.is_login = 1, .PassLevel = 2};
    player.energy = 3;
    // The counters were written behind the page's back, so the dot needs this check to appear.
    home().dailyPage().CheckDailyAward();
    EXPECT_TRUE(game.isShown("DailyTaskTips"));
    openPage();
    EXPECT_TRUE(rowShows(0, "finish") && rowShows(1, "finish") && rowShows(2, "doing"));
    EXPECT_NE(home().dailyPage().dailycontent->child(1)->at<Text>("Info")->text.find("(</color><color=#EBF27BFF>2"),
              std::string::npos);

    const int coins = player.soap;
    game.run("tap Content/2/finish\nwait 1");
    EXPECT_EQ(player.soap, coins + 60);
    EXPECT_TRUE(rowShows(1, "done"));
    EXPECT_EQ(PlayerUtils::Load().DailyTasks.PassLevel_get, 1);

    // The server has it as claimed: the notice, and no second payment.
    tasks.PassLevel_get = 0;
    // The claim mark was cleared on the device alone, so the redrawn row offers a reward that the
    // server has already given.
    home().dailyPage().ShowDailyTask();
    game.run("wait 1\ntap Content/2/finish\nwait 1");
    EXPECT_EQ(player.soap, coins + 60);
    EXPECT_TRUE(game.isShown("alreadyGetDailyReward"));
    // The refusal sets the mark again, so the row stops offering the reward.
    EXPECT_EQ(tasks.PassLevel_get, 1);
    game.run("tap alreadyGetDailyReward//Close\nwait 1\nexpect not alreadyGetDailyReward");
    EXPECT_TRUE(game.isShown("DailyTaskTips")) << "the login's reward still waits";
}

TEST_F(DailyTasksTest, AClaimAnsweredAfterThePanelHasGoneTellsItOverTheHome) {
    enter();
    tasks = {.is_login = 1, .PassLevel = 2, .PassLevel_get = 0};
    openPage();
    game.run("tap Content/2/finish\nwait 1");
    tasks.PassLevel_get = 0;
    home().dailyPage().ShowDailyTask();
    // The reply is let go after the back key has closed the panel, so the notice has to open
    // without the page it came from.
    game.run("wait 1\nreplies hold save\ntap Content/2/finish\nwait 0.8\nback\nwait 1\nreplies release save\nwait 1");
    ASSERT_FALSE(home().MissionUI->active());
    EXPECT_TRUE(game.isShown("alreadyGetDailyReward"));
    game.run("back\nwait 1\nexpect not alreadyGetDailyReward");
    EXPECT_FALSE(home().dailyPage().Is_alreadyGetDailyReward) << "nothing unseen holds the task panel's buttons back";
}

TEST_F(DailyTasksTest, AClaimWhoseAnswerWasLostIsPaidOnceWhenTappedAgainThatDay) {
    enter();
    tasks = {.is_login = 1, .PassLevel = 2};
    openPage();
    const int coins = player.soap;
    // The name is made of the kind, the day and the task's title. With the day in it, the same
    // task tomorrow is another claim.
    LostAnswer task("daily task 2027-01-04 成功通关2次");
    task.send("save", [&] { game.run("tap Content/2/finish\nwait 0.5"); });
    game.wait(1);
    ASSERT_EQ(player.soap, coins + 60);
    EXPECT_FALSE(task.open());
    // Puts the soap back and leaves the claim open, as though its answer had not been saved. The
    // 60 expected below is therefore counted from the same coins again.
    task.forget(player.soap, coins);
    tasks.PassLevel_get = 0;
    home().dailyPage().ShowDailyTask();
    game.run("wait 1\ntap Content/2/finish\nwait 1");
    EXPECT_EQ(player.soap, coins + 60);
    // A claim that is still open goes out under its old name and is paid. The notice belongs to a
    // claim that had been closed, as in the test of the ordinary claim.
    EXPECT_FALSE(game.isShown("alreadyGetDailyReward"));
    EXPECT_EQ(PlayerUtils::Load().DailyTasks.PassLevel_get, 1);
    EXPECT_FALSE(task.open());
}

TEST_F(DailyTasksTest, ALostSessionDoesNotEndAClaimWhoseAnswerWasLost) {
    enter();
    tasks = {.is_login = 1, .PassLevel = 2};
    openPage();
    const int coins = player.soap;
    LostAnswer task("daily task 2027-01-04 成功通关2次");
    task.send("save", [&] { game.run("tap Content/2/finish\nwait 0.5"); });
    game.wait(1);
    task.forget(player.soap, coins);
    tasks.PassLevel_get = 0;
    home().dailyPage().ShowDailyTask();
    const std::string token = Protocal::token();
    // The server doesn't know this token and refuses the request. That says nothing about the
    // claim itself, so its name must be kept for the tap after the token is back.
    Protocal::setToken("unknown");
    game.run("wait 1\ntap Content/2/finish\nwait 1");
    EXPECT_TRUE(task.open());
    Protocal::setToken(token);
    game.run("wait 1\ntap Content/2/finish\nwait 1");
    EXPECT_EQ(player.soap, coins + 60);
    EXPECT_FALSE(game.isShown("alreadyGetDailyReward"));
    EXPECT_FALSE(task.open());
}

TEST_F(DailyTasksTest, AFullBarAsksFirstAndAReplyThatFindsTheLevelStillPays) {
    enter();
    tasks = {.is_login = 1, .CostHeart = 5};
    player.energy = player.energy_limit;
    openPage();
    game.run("tap Content/3/finish\nwait 0.5");
    EXPECT_TRUE(game.isShown("tiShiKuang")) << "energy is full";
    // The question goes away by itself within four seconds, and that counts as no answer.
    game.run("wait 4\nexpect not tiShiKuang");
    EXPECT_EQ(tasks.CostHeart_get, 0) << "no answer sends nothing";

    // Two below the limit, the bar no longer asks, so the claim is sent at once and the reward
    // fills the bar.
    player.energy = player.energy_limit - 2;
    // The home scene is gone when the reply comes, so marking and saving must not depend on the
    // page.
    const Player saved = claimThenLeave(game, "wait 1\ntap Content/3/finish");
    EXPECT_EQ(saved.DailyTasks.CostHeart_get, 1);
    EXPECT_EQ(saved.energy, saved.energy_limit) << "cut to the limit";
}

// Between the second and the fifth task done, the task list points under its first row; the daily page has other
// rows there, whose buttons the arrow would stand on.
TEST_F(DailyTasksTest, TheStoryListsArrowLeavesWithItsPageAndComesBackWithIt) {
    // Stored before the home is entered, because two finished tasks are what brings the arrow out.
    storePlayerAt(8, 2);
    enter();
    game.run("tap bottomIcon/Mission\nwait 1.5\nexpect MissionUI/Arrow_u(Clone)");
    game.run("tap Btn/Renwu/Button\nwait 1.5\nexpect not MissionUI/Arrow_u(Clone)");
    game.run("tap Btn/Gushi/Button\nwait 1\nexpect MissionUI/Arrow_u(Clone)");
}

}  // namespace

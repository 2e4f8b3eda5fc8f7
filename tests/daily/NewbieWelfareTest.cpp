/*
 * Drives the newcomer welfare from two sides: direct calls of SetMengXinPlayerPrefsData, which
 * move the day and task counts held in prefs, and taps on the MengXin panel, which pays gifts by
 * those counts. Progress the panel needs is stored before enter(). Results are read from the live
 * player, from prefs and from PlayerUtils::Load(), which shows what was saved.
 */
#include "core/DataLoader.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "home/HomeFixture.h"
#include "support/ExpectedErrors.h"

namespace {

using NewbieWelfareTest = HomeFixture;

int dayCount() {
    return prefs::getInt(NewbieWelfare::dayCountKey);
}

TEST_F(NewbieWelfareTest, ALoginDayCountsOnceACalendarDayAndNeverFromADateAhead) {
    player.Unlocklevel = 2;
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::lastDayKey);
    EXPECT_EQ(dayCount(), 0) << "below level 3";

    player.Unlocklevel = 12;
    // Days from the first entry, and the count after an entry on that day.
    const std::pair<double, int> entries[] = {{0, 1}, {0, 1}, {3, 2}, {3.2, 2}, {4, 3}, {9, 3}};
    const DateTime first = wallclock::now();
    // The gap from day 0 to day 3 adds one, not three; day 3.2 is still the same calendar day; day
    // 9 leaves the count at its ceiling of 3.
    for (const auto& [day, count] : entries) {
        wallclock::pin(first.addDays(day));
        NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::lastDayKey);
        EXPECT_EQ(dayCount(), count) << "day " << day;
    }

    // Back from the ceiling of 3, so that a wrongly counted day would show. The clock still stands
    // at day 9, which puts the stored day 11 days ahead.
    prefs::setInt(NewbieWelfare::dayCountKey, 1);
    prefs::setString(NewbieWelfare::lastDayKey, first.addDays(20).toDateText());
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::lastDayKey);
    EXPECT_EQ(dayCount(), 1) << "the stored day lies ahead";

    prefs::setString(NewbieWelfare::lastDayKey, "yesterday");
    const ExpectedErrors logged;
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::lastDayKey);
    EXPECT_EQ(dayCount(), 2) << "a text that is no date is an earlier day";
    EXPECT_EQ(logged.warnings.size(), 1);

    // One call more than the 16 tasks that count, to reach past the ceiling.
    for (int task = 0; task < 17; ++task) NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::tasksKey);
    EXPECT_EQ(prefs::getInt(NewbieWelfare::tasksKey), 16);
}

TEST_F(NewbieWelfareTest, TheFourGiftsArePaidOnConfirmationAndTheLastBringsTheSkin) {
    prefs::setInt(NewbieWelfare::dayCountKey, 3);
    prefs::setInt(NewbieWelfare::countedHereKey, 1);
    prefs::setString(NewbieWelfare::lastDayKey, wallclock::now().toDateText());
    // One task short, so the fourth gift cannot be claimed yet.
    prefs::setInt(NewbieWelfare::tasksKey, 15);
    enter();
    game.run(
        "wait 1\ntap HuoDongIcon/mengxin\nwait 1\nexpect MengXin//4/ButtonGoFinish\nexpect MengXin//1/ButtonGetReward");
    EXPECT_EQ(game.find("MengXin//4/ButtonGoFinish/Jindu")->require<Text>()->text, "15/16");

    const int coins = player.soap;
    game.run("tap MengXin//1/ButtonGetReward\nwait 1\nexpect MengXin//1/Jindu\nexpect not MengXin//1/ButtonGetReward");
    EXPECT_EQ(player.soap, coins + 300);
    EXPECT_EQ(player.MengXinFuLi, List<int>({1}));

    game.run("tap MengXin/Close\nwait 1");
    // The sixteenth task, counted while the panel is closed, completes the fourth gift.
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::tasksKey);
    for (const char* row : {"2", "3"})
        game.run(fmt::format(
            "tap HuoDongIcon/mengxin\nwait 1\ntap MengXin//{}/ButtonGetReward\nwait 1\ntap MengXin/Close\nwait 1",
            row));
    game.run("tap HuoDongIcon/mengxin\nwait 1\ntap MengXin//4/ButtonGetReward\nwait 1.5");
    EXPECT_TRUE(player.RoomSkinGet.contains(NewbieWelfare::skinId));
    // The default of 1 makes a missing key fail here: 0 has to have been stored.
    EXPECT_EQ(prefs::getInt(NewbieWelfare::runningKey, 1), 0);
    game.run("wait 1\nexpect not MengXin");
    EXPECT_TRUE(PlayerUtils::Load().RoomSkinGet.contains(NewbieWelfare::skinId));

    enter();
    game.run("wait 1\nexpect not HuoDongIcon/mengxin");
}

TEST_F(NewbieWelfareTest, AGiftWithAnItemThatCannotBeReadPaysTheRestAndIsRecorded) {
    enter();
    // The second item has no count; the 1001_300 before it still pays its 300 coins.
    DataLoader::MyMengxinInfo.first().Prop = "1001_300,1008";
    const int coins = player.soap;
    const ExpectedErrors logged;
    game.run("wait 1\ntap HuoDongIcon/mengxin\nwait 1\ntap MengXin//1/ButtonGetReward\nwait 1");
    EXPECT_TRUE(logged.errors.empty());
    EXPECT_FALSE(logged.warnings.empty());
    EXPECT_EQ(player.soap, coins + 300);
    EXPECT_EQ(PlayerUtils::Load().MengXinFuLi, List<int>({1}));
}

}  // namespace

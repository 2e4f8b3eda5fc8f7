/*
 * Checks how energy recovers, is spent and is refilled, both at home and in the play scene. Most
 * tests set the points and the time of the next one, act through the screen or the Energy
 * functions, then compare the labels, the player or the reloaded save. The numbers rest on 25
 * points being full, a point every 6 minutes, 5 points a level and 36 coins a point.
 */
#include "home/energy/Energy.h"

#include "home/HomeFixture.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"

namespace {

class EnergyTest : public HomeFixture {
protected:
    // Negative minutes put the next point in the past, as after an absence.
    void setEnergy(int points, double minutesToNext) {
        player.energy = points;
        player.energy_recovery = wallclock::now().addMinutes(minutesToNext).toText();
    }
};

}  // namespace

TEST_F(EnergyTest, AnAbsenceIsMadeUpAndTheClockRunsOn) {
    // The next point was due 62 minutes ago: that one and ten more at 6 minutes each make 10 + 11
    // = 21. Two minutes of the next interval are gone, so the clock shows just under four.
    setEnergy(10, -62);
    enter();
    EXPECT_EQ(home().energy->text, "21");
    EXPECT_TRUE(game.text("Clock/Time").starts_with("03:5"));

    game.run("clock +3600\nwait 1\nexpect Clock/Full");
    EXPECT_EQ(PlayerUtils::Load().energy, 25);
}

TEST_F(EnergyTest, TheClockStartsWhenASpendLeavesTheFullState) {
    // The old time lies ten hours back. If the spend did not start the clock afresh, recover would
    // make up for those hours and fill the bar at once.
    for (const auto& [before, after] : {std::pair{25, 20}, {27, 22}}) {
        setEnergy(before, -600);
        Energy::spendOnLevel();
        EXPECT_FALSE(Energy::recover());
        EXPECT_EQ(player.energy, after);
    }
    setEnergy(12, 1);
    Energy::spendOnLevel();
    EXPECT_EQ(Energy::countdownText(Energy::untilNextPoint()), "01:00");
    // The spend leaves 7 points, 18 short of full: one minute for the first and 17 times 6 for the
    // rest make 103. A clock that already runs is not restarted.
    EXPECT_EQ(Energy::countdownText(Energy::untilFull()), "103:00");
}

TEST_F(EnergyTest, UnlimitedEnergyCountsWholeDaysAndSurvivesADamagedClock) {
    enter();
    player.energy = 3;
    player.energy_recovery = "soon";
    // 25 hours are 1500 minutes. The extra half second keeps the display at 30 seconds after the
    // short wait.
    player.InfiniteHeartTime = wallclock::now().addHours(25).addSeconds(30.5);
    game.run("wait 0.1\nexpect Infinite\nexpect Clock/Time = 1500:30");
    // Three points would not pay for a level, so it is the unlimited time that allows the start.
    EXPECT_TRUE(Energy::canStartLevel());

    // 90100 s are 25 hours and 100 s, past the end; the stored time must then go back to the empty
    // date.
    game.run("clock +90100\nwait 1\nexpect not Infinite");
    EXPECT_EQ(PlayerUtils::Load().InfiniteHeartTime, DateTime());
}

TEST_F(EnergyTest, ARefillCosts36CoinsAPoint) {
    setEnergy(7, 5);
    player.soap = 700;
    enter();
    // 18 points are missing, so the price is 18 * 36 = 648, and 52 of the 700 coins remain.
    game.run("tap title/Energy\nwait 0.5\nexpect Item_full//Cost = 648\ntap Item_full\nwait 1\nexpect not Refill");
    EXPECT_EQ(home().soap->text, "52");
    EXPECT_EQ(PlayerUtils::Load().energy, 25);
    EXPECT_TRUE(DataLoader::enableclick);
}

TEST_F(EnergyTest, TooFewCoinsOpenTheStore) {
    setEnergy(7, 5);
    // One coin less than the price of 648.
    player.soap = 647;
    enter();
    game.run("tap title/Energy\nwait 0.5\ntap Item_full\nwait 1\nexpect store_plane");
    game.run("back\nwait 1\nexpect not store_plane\nexpect Refill");
    EXPECT_EQ(home().refill().headline->text, "体力恢复至满需要时间");
    EXPECT_EQ(player.energy, 7);
    EXPECT_EQ(player.soap, 647);
}

TEST_F(EnergyTest, AnAdvertFillsUpToTheLimitAndTakesNothingAway) {
    // The advert gives five points: 3 becomes 8, 23 stops at 25, and 30, already above the limit,
    // stays.
    for (const auto& [before, after] : {std::pair{3, 8}, {23, 25}, {30, 30}}) {
        setEnergy(before, 5);
        EnergyRefill::AdGetEnergy();
        EXPECT_EQ(player.energy, after);
    }
}

TEST_F(EnergyTest, TheRefillsAdvertGivesFivePointsAndClosesIt) {
    game.run("host start");
    setEnergy(7, 5);
    enter();
    game.run("tap title/Energy\nwait 0.5\ntap Item_Ad\nuntil Host//Close\nuntil not Host\nwait 4");
    game.run("expect not Refill");
    EXPECT_EQ(home().energy->text, "12");
}

TEST_F(EnergyTest, ThePlaySceneRecoversAndSellsEnergyToo) {
    game.run("level 1");
    // Set after the level has begun, so that its start cannot change these points.
    setEnergy(1, 1);
    player.soap = 900;
    game.run("clock +61\nwait 0.1");
    EXPECT_EQ(player.energy, 2);

    // Two points do not pay for another try, so the restart brings up the refill instead.
    Timer::timer->flow().Restart();
    game.wait(1);
    EXPECT_EQ(Timer::timer->energy().count->text, "2");
    game.run("tap Item_full\nwait 1\nexpect not Refill");
    EXPECT_EQ(player.energy, 25);
    EXPECT_EQ(player.soap, 900 - 23 * 36);
}

TEST_F(EnergyTest, OnlyTheLatestGiftIsClaimedOnAFullBar) {
    enter();
    std::string claimed;
    home().notices().HeartLimit([&] { claimed += "first"; });
    game.run("wait 2\ntap tiShiKuang//no");
    home().notices().HeartLimit([&] { claimed += "second"; });
    game.run("wait 2\ntap tiShiKuang//yes");
    // Had the refused gift's action been kept, the second answer would have claimed both.
    EXPECT_EQ(claimed, "second");
}

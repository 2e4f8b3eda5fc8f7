#include "daily/ClaimAway.h"
#include "daily/signin/SevenDaySignIn.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "home/HomeFixture.h"
#include "store/rewards/RewardPictures.h"

namespace {

using SevenDaySignInTest = HomeFixture;

TEST_F(SevenDaySignInTest, TheDayIsClaimedOnceAServerDayAndTheNextDayOffersTheNextCard) {
    player.DailySign = DailySign::fromDays(List<std::string>::filled(7, "0"));
    enter();
    game.run("until SignInObj\nwait 1\nexpect SignInObj//Day1/Sign\nexpect SignInObj//Day2/Nor");
    const int coins = player.soap;
    game.run("tap Draw\nwait 1\nexpect not SignInObj\ntap getProp//Take\nwait 2");
    EXPECT_EQ(player.soap, coins + 100);
    EXPECT_EQ(PlayerUtils::Load().DailySign.Day_one, "2027-01-04");
    EXPECT_EQ(prefs::getInt(SaveKeys::DENGLU_COUNT), 1);

    enter();
    game.run("wait 2\nexpect not SignInObj");
    game.run("clock +86400");
    enter();
    game.run("until SignInObj\nwait 1\nexpect SignInObj//Day1/Signed\nexpect SignInObj//Day2/Sign");
    game.run("tap SignInObj//Close\nwait 1\nexpect not SignInObj");
    EXPECT_EQ(player.DailySign.Day_two, "0") << "closing claims nothing";
}

TEST_F(SevenDaySignInTest, AConfirmationThatFindsALevelRecordsItsOwnDayAndRewardOnce) {
    player.DailySign = DailySign::fromDays({"2027-01-01", "2027-01-02", "0", "0", "0", "0", "0"});
    enter();
    game.run("until SignInObj\nwait 1\nexpect SignInObj//Day3/Sign");
    const int bombs = player.LihgtBoom;
    const Player saved = claimThenLeave(game, "tap Draw");
    EXPECT_EQ(saved.DailySign.Day_three, "2027-01-04");
    EXPECT_EQ(saved.LihgtBoom, bombs + 1);
    EXPECT_EQ(saved.DailySign.Day_four, "0");
}

TEST_F(SevenDaySignInTest, AFinishedWeekStartsAgainAndADateAheadOfTheServerOpensNothing) {
    player.DailySign = DailySign::fromDays(List<std::string>::filled(7, "2027-01-03"));
    enter();
    game.run("until SignInObj\nwait 1\nexpect SignInObj//Day1/Sign\nexpect SignInObj//Day7/Nor");
    EXPECT_EQ(player.DailySign.Day_seven, "0");

    // The server's copy, which the load brings, holds the same day.
    player.DailySign = DailySign::fromDays({"2027-02-01", "0", "0", "0", "0", "0", "0"});
    PlayerUtils::playerSaveOnline(player);
    game.wait(1);
    enter();
    game.run("wait 2\nexpect not SignInObj");
}

// Day 6 of the week is half an hour of unlimited energy, a timed good that only the last card draws with its badge.
TEST_F(SevenDaySignInTest, AnEarlierCardShowsUnlimitedEnergyAsATimedGoodByItsCount) {
    player.DailySign = DailySign::fromDays(List<std::string>::filled(7, "0"));
    enter();
    game.run("until SignInObj\nwait 1");
    const Ref<Object> good = game.find("SignInObj//Day6/Nor/prop");
    EXPECT_TRUE(game.isShown("SignInObj//Day6/Nor/prop/TimeLimit"));
    EXPECT_FALSE(game.isShown("SignInObj//Day6/Nor/prop/Infinite"));
    EXPECT_EQ(game.text("SignInObj//Day6/Nor/num/num"), "1");
    EXPECT_EQ(good->require<Image>()->sprite, RewardPictures::propsp(RewardSlot::Energy));
}

}  // namespace

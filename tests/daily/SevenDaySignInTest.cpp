#include <optional>

#include "daily/ClaimAway.h"
#include "daily/signin/SevenDaySignIn.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "home/HomeFixture.h"
#include "store/rewards/RewardPictures.h"
#include "support/StandIn.h"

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

/// A new install, or a new phone: the launch finds no token, which only its login brings.
struct FirstLaunch {
    const char* name;
    int level, tasks;
    /// The launch counter, where it is not the new install's.
    std::optional<int> launches;
};

class FirstLaunchSignInTest : public testing::TestWithParam<FirstLaunch> {
protected:
    void storePlayer(const FirstLaunch& launch) {
        game.run(fmt::format("save {} {}\npref DAILYSIGNDATA text 0,0,0,0,0,0,0", launch.level, launch.tasks));
        if (launch.launches) game.run(fmt::format("pref {} {}", SaveKeys::DENGLU_COUNT, *launch.launches));
        ASSERT_EQ(prefs::getString("Token"), "");
    }

    // Its welcome red packet is one of the pop-ups that come after the sign-in.
    CashActivityListed cash;
    Driver game;
};

// Whatever else is due as the login ends (the red packet, the zoom-in guide of level 12, the offers of the day's
// second launch) waits while the sign-in asks for its date, which it can only do once the login has given a token.
TEST_P(FirstLaunchSignInTest, TheDaysSignInOpensBeforeAnyOtherPopUp) {
    storePlayer(GetParam());
    game.run("home\nuntil SignInObj\nwait 1\nexpect SignInObj//Day1/Sign\nexpect not HongBao(Clone)");
    EXPECT_EQ(prefs::getInt(SaveKeys::DENGLU_COUNT), 1);
}

const FirstLaunch firstLaunches[] = {
    {"ZoomGuideDue", 12, 6},
    {"SecondLaunchOfTheDay", 16, 8, 2},
    {"LaterLevel", 30, 20},
    {"ThemeRoomsOpen", 50, 40},
};

INSTANTIATE_TEST_SUITE_P(Saves, FirstLaunchSignInTest, testing::ValuesIn(firstLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstLaunchSignInTest, TheOtherPopUpsFollowTheSignInInTheirOrderAndItOpensOnce) {
    storePlayer({"", 16, 8});
    game.run("home\nuntil SignInObj\nwait 1\ntap SignInObj//Close");
    for (const char* next : {"backObj/Close", "XianShi/Close"}) {
        game.run(fmt::format("until {0}\nexpect not HongBao(Clone)\nwait 1\ntap {0}", next));
    }
    game.run("until HongBao(Clone)\nexpect not SignInObj");
}

// A date that comes after the profile, as it may on a slow network: what would have gone ahead, the zoom-in guide of
// level 12 and the red packet, waits for it.
TEST_F(FirstLaunchSignInTest, ADateThatComesAfterTheProfileStillComesFirst) {
    storePlayer({"", 12, 6});
    game.run("replies hold getdate\nhome\nwait 3\nreplies release getdate\nuntil SignInObj\nexpect not HongBao(Clone)");
}

// The date's answer is held back for good: the sign-in's wait must end, and the others go ahead. Should the answer come
// after all, the sign-in opens once the slot is free.
TEST_F(FirstLaunchSignInTest, ALostDateHoldsThePopUpsForAWhileOnly) {
    storePlayer({"", 16, 8});
    game.run(
        "replies hold getdate\nhome\nwait 4\nexpect not HongBao(Clone)\nuntil HongBao(Clone)\nexpect not SignInObj");
    game.run("replies release getdate\nwait 1\nexpect not SignInObj");
    game.run("tap HongBao(Clone)/Close/Button\nwait 1\ntap HongBao(Clone)/Open/Button\nuntil SignInObj");
}

}  // namespace

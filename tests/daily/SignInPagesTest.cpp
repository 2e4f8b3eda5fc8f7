#include "daily/signin/DayRewardGrant.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/HomeFixture.h"
#include "net/protocal/SignIns.h"
#include "platform/DataBaseLoad.h"
#include "support/ExpectedErrors.h"

namespace {

constexpr int signInType = 10;

class SignInPagesTest : public HomeFixture {
protected:
    /// Opens the activity centre on the sign-in's tab.
    void openSignIn() {
        enter();
        // The seven-day sign-in of a new day comes first, and the lottery after it.
        game.run(
            fmt::format("try tap SignInObj//Close\nwait 1\ntry tap chouJiangPanel/Close\nwait 1\ntap "
                        "bottomIcon/Activity\nuntil HDUI\nwait 1\ntap Content/{}/Blue\nwait 1",
                        signInType));
    }
    Ref<Object> row(int shown) {
        return home().centre().huodongui->child(0)->at("ScrollView/Viewport/Content")->child(shown);
    }
};

TEST_F(SignInPagesTest, ADayIsClaimedOnceAServerDayAndThePageCountsTheDaysToWait) {
    openSignIn();
    ASSERT_TRUE(row(0)->at("getbtn")->active());
    EXPECT_EQ(row(1)->at<Text>("after/num")->text, "1");

    const int coins = player.soap;
    player.energy = player.energy_limit + 5;
    game.tap("getbtn");
    game.wait(1);
    EXPECT_EQ(player.soap, coins + 200);
    EXPECT_EQ(player.energy, 25) << "held at 25, from above it too";
    EXPECT_TRUE(row(6)->at("getedbtn")->active()) << "the claimed day goes last";
    EXPECT_FALSE(row(0)->at("getbtn")->active());
    EXPECT_EQ(row(0)->at<Text>("after/num")->text, "1");
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200);

    // The last sign was at 09:00; a minute past midnight is the next server day.
    wallclock::pin(DateTime(2027, 1, 5, 0, 1));
    home().dt = wallclock::now().date();
    game.run(fmt::format("tap Content/huodongbtnprefab(Clone)/Blue\nwait 1\ntap Content/{}/Blue\nwait 1", signInType));
    EXPECT_TRUE(row(0)->at("getbtn")->active()) << "day 2";
    EXPECT_EQ(row(1)->at<Text>("after/num")->text, "1");

    // A claim while the later rows are still on their way in: the rebuilt page takes their place.
    game.run(
        fmt::format("tap Content/huodongbtnprefab(Clone)/Blue\nwait 1\ntap Content/{}/Blue\nwait 0.6", signInType));
    game.run("tap getbtn\nwait 2");
    EXPECT_EQ(Protocal::signinList.first().SigningDay, 2);
    EXPECT_TRUE(row(6)->at("getedbtn")->active());
}

TEST_F(SignInPagesTest, ADaysGrantTakesWhatItsKindGrantsAndSkipsWhatItCannotRead) {
    struct Case {
        const char* goods;
        SignInKind kind;
        int coins, steps, stars;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"1001_1,1001_2,1008", SignInKind::FourteenDay, 3, 0, 0, 1},
        {"1009_2,1010_1", SignInKind::FourteenDay, 0, 1, 0, 0},
        {"1009_2,1010_1,1019_1", SignInKind::Cumulative, 0, 1, 2, 0},
    };
    for (const Case& given : cases) {
        player = PlayerUtils::Load();
        const Player before = player;
        const ExpectedErrors logged;
        grantDayReward(parseDayReward(given.goods, "a test"), given.kind);
        EXPECT_EQ(player.soap - before.soap, given.coins) << given.goods;
        EXPECT_EQ(player.AddStep - before.AddStep, given.steps) << given.goods;
        EXPECT_EQ(player.star - before.star, given.stars) << given.goods;
        EXPECT_EQ(logged.warnings.size(), given.warnings) << given.goods;
        EXPECT_EQ(PlayerUtils::Load().soap, player.soap) << "saved";
    }
}

}  // namespace

#include <gmock/gmock.h>

#include "daily/signin/DayRewardGrant.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/ui/Layout.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/HomeFixture.h"
#include "net/protocal/SignIns.h"
#include "platform/DataBaseLoad.h"
#include "support/ExpectedErrors.h"
#include "support/StandIn.h"

namespace {

// The centre names the sign-in's tab by this number, which is also the activty_type in the patch
// below.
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
    // Looks the row up afresh on each call, since a claim rebuilds the page and moves rows. The
    // index is the place on the page, not the day: after day 1 is claimed, row 0 is day 2 and row
    // 6 is day 1.
    Ref<Object> row(int shown) {
        return home().centre().huodongui->child(0)->at("ScrollView/Viewport/Content")->child(shown);
    }
};

TEST_F(SignInPagesTest, ADayIsClaimedOnceAServerDayAndThePageCountsTheDaysToWait) {
    openSignIn();
    ASSERT_TRUE(row(0)->at("getbtn")->active());
    EXPECT_EQ(row(1)->at<Text>("after/num")->text, "1");

    const int coins = player.soap;
    // Starts above the limit, so the check below also shows that the claim brings energy down and
    // does not merely top it up.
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
    // The home scene holds a date of its own, which has to move together with the pinned clock.
    home().dt = wallclock::now().date();
    // Going to the other tab and back builds the sign-in page again, now for the new day.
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

/// The stand-in's sign-in with day rewards of the test's own; it must come before the game is made.
struct SignInRewardsLaidOver {
    // The old patch is copied here, before the body replaces it, so that the destructor can
    // restore it for later tests.
    explicit SignInRewardsLaidOver(const char* rewards) : kept(Network::standInPatch) {
        const auto signIn = nlohmann::json::parse(R"({"id": 30, "activty_type": 10, "titile": "累计签到",
            "description": "", "content": "", "start_time": -1, "end_time": 6, "effective_start_time": -1,
            "effective_end_time": 6})");
        nlohmann::json patch;
        patch["activities"]["signin"] = {signIn};
        // Each string of the array is one day's reward, in order from day 1.
        patch["activities"]["signin"][0]["rewards"] = nlohmann::json::parse(rewards);
        Network::standInPatch = withTestPatch(patch.dump());
    }
    ~SignInRewardsLaidOver() { Network::standInPatch = kept; }
    // A copy would restore the patch a second time when it is destroyed, so copying is ruled out.
    SignInRewardsLaidOver(const SignInRewardsLaidOver&) = delete;
    SignInRewardsLaidOver& operator=(const SignInRewardsLaidOver&) = delete;

    std::string kept;
};

// The order of the bases matters. They are built from left to right, so the patch is in place
// before the fixture makes the game, and destroyed in reverse, so the patch outlives the fixture.
class SignInOfThreeFields : private SignInRewardsLaidOver, public SignInPagesTest {
protected:
    // Day 1 reads as prop 1001, count 100, and a third field 7 that must change nothing.
    SignInOfThreeFields() : SignInRewardsLaidOver(R"(["1001_100_7", "1002_1_0"])") {}
};

TEST_F(SignInOfThreeFields, GrantsTheCountAndIgnoresWhatFollowsIt) {
    openSignIn();
    const int coins = player.soap;
    game.tap("getbtn");
    game.wait(1);
    EXPECT_EQ(player.soap, coins + 100);
}

class SignInOfARepeatedProp : private SignInRewardsLaidOver, public SignInPagesTest {
protected:
    // Day 2 names prop 1001 twice, while day 1 is well formed.
    SignInOfARepeatedProp() : SignInRewardsLaidOver(R"(["1001_200", "1001_1,1001_2"])") {}
};

TEST_F(SignInOfARepeatedProp, KeepsTheDaysInOrderButHasNoDayRewardsToShow) {
    // Has to exist before enter(), during which the sign-in data is loaded and the warning raised.
    const ExpectedErrors logged;
    enter();
    ASSERT_EQ(logged.warnings.size(), 1U);
    EXPECT_THAT(logged.warnings[0], testing::HasSubstr("\"1001_1,1001_2\""));
    ASSERT_EQ(Protocal::signinList.size(), 1);
    EXPECT_EQ(Protocal::signinList.first().days, 2);
    ASSERT_TRUE(DataBaseLoad::_LeiJiReward);
    EXPECT_EQ(DataBaseLoad::_LeiJiReward->size(), 2);
    // One faulty day drops the day rewards of the whole activity, though its two days are still
    // counted.
    EXPECT_TRUE(Protocal::SigninDicList.empty());
}

TEST(SignInRewardReplies, AFaultStopsTheReplyWhereItIsMet) {
    // Before each reply: a record that counts 9 days, their rewards, and the list of another activity's days.
    struct Case {
        const char* reply;
        /// What is left afterwards: the sorts of the days' list ("-" for the old list), the record's days, and the
        /// activity's day rewards (-1 for none).
        const char* sorts;
        int days, rewards;
    };
    // The cases show how far a reply gets. Error 6 leaves all but the login flag as it was. A
    // missing activityid, Data that is no list, or an entry that is no object empties the days'
    // list but keeps the record at 9. A prop without a count, as in "1001", is met later: the list
    // is sorted and the record set to 2 by then, and only the day rewards are lost.
    const Case cases[] = {
        {R"({"Error": 0, "activityid": "30", "Data": [{"sort": 2, "prop_data": "1002_1"},
            {"sort": 1, "prop_data": "1001_5"}, {"sort": 3, "prop_data": "1001_9,1008_1"}]})",
         "1 2 3", 3, 3},
        {R"({"Error": 6, "activityid": "30", "Data": []})", "-", 9, 9},
        {R"({"Error": 0, "Data": [{"sort": 1, "prop_data": "1001_5"}]})", "", 9, 9},
        {R"({"Error": 0, "activityid": "30", "Data": {"sort": 1, "prop_data": "1001_5"}})", "", 9, 9},
        {R"({"Error": 0, "activityid": "30", "Data": [{"sort": 1, "prop_data": "1001_5"}, "1001_5"]})", "", 9, 9},
        {R"({"Error": 0, "activityid": "30", "Data": [{"sort": 2, "prop_data": "1001_5"},
            {"sort": 1, "prop_data": "1001"}]})",
         "1 2", 2, -1},
    };
    for (const Case& given : cases) {
        // The statics outlast each case, so all of them are set again, including the flag that the
        // Error 6 reply clears.
        DataBaseLoad::Islogin = true;
        // No reply uses sort 7, so a single entry with it can only be the old list.
        DataBaseLoad::_LeiJiReward = List<SignReward>{{7, "1001_1"}};
        Protocal::signinList = {};
        Protocal::signinList.add({});
        Protocal::signinList.first().ActivityId = 30;
        Protocal::signinList.first().days = 9;
        Protocal::SigninDicList = {{30, {}}};
        for (int day = 0; day < 9; ++day) Protocal::SigninDicList.first().dic.add({});

        const ExpectedErrors logged;
        Protocal::OnGetAllActivityLeiJiReward(Json::parse(given.reply));
        std::string sorts = "-";
        // An emptied list also passes this test and joins to "", which keeps it apart from the "-"
        // of an untouched one.
        if (DataBaseLoad::_LeiJiReward->size() != 1 || DataBaseLoad::_LeiJiReward->first().sort != 7) {
            List<std::string> each;
            for (const SignReward& day : *DataBaseLoad::_LeiJiReward) each.add(toText(day.sort));
            sorts = join(each, " ");
        }
        EXPECT_EQ(sorts, given.sorts) << given.reply;
        EXPECT_EQ(Protocal::signinList.first().days, given.days) << given.reply;
        EXPECT_EQ(Protocal::SigninDicList.empty() ? -1 : Protocal::SigninDicList.first().dic.size(), given.rewards)
            << given.reply;
        EXPECT_EQ(DataBaseLoad::Islogin, !contains(given.reply, "\"Error\": 6")) << given.reply;
        // The day rewards keep the order in which they came, the days' list that of their sorts.
        if (given.rewards == 3) {
            EXPECT_EQ(Protocal::SigninDicList.first().dic.first().count("1002"), 1);
        }
    }
}

TEST_F(SignInPagesTest, ADaysGrantTakesWhatItsKindGrants) {
    // The second and third cases share 1009_2,1010_1: as a FourteenDay reward the list adds no
    // stars, while the Cumulative one, with 1019_1 added, ends with 2 more.
    struct Case {
        const char* goods;
        SignInKind kind;
        int coins, steps, stars;
    };
    const Case cases[] = {
        {"1001_3", SignInKind::FourteenDay, 3, 0, 0},
        {"1009_2,1010_1", SignInKind::FourteenDay, 0, 1, 0},
        {"1009_2,1010_1,1019_1", SignInKind::Cumulative, 0, 1, 2},
    };
    for (const Case& given : cases) {
        // Starts each case from the saved player, so the differences below belong to this grant
        // alone.
        player = PlayerUtils::Load();
        const Player before = player;
        grantDayReward(parseDayReward(given.goods, "a test").value(), given.kind);
        EXPECT_EQ(player.soap - before.soap, given.coins) << given.goods;
        EXPECT_EQ(player.AddStep - before.AddStep, given.steps) << given.goods;
        EXPECT_EQ(player.star - before.star, given.stars) << given.goods;
        EXPECT_EQ(PlayerUtils::Load().soap, player.soap) << "saved";
    }
}

TEST_F(SignInPagesTest, TheFourteenDaysTabOpensItsPageAndItsHelpHandsTheRowsBackToTheLayout) {
    openSignIn();
    game.run("tap Content/huodongbtnprefab(Clone)/Blue\nwait 2");
    // The open page is the first child of huodongui, the same place from which row() reads the
    // sign-in page.
    const Ref<Object> page = home().centre().huodongui->child(0);
    EXPECT_EQ(page->at<Text>("Zhu")->text, Protocal::fsignin.BeiZhu);
    const Ref<ColumnLayout> layout = page->at("ScrollView/Viewport/Content")->get<ColumnLayout>();
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->enabled()) << "the entrance places the rows itself";
    // The layout is still off when help is tapped, so it is this tap that must turn it on again.
    game.tap("wenhao");
    EXPECT_TRUE(home().centre().huodonghelp->active());
    EXPECT_NE(home().centre().huodonghelpText->text.find("限时14天"), std::string::npos);
    EXPECT_TRUE(layout->enabled());
}

}  // namespace

/*
 * Plays the bar activity through the server's forms: going in, getting chances back, sharing,
 * paying coins, watching adverts and claiming stages. bar() posts an action under the account's
 * token, state() reads the stored row back, and the tests check both. They move time with
 * wallclock::jump, which lets them check refills, the daily share and the fourteen-day rounds to
 * the second.
 */
#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

constexpr int barId = 1;

class Bar : public ServerFixture {
protected:
    Json bar(int datatype, const http::Form& more = {}) {
        http::Form form{{"Token", token}, {"datatype", datatype}};
        for (const http::Form::Field& field : more.fields()) form.add(field.name, field.value);
        return post("activitybar", form);
    }
    Json state() { return post("load", {{"Token", token}, {"datatype", 12}, {"ActivityId", barId}})["Data"][0]; }
    // A missing or non-integer field reads as -99, which no test expects, so it cannot pass for a
    // real 0.
    static std::int64_t number(const Json& reply, std::string_view key) { return reply[key].integer().value_or(-99); }

    // Not const: a test changes account by replacing it, and the helpers then act for the new one.
    std::string token = login();
};

}  // namespace

TEST_F(Bar, ChancesStartAtTwoAndOneComesBackThreeHoursAfterTheyFellBelow) {
    EXPECT_EQ(number(state(), "chance"), 2);
    EXPECT_EQ(bar(6)["Date"].printed(), "2027-01-04 09:00:00");  // Full: now.
    EXPECT_EQ(number(bar(1), "Chance"), 1);
    wallclock::jump(1 * 3600.0);
    EXPECT_EQ(number(bar(1), "Chance"), 0);
    const Json none = bar(1);
    EXPECT_EQ(errorOf(none), 99);
    EXPECT_EQ(bar(6)["Date"].printed(), "2027-01-04 09:00:00");  // They fell below at the first go-in.

    // It is 12:00, three hours after the first go-in but only two after the second: one wait runs
    // at a time, and the next starts where the last ended.
    wallclock::jump(2 * 3600.0);
    EXPECT_EQ(number(bar(6), "Chance"), 1);
    EXPECT_EQ(bar(6)["Date"].printed(), "2027-01-04 12:00:00");
    wallclock::jump(3 * 3600.0);
    EXPECT_EQ(number(bar(6), "Chance"), 2);
    // Thirty hours would bring ten more chances, but refilling stops at two.
    wallclock::jump(30 * 3600.0);
    EXPECT_EQ(number(bar(6), "Chance"), 2);
}

TEST_F(Bar, AShareCountsOnceADayAndCoinsAndWatchedAdvertsEachAddOne) {
    bar(1);
    bar(1);
    const Json shared = bar(4, {{"is_weixin", 1}});
    ASSERT_EQ(errorOf(shared), 0);
    EXPECT_EQ(shared["Data"].printed(), "1");
    EXPECT_EQ(shared["Time"].printed(), "2027-01-04 09:00:00");
    EXPECT_EQ(errorOf(bar(4, {{"is_weixin", 2}})), 2);
    EXPECT_EQ(number(state(), "is_weixin"), 1);
    EXPECT_EQ(state()["weixintime"].printed(), "2027-01-04 09:00:00");

    // Both chances were spent; the share made it 1 and the coins make it 2. The advert below makes
    // it 3, so these gifts may pass the two at which refilling stops.
    EXPECT_EQ(number(bar(5, {{"chancenow", 2}}), "Chance"), 2);
    EXPECT_EQ(errorOf(bar(7, {{"chancenow", 2}})), 3);  // No advert watched.
    ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", 5}})), 0);
    EXPECT_EQ(errorOf(bar(7)), 3);  // Asked for, not confirmed.
    ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 5}})), 0);
    EXPECT_EQ(number(bar(7), "Chance"), 3);
    EXPECT_EQ(errorOf(bar(7)), 3);

    wallclock::jump(24 * 3600.0);
    EXPECT_EQ(errorOf(bar(4, {{"is_weixin", 2}})), 0);
}

TEST_F(Bar, AStageIsPaidOnceForAGlassReachedAndItsRewardsAreListed) {
    struct Claim {
        int glass, error;
    };
    const Json stages = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", barId}})["Data"];
    ASSERT_EQ(errorOf(bar(2, {{"level", 2}})), 0);
    EXPECT_EQ(errorOf(bar(2, {{"level", 6}})), 3);
    // With glass 2 reached, 2 is paid, its repeat gets error 2, glass 3 is not reached, 0 is no
    // stage, and 1 may still be claimed after 2.
    for (const Claim claim : {Claim{2, 0}, Claim{2, 2}, Claim{3, 3}, Claim{0, 3}, Claim{1, 0}}) {
        const Json reply = bar(3, {{"reward", claim.glass}, {"activityid", barId}});
        EXPECT_EQ(errorOf(reply), claim.error) << claim.glass;
        if (claim.error == 0) {
            EXPECT_EQ(reply["Reward"].printed(), std::to_string(claim.glass));
            // So that an install without the list of stages can grant it.
            EXPECT_EQ(reply["Prop"].printed(), stages[claim.glass - 1]["prop_data"].printed());
        }
    }
    const Json now = state();
    EXPECT_EQ(number(now, "level"), 2);
    // Packs three flags into one number: 1 + 1 * 10 + 0 * 100 = 11 means that stages one and two
    // are paid and three is not.
    EXPECT_EQ(number(now, "rewardone") + number(now, "rewardtwo") * 10 + number(now, "rewardthree") * 100, 11);

    ASSERT_EQ(stages.items().size(), 5u);
    EXPECT_EQ(stages[4]["sort"].integer(), 5);
    EXPECT_THAT(stages[0]["prop_data"].printed(), testing::StartsWith("1001_"));
}

TEST_F(Bar, EachAccountHasItsOwnBar) {
    bar(1);
    token = login("bob");
    EXPECT_EQ(number(state(), "chance"), 2);
    EXPECT_EQ(errorOf(bar(3, {{"reward", 1}, {"activityid", barId}})), 3);
}

TEST_F(Bar, ItRunsInRoundsOfFourteenDaysFromTheServersFirstDayEachANewBar) {
    const auto listed = [&] {
        const Json list = post("load", {{"Token", token}, {"datatype", 11}});
        for (const Json& entry : list["Data"].items())
            if (entry["activty_type"].integer() == 1) return entry;
        return Json();
    };
    EXPECT_EQ(listed()["id"].integer(), barId);
    EXPECT_EQ(listed()["effective_start_time"].printed(), "2027-01-04 00:00:00");
    EXPECT_EQ(listed()["effective_end_time"].printed(), "2027-01-17 23:59:59");
    bar(1);
    // Fifteen days from January 4 at 09:00 is January 19, the second day of the next round.
    wallclock::jump(15 * 86400.0);
    const Json next = listed();
    EXPECT_EQ(next["id"].integer(), barId + 1000);
    EXPECT_EQ(next["effective_start_time"].printed(), "2027-01-18 00:00:00");
    EXPECT_EQ(
        number(post("load", {{"Token", token}, {"datatype", 12}, {"ActivityId", barId + 1000}})["Data"][0], "chance"),
        2);
}

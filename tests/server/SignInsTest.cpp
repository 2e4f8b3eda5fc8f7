/*
 * Checks the daily sign-ins and the points reports, whose answers depend on the server's calendar
 * day. Each test starts with one account made on the pinned morning of 4 January 2027, then moves
 * the clock and signs again. Code 2 means that the day is already signed, and code 8 that there is
 * nothing to sign.
 */
#include "ServerFixture.h"

namespace {

constexpr int signInId = 30;

class SignIns : public ServerFixture {
protected:
    Json state() { return post("load", {{"Token", token}, {"datatype", 17}, {"ActivityId", signInId}}); }
    Json sign(int activity = signInId) { return post("activitysign", {{"Token", token}, {"Activiid", activity}}); }
    Json welcomeSign() { return post("sign", {{"Token", token}}); }

    // Initialised after the base class has started the server, so the account's two weeks run from
    // the pinned time.
    std::string token = login();
};

TEST_F(SignIns, ACumulativeSignInCountsOneSignAServerDayUntilItsDaysAreTaken) {
    const Json fresh = state();
    EXPECT_EQ(fresh["ActivityId"].printed(), "30");
    EXPECT_EQ(fresh["Data"][0]["sign"].integer(), 0);
    EXPECT_EQ(fresh["Data"][0]["lastsigntime"].printed(), "");
    const Json days = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", signInId}});
    ASSERT_EQ(days["Data"].items().size(), 7u);
    EXPECT_EQ(days["activityid"].printed(), "30");

    EXPECT_EQ(sign()["Sign"].integer(), 1);
    EXPECT_EQ(errorOf(sign()), 2) << "the same day";
    EXPECT_EQ(state()["Data"][0]["lastsigntime"].printed(), "2027-01-04 09:00:00");
    EXPECT_EQ(errorOf(sign(999)), 8) << "no such activity";
    for (int day = 2; day <= 7; ++day) {
        wallclock::jump(86400);
        EXPECT_EQ(sign()["Sign"].integer(), day);
    }
    wallclock::jump(86400);
    // The day is a new one, so the answer is 8 and not 2: seven days are all there are.
    EXPECT_EQ(errorOf(sign()), 8) << "every day is taken";
}

TEST_F(SignIns, TheFourteenDaySignInGivesItsNextDayOnceADayWithinTheAccountsFirstTwoWeeks) {
    const Json state = post("load", {{"Token", token}, {"datatype", 9}})["Data"][0];
    // Fourteen days after the account was made, to the second.
    EXPECT_EQ(state["signendtime"].printed(), "2027-01-18 09:00:00");
    const Json days = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", 3}})["Data"];
    ASSERT_EQ(days.items().size(), 7u);
    EXPECT_EQ(days[0]["activity_id"].integer(), 3);
    for (const Json& day : days.items()) {
        const std::string goods = day["prop_data"].printed();
        EXPECT_EQ(goods.find("1009"), std::string::npos);
        EXPECT_EQ(goods.find("1010"), std::string::npos);
    }

    const Json first = welcomeSign();
    EXPECT_EQ(first["Day"].integer(), 1);
    EXPECT_EQ(first["Data"].printed(), days[0]["prop_data"].printed());
    EXPECT_EQ(errorOf(welcomeSign()), 2);
    // Lands exactly on signendtime, which therefore no longer counts as inside.
    wallclock::jump(86400 * 14);
    EXPECT_EQ(errorOf(welcomeSign()), 8) << "the two weeks are over";
}

TEST_F(SignIns, AClockSetBackAcrossMidnightSignsNoDayTwice) {
    wallclock::pin(DateTime(2027, 1, 5, 0, 5));
    ASSERT_EQ(sign()["Sign"].integer(), 1);
    ASSERT_EQ(welcomeSign()["Day"].integer(), 1);
    // From 00:05 on the 5th back to 23:55 on the 4th. The date differs from the last signed one,
    // but it is earlier and must not count as new.
    wallclock::jump(-10 * 60);
    EXPECT_EQ(errorOf(sign()), 2);
    EXPECT_EQ(errorOf(welcomeSign()), 2);
    // Forward to 00:05 on the 6th, the first day after the last signed one.
    wallclock::jump(86400 + 10 * 60);
    EXPECT_EQ(sign()["Sign"].integer(), 2);
    EXPECT_EQ(welcomeSign()["Day"].integer(), 2);
}

TEST_F(SignIns, APointsReportIsKeptForTheTokensOwnPlayerAndTheDay) {
    for (const char* path : {"jifensavead", "jifensavepasslevel", "jifensaveprop"})
        EXPECT_EQ(errorOf(post(path, {{"token", token}})), 0) << path;
    EXPECT_EQ(errorOf(post("jifensaveprop", {{"Token", token}})), 6) << "the key is in lower case";
    const auto kept = rows("SELECT event, day FROM points_events");
    // The refused report left no row: three were accepted and three are kept.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].text("event"), "prop");
    EXPECT_EQ(kept[2].text("day"), "2027-01-04");
}

}  // namespace

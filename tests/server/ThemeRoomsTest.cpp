/*
 * Plays the theme-room offers through the server's forms: load with datatype 15 lists them, and
 * activitypintu does the rest, its datatype choosing the action. Each test starts on a restarted
 * server with one player logged in, and the helpers send that player's token. Going in spends a
 * play, passing records levels, and rewards and the skin are claimed by requests of their own, so
 * the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

/// Two running offers of the data file, 1501 (levels 1 to 9) and 1502 (10 to 18), and one that has ended.
class ThemeRooms : public ServerFixture {
protected:
    ThemeRooms() {
        restart(R"({"activities": {"ended": [{"id": 1599, "activty_type": 15, "start_time": -9, "end_time": -2,
                    "effective_start_time": -9, "effective_end_time": -2}]},
                    "themeRoomOffers": {"1599": {"skinid": 16, "levels": [{"sort": 1, "name": "1", "prop_data": "1001_5"}]}}})");
        token = login();
    }

    // Reads the token member at each call, so assigning a new login to it makes every later helper
    // call act as that player.
    Json ask(int datatype, http::Form form = {}) {
        form.add("Token", token);
        form.add("datatype", datatype);
        return post("activitypintu", form);
    }
    Json goIn(const char* offer = "1501") { return ask(4, {{"activityid", offer}}); }
    Json pass(const char* levels, const char* offer = "1501") {
        return ask(1, {{"activityid", offer}, {"passlevel", levels}});
    }

    std::string token;
};

TEST_F(ThemeRooms, TheOffersListTheRunningOnesWithTheirLevelsAndTheDaysPlays) {
    // The ended 1599 and the unreadable x are left out without failing the request.
    const Json reply = post("load", {{"Token", token}, {"datatype", 15}, {"ActivityId", "1501,1599,x,1502"}});
    ASSERT_EQ(errorOf(reply), 0);
    ASSERT_EQ(reply["Data"].items().size(), 2);
    const Json& kitchen = reply["Data"][0];
    EXPECT_EQ(kitchen["activity_id"].integer(), 1501);
    EXPECT_EQ(kitchen["skinid"].integer(), 16);
    EXPECT_EQ(kitchen["chance"].integer(), 3);
    EXPECT_EQ(kitchen["endtime"].text(), "2027-01-14 00:00:00");
    EXPECT_EQ(reply["Data"][1]["endtime"].text(), "2027-01-21 00:00:00");
    ASSERT_EQ(reply["RewardData"].items().size(), 18);
    // The levels follow one another offer by offer: indexes 0 to 8 are 1501's, so index 9 is the
    // first of 1502, whose sort continues at 10.
    EXPECT_EQ(reply["RewardData"][9]["activity_id"].integer(), 1502);
    EXPECT_EQ(reply["RewardData"][9]["sort"].integer(), 10);
}

TEST_F(ThemeRooms, ALongListNamesEachOfferThereIsOnce) {
    std::string ids = "1501";
    // Odd k repeats 1501 and even k names 3000, 3002 and so on up to 22998, none of which is an
    // offer.
    for (int k = 0; k < 20000; ++k) ids += k % 2 ? ",1501" : "," + std::to_string(3000 + k);
    const Json listed = post("load", {{"Token", token}, {"datatype", 15}, {"ActivityId", ids + ",1599,1502,1502"}});
    ASSERT_EQ(listed["Data"].items().size(), 2);
    EXPECT_EQ(listed["Data"][1]["activity_id"].integer(), 1502);
    EXPECT_EQ(listed["RewardData"].items().size(), 18);

    // The empty entries between underscores are skipped and the repeats collapse, leaving levels 1
    // and 2.
    ASSERT_EQ(errorOf(pass(("1" + std::string(20000, '_') + "2_1_1_2").c_str())), 0);
    EXPECT_EQ(ask(2, {{"activityid", ids}})["prop_data"].text(), "1001_200,1002_1") << "each level paid once";
}

TEST_F(ThemeRooms, OnePoolOfPlaysADayAWinGivesBackItsPlayOnceAndAShareAddsOneADay) {
    // Both offers draw on the same three plays: 1501 leaves 2, then 1502 leaves 1.
    for (int left : {2, 1}) EXPECT_EQ(goIn(left == 2 ? "1501" : "1502")["Chance"].integer(), left);
    EXPECT_EQ(goIn()["Chance"].integer(), 0);
    EXPECT_EQ(errorOf(goIn()), 99);
    EXPECT_EQ(errorOf(goIn("1599")), 3) << "an offer that has ended";

    EXPECT_EQ(ask(7, {{"activityid", "1501"}})["Chance"].integer(), 1);
    // Although 1501 was entered twice, only one play comes back for it.
    EXPECT_EQ(errorOf(ask(7, {{"activityid", "1501"}})), 3) << "no go-in waits any more";
    const Json shared = ask(4, {{"is_weixin", "1"}});
    EXPECT_EQ(shared["Data"].integer(), 2);
    EXPECT_EQ(shared["Time"].text(), "2027-01-04 09:00:00");
    EXPECT_EQ(errorOf(ask(4, {{"is_weixin", "1"}})), 2);
    EXPECT_EQ(ask(6, {{"activityid", "1502"}})["Chance"].integer(), 3);

    token = login("bob");
    EXPECT_EQ(goIn()["Chance"].integer(), 2) << "each account has plays of its own";
    wallclock::jump(86400);
    EXPECT_EQ(errorOf(ask(4, {{"is_weixin", "1"}})), 0);
}

TEST_F(ThemeRooms, PassedLevelsArePaidOnceAndTheSkinComesOnceAllNineArePassed) {
    EXPECT_EQ(errorOf(pass("1_2_12")), 3) << "level 12 belongs to the bedroom";
    EXPECT_EQ(errorOf(ask(3, {{"activityid", "1501"}})), 3);
    ASSERT_EQ(errorOf(pass("1__3")), 0);
    // Level 2's 1002_1 is missing because the refused list above stored none of its levels, not
    // even the valid ones.
    EXPECT_EQ(ask(2, {{"activityid", "1501,1502"}})["prop_data"].text(), "1001_200,1008_5");
    EXPECT_EQ(ask(2, {{"activityid", "1501,1502"}})["prop_data"].text(), "");

    ASSERT_EQ(errorOf(pass("1_2_3_4_5_6_7_8_9")), 0);
    const Json offers = post("load", {{"Token", token}, {"datatype", 15}, {"ActivityId", "1501"}});
    EXPECT_EQ(offers["Data"][0]["passlevel"].text(), "1_2_3_4_5_6_7_8_9");
    // Passing does not claim: rewardget still holds only the two levels paid above, and the skin
    // needs the passes, not the claims.
    EXPECT_EQ(offers["Data"][0]["rewardget"].text(), "1_3");
    EXPECT_EQ(ask(3, {{"activityid", "1501"}})["SkinId"].integer(), 16);
    // A repeated claim answers 2, while one not yet earned answers 3.
    EXPECT_EQ(errorOf(ask(3, {{"activityid", "1501"}})), 2);

    token = login("bob");
    EXPECT_EQ(errorOf(ask(3, {{"activityid", "1501"}})), 3) << "alice's passes are hers alone";
}

}  // namespace

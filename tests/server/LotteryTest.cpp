/*
 * Plays the lottery through posted requests and checks how many spins an account has, what they
 * win and what the history keeps. Spinning, counting and earning spins share one endpoint and
 * differ by datatype, so the order of calls in a test builds the balance it checks. Replacing the
 * token changes the player; a restart with other data changes the wheel or the event, and the
 * token from before it still works.
 */
#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

constexpr int lotteryId = 33;

class Lottery : public ServerFixture {
protected:
    Json runner(int datatype, int activity = lotteryId) {
        return post("activityRunner", {{"Token", token}, {"datatype", datatype}, {"activityid", activity}});
    }
    // A reply without the count gives -99, which no check expects, so it cannot pass for zero
    // spins.
    static std::int64_t unused(const Json& reply) { return reply["unused"].integer().value_or(-99); }
    // An advert takes two requests, datatype 1 and then 2 to confirm it. A failed ASSERT here
    // leaves this helper, not the calling test.
    void watchAdvert(int type) {
        ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", type}})), 0);
        ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", type}})), 0);
    }

    std::string token = login();
};

TEST_F(Lottery, ADayHasOneFreeSpinWhosePrizeIsOnTheWheelAndInTheHistory) {
    EXPECT_EQ(unused(runner(5)), 1);
    const Json wheel = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", lotteryId}});
    ASSERT_EQ(wheel["Data"].items().size(), 8u);
    std::vector<std::string> prizes;
    for (const Json& slot : wheel["Data"].items()) prizes.push_back(slot["prop_data"].printed());

    const Json won = runner(1);
    ASSERT_EQ(errorOf(won), 0);
    EXPECT_EQ(unused(won), 0);
    EXPECT_THAT(prizes, testing::Contains(won["reward"].printed()));
    const Json again = runner(1);
    EXPECT_EQ(errorOf(again), 99);
    EXPECT_EQ(unused(again), 0);

    const Json history = runner(9)["Data"];
    ASSERT_EQ(history.items().size(), 1u);
    EXPECT_EQ(history[0]["reward"].printed(), won["reward"].printed());
    EXPECT_EQ(history[0]["create_dt"].printed(), "2027-01-04 09:00:00");

    wallclock::jump(86400);
    EXPECT_EQ(unused(runner(5)), 1);
}

TEST_F(Lottery, ExtraSpinsComeOnceForEachReasonTheServerCounts) {
    EXPECT_EQ(unused(runner(2)), 2);
    EXPECT_EQ(errorOf(runner(2)), 2) << "one share a day";

    EXPECT_EQ(errorOf(runner(3)), 2) << "no advert watched";
    watchAdvert(4);
    EXPECT_EQ(errorOf(runner(3)), 2) << "another type's advert";
    watchAdvert(13);
    EXPECT_EQ(unused(runner(3)), 3);
    EXPECT_EQ(errorOf(runner(3)), 2) << "each advert once";

    std::vector<std::int64_t> afterReports;
    // Reports 3, 6 and 9 each add a spin, taking the count from 3 to 6; report 12 adds none.
    for (int report = 1; report <= 12; ++report) afterReports.push_back(unused(runner(4)));
    EXPECT_EQ(afterReports, (std::vector<std::int64_t>{3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6}));
}

TEST_F(Lottery, OnlyAPlayableLotteryAndOnlyThePlayersOwnHistory) {
    EXPECT_EQ(errorOf(runner(5, 11)), 3) << "the code giveaway is no lottery";
    EXPECT_EQ(errorOf(runner(1, 999)), 3);
    EXPECT_EQ(errorOf(post("activityRunner", {{"datatype", 1}, {"activityid", lotteryId}})), 6);
    ASSERT_EQ(errorOf(runner(1)), 0);

    token = login("bob");
    EXPECT_TRUE(runner(9)["Data"].items().empty());
    EXPECT_EQ(unused(runner(5)), 1);

    // The event itself still runs, to 13, but its effective window ended at -1, and that is enough
    // to refuse the spin.
    restart(R"({"activities": {"events": [{"id": 33, "activty_type": 19, "start_time": -3, "end_time": 13,
                                            "effective_start_time": -3, "effective_end_time": -1}]}})");
    EXPECT_EQ(errorOf(runner(1)), 3) << "its playable window is over";
}

TEST_F(Lottery, AShoppingCardComesWithACodeAndAWheelWithoutWeightsDrawsNothing) {
    // Weight 0 keeps the first slot out of the draw, so the only possible prize is the second and
    // the check needs no luck.
    restart(R"({"lotteryPrizes": {"33": [{"sort": 1, "prop_data": "1001_5", "weight": 0},
                                          {"sort": 2, "prop_data": "1022_1", "weight": 3}]}})");
    EXPECT_EQ(runner(1)["reward"].printed(), "1022_1");
    const std::string code = runner(9)["Data"][0]["key"].printed();
    EXPECT_THAT(code, testing::MatchesRegex("GK[0-9a-f]{12}"));

    // The free spin went on the card above, so the share leaves exactly one spin, which the
    // refused draw must not use up.
    restart(R"({"lotteryPrizes": {"33": [{"sort": 1, "prop_data": "1001_5", "weight": 0}]}})");
    EXPECT_EQ(unused(runner(2)), 1);
    EXPECT_EQ(errorOf(runner(1)), 8);
    EXPECT_EQ(unused(runner(5)), 1) << "a refused spin spends nothing";
}

}  // namespace

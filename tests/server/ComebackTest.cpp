/*
 * Checks the offer to returning players: seven days of sign-in rewards and a list of tasks. Action
 * 1 reads the offer, 2 signs a day, 3 reports progress on a task and 4 claims its goods. The tests
 * read the offer before they sign or report anything, and jump the clock to reach a new day or the
 * end.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

class ComebackServer : public ServerFixture {
protected:
    Json call(int datatype, const http::Form& fields = {}) {
        http::Form form = {{"Token", token}, {"datatype", datatype}};
        for (const http::Form::Field& field : fields.fields()) form.add(field.name, field.value);
        return post("actreturn", form);
    }
    Json sign(int rewardid, int day) { return call(2, {{"rewardid", rewardid}, {"day", day}}); }
    const std::string token = login();
};

TEST_F(ComebackServer, OffersSevenDaysOfOneClaimADayInOrder) {
    const Json offer = call(1);
    // Seven days to the hour from January 4 at 09:00, where the clock stands.
    EXPECT_EQ(offer["Data"][0]["endtime"].text(), "2027-01-11 09:00:00");
    EXPECT_EQ(offer["Data"][0]["signtime"].text(), "1900-01-01 00:00:00");
    EXPECT_EQ(offer["Data"][0]["date"].integer(), 7);
    EXPECT_EQ(offer["Signreward"].items().size(), 7);
    // Day 2 before day 1 gets error 2; reward 102 for day 1 gets 3, because reward and day must
    // belong together, as 101 and 1 do.
    EXPECT_EQ(errorOf(sign(102, 2)), 2);
    EXPECT_EQ(errorOf(sign(102, 1)), 3);
    EXPECT_EQ(sign(101, 1)["Prop"].text(), "1001_300,1002_1");
    EXPECT_EQ(errorOf(sign(102, 2)), 2);
    // 09:00 plus 15 hours is midnight: the next claim opens with the new date, not 24 hours after
    // the last one.
    wallclock::jump(15 * 3600);
    EXPECT_EQ(sign(102, 2)["Prop"].text(), "1003_1,1008_5");
    EXPECT_EQ(call(1)["Data"][0]["signdays"].integer(), 2);
    wallclock::jump(7 * 24 * 3600);
    EXPECT_EQ(errorOf(call(1)), 8);
    EXPECT_EQ(errorOf(sign(103, 3)), 8);
}

TEST_F(ComebackServer, KeepsTheGreatestProgressUpToItsTargetAndPaysATaskOnce) {
    call(1);
    EXPECT_EQ(errorOf(call(4, {{"missionid", 1}})), 3);
    EXPECT_EQ(errorOf(call(3, {{"missionid", 99}, {"jindu", 1}})), 3);
    for (const int jindu : {2, 1, 7}) call(3, {{"missionid", 1}, {"jindu", jindu}});
    EXPECT_EQ(call(1)["Mission"][0]["jindu"].integer(), 3);
    EXPECT_EQ(call(4, {{"missionid", 1}})["Prop"].text(), "1001_200");
    EXPECT_EQ(errorOf(call(4, {{"missionid", 1}})), 2);
    EXPECT_EQ(call(1)["Mission"][0]["is_get"].integer(), 1);
}

TEST_F(ComebackServer, AnswersADayOrATaskSentAgainUnderItsNameWithTheSameGoods) {
    call(1);
    const auto signAs = [&](const char* claim) { return call(2, {{"rewardid", 101}, {"day", 1}, {"claim", claim}}); };
    EXPECT_EQ(signAs("a")["Prop"].text(), "1001_300,1002_1");
    EXPECT_EQ(signAs("a")["Prop"].text(), "1001_300,1002_1");
    // Another name makes it a new claim, and day 1 is already paid.
    EXPECT_EQ(errorOf(signAs("b")), 2);
    EXPECT_EQ(call(1)["Data"][0]["signdays"].integer(), 1);

    call(3, {{"missionid", 1}, {"jindu", 3}});
    const auto claimAs = [&](const char* claim) { return call(4, {{"missionid", 1}, {"claim", claim}}); };
    EXPECT_EQ(claimAs("a")["Prop"].text(), "1001_200");
    EXPECT_EQ(claimAs("a")["Prop"].text(), "1001_200");
    EXPECT_EQ(errorOf(claimAs("b")), 2);
    // Names count per account: bob's "a" finds no earlier payment to repeat, and his own task has
    // no progress.
    EXPECT_EQ(errorOf(post("actreturn", {{"Token", login("bob")}, {"datatype", 4}, {"missionid", 1}, {"claim", "a"}})),
              3);
}

TEST_F(ComebackServer, WaitsForAnAbsenceWhereTheDataFileAsksForOne) {
    restart(R"({"comeback": {"absentDays": 3}})");
    EXPECT_EQ(errorOf(call(1)), 8);
    // Two days away are too few for the three asked; without this setting the other tests get the
    // offer at once.
    wallclock::jump(2 * 24 * 3600);
    EXPECT_EQ(errorOf(call(1)), 8);
    wallclock::jump(3 * 24 * 3600);
    EXPECT_EQ(errorOf(call(1)), 0);
}

}  // namespace

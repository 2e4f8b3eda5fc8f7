/*
 * Checks the bubbles activity, where one action reports a level, another claims a stage, and
 * state() reads back what the server keeps for the account in the token.
 */
#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

constexpr int bubblesId = 23;

class Bubbles : public ServerFixture {
protected:
    Json bubbles(int datatype, const http::Form& more = {}) {
        http::Form form{{"Token", token}, {"datatype", datatype}};
        for (const http::Form::Field& field : more.fields()) form.add(field.name, field.value);
        return post("activitypaopao", form);
    }
    Json state() { return post("load", {{"Token", token}, {"datatype", 13}, {"ActivityId", bubblesId}})["Data"][0]; }

    std::string token = login();
};

}  // namespace

TEST_F(Bubbles, AStageIsPaidOnceWhenItsBubblesAreThere) {
    struct Claim {
        int stage, error;
    };
    EXPECT_EQ(errorOf(bubbles(1, {{"level", 11}})), 3);
    ASSERT_EQ(errorOf(bubbles(1, {{"level", 5}})), 0);
    const Json stages = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", bubblesId}})["Data"];
    // Level 5 covers stages 1 and 2. Stage 3 is claimed too early, the second claim of 2 is a
    // repeat, 1 is still paid after 2, and 4 lies past the three stages.
    for (const Claim claim : {Claim{3, 3}, Claim{2, 0}, Claim{2, 2}, Claim{1, 0}, Claim{4, 3}}) {
        const Json reply = bubbles(2, {{"reward", claim.stage}, {"activityid", bubblesId}});
        EXPECT_EQ(errorOf(reply), claim.error) << claim.stage;
        // So that an install without the list of stages can grant it.
        if (claim.error == 0) {
            // Stages count from 1 and the list from 0.
            EXPECT_EQ(reply["Prop"].printed(), stages[claim.stage - 1]["prop_data"].printed());
        }
    }
    const Json now = state();
    EXPECT_EQ(now["level"].integer(), 5);
    EXPECT_EQ(now["rewardone"].integer(), 1);
    EXPECT_EQ(now["rewardtwo"].integer(), 1);
    EXPECT_EQ(now["rewardthree"].integer(), 0);
    EXPECT_EQ(now["endtime"].printed(), "2027-01-17 23:59:59");

    // From here state() answers for bob, whose level the first account's 5 has not touched.
    token = login("bob");
    EXPECT_EQ(state()["level"].integer(), 0);
    const Json bobs = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", bubblesId}})["Data"];
    ASSERT_EQ(bobs.items().size(), 3u);
    EXPECT_EQ(bobs[2]["sort"].integer(), 3);
}

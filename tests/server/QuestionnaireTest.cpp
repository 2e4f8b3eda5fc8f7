/*
 * Checks that the questionnaire is offered for thirty days, pays its reward once per account and
 * stores the answers as sent.
 */
#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

class Questionnaire : public ServerFixture {
protected:
    Json news() { return post("load", {{"Token", token}, {"datatype", 9}})["Data"][0]; }
    Json answer() { return post("question", {{"Token", token}, {"info", "2_0,3_1"}, {"one", ""}, {"two", "null"}}); }

    std::string token = login();
};

TEST_F(Questionnaire, OpenForThirtyDaysFromTheAccountAndRewardedOnce) {
    // The account starts on 2027-01-04 at 09:00, and thirty days later is 2027-02-03 at the same
    // hour.
    EXPECT_EQ(news()["questionendtime"].text(), "2027-02-03 09:00:00");
    EXPECT_EQ(news()["is_question"].integer(), 0);
    const Json rewarded = answer();
    ASSERT_EQ(errorOf(rewarded), 0);
    EXPECT_EQ(rewarded["Data"].text(), "1001_500,1008_10");
    EXPECT_EQ(errorOf(answer()), 2);
    EXPECT_EQ(news()["is_question"].integer(), 1);
    const auto stored = rows("SELECT info, one, two FROM questionnaires");
    // One row shows that the refused second answer stored nothing; "null" is kept as plain text.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text("info"), "2_0,3_1");
    EXPECT_EQ(stored[0].text("two"), "null");

    token = login("bob");
    EXPECT_EQ(news()["is_question"].integer(), 0);
    EXPECT_EQ(errorOf(post("question", {{"info", "1"}})), 6);
}

}  // namespace

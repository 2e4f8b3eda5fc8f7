/*
 * Checks that an account finds its welcome mails, that a claim pays the owner once and that
 * expired mail disappears. Mail ids come from the listing, and claims send them back with a token,
 * so ownership is judged by the session.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

class Mailbox : public ServerFixture {
protected:
    Json mailbox(const std::string& token) { return post("load", {{"Token", token}, {"datatype", 1}}); }
    Json claim(const std::string& token, std::int64_t id) {
        return post("readmail", {{"Token", token}, {"Mailid", std::to_string(id)}});
    }
};

TEST_F(Mailbox, WelcomesEachAccountOnceAndLetsOnlyItsOwnerClaimEachMailOnce) {
    const std::string alice = login(), bob = login("bob");
    const Json mails = mailbox(alice);
    ASSERT_EQ(mails["Data"].items().size(), 5);
    EXPECT_EQ(mails["Data"][0]["param"].text(), "1001_300,1013_60");
    EXPECT_EQ(mails["Data"][0]["endtime"].text(), "2027-02-03 09:00:00");
    EXPECT_EQ(mails["Data"][3]["type"].integer(), 2);
    const std::int64_t first = *mails["Data"][0]["id"].integer();

    // Bob tries while the mail is still unclaimed, so his 8 can only come from ownership; a second
    // claim by the owner is 2 instead.
    EXPECT_EQ(errorOf(claim(bob, first)), 8);
    EXPECT_EQ(errorOf(claim(alice, first)), 0);
    EXPECT_EQ(errorOf(claim(alice, first)), 2);
    EXPECT_EQ(mailbox(alice)["Data"].items().size(), 4);
    EXPECT_EQ(mailbox(bob)["Data"].items().size(), 5);
}

TEST_F(Mailbox, AnswersAClaimSentAgainUnderItsNameOnlyToItsOwner) {
    const std::string alice = login(), bob = login("bob");
    const std::int64_t first = *mailbox(alice)["Data"][0]["id"].integer();
    // The claim name marks a retry: "a" sent twice succeeds twice, while "b" is a new claim on a
    // mail already taken.
    const auto claimAs = [&](const std::string& token, const char* name) {
        return errorOf(post("readmail", {{"Token", token}, {"Mailid", std::to_string(first)}, {"claim", name}}));
    };
    EXPECT_EQ(claimAs(alice, "a"), 0);
    EXPECT_EQ(claimAs(alice, "a"), 0);
    EXPECT_EQ(claimAs(alice, "b"), 2);
    EXPECT_EQ(claimAs(bob, "a"), 8);
}

TEST_F(Mailbox, ListsNoExpiredMailAndSaysSoWhenNoneIsLeft) {
    // The restart precedes the login, so the account starts with this single one-day mail, and a
    // jump of two days outlasts it.
    restart(R"({"mails": [{"title": "短", "param": "1001_1", "days": 1}]})");
    const std::string token = login();
    EXPECT_EQ(mailbox(token)["Data"].items().size(), 1);
    wallclock::jump(2 * 24 * 3600);
    EXPECT_EQ(errorOf(mailbox(token)), 8);
}

}  // namespace

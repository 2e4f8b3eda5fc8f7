#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

constexpr int invitationActivity = 18;

class Invitations : public ServerFixture {
protected:
    // The binding follows the login because it needs the token. Each name gets its own weixin, so
    // two players of one test don't collide.
    std::string weixinPlayer(const std::string& name) {
        const std::string token = login(name);
        post("load", {{"Token", token}, {"datatype", 8}, {"weixin", "wx-" + name}});
        return token;
    }
    Json state(const std::string& token, int activity = invitationActivity) {
        return post("activityWeixinInvite", {{"Token", token}, {"datatype", 0}, {"activityid", activity}});
    }
    // Type 1 claims for the invitee whose key is the id; a higher type is a chest, which needs no
    // id and leaves it at "0".
    int claim(const std::string& token, int type, const std::string& id = "0") {
        return errorOf(
            post("activityWeixinInvite",
                 {{"Token", token}, {"datatype", 2}, {"activityid", invitationActivity}, {"type", type}, {"id", id}}));
    }
    // Values are compared as printed text, so a test needn't care whether the server sends a
    // number or a string.
    static std::vector<std::string> column(const Json& list, const char* key) {
        std::vector<std::string> values;
        for (const Json& entry : list.items()) values.push_back(entry[key].printed());
        return values;
    }
};

TEST_F(Invitations, AWeixinPlayerFindsFourInviteesKnownByKeysOfTheServersOwn) {
    EXPECT_EQ(errorOf(state(login("plain"))), 8);
    const std::string token = weixinPlayer("wx");
    EXPECT_EQ(errorOf(state(token, 19)), 3);  // the lottery
    const Json reply = state(token);
    EXPECT_THAT(column(reply["Levels"], "sort"), testing::ElementsAre("1", "3", "5", "10"));
    // State 1 can be claimed, 2 has been claimed and 0 has yet to join.
    EXPECT_THAT(column(reply["Data"], "state"), testing::ElementsAre("1", "1", "2", "0"));
    for (const std::string& key : column(reply["Data"], "unionid"))
        EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_TRUE(reply["ExtraData"].items().empty());
    // Asking again shows the same number; a second look doesn't add four more.
    EXPECT_EQ(state(token)["Data"].items().size(), 4);
}

TEST_F(Invitations, EachRewardIsClaimedOnceAndOnlyWhenEarned) {
    const std::string token = weixinPlayer("wx"), other = weixinPlayer("other");
    // The keys are read once and used in all later claims, so they have to stay the same between
    // requests.
    const Json friends = state(token)["Data"];
    const auto key = [&](int k) { return friends[k]["unionid"].text().value_or(""); };
    const Json first =
        post("activityWeixinInvite",
             {{"Token", token}, {"datatype", 2}, {"activityid", invitationActivity}, {"type", 1}, {"id", key(0)}});
    EXPECT_EQ(first["Type"].text(), "1");
    EXPECT_EQ(first["Id"].text(), key(0));
    EXPECT_EQ(first["prop_data"].text(), "1001_200,1008_2") << "the goods, for an install without the list";
    EXPECT_EQ(claim(token, 1, key(0)), 2);
    EXPECT_EQ(claim(token, 1, key(2)), 2);  // claimed before
    EXPECT_EQ(claim(token, 1, key(3)), 3);  // joins tomorrow
    EXPECT_EQ(claim(other, 1, key(1)), 3);  // someone else's
    // The weixin name a player was bound with is no key, even though such a player exists.
    EXPECT_EQ(claim(token, 1, "wx-other"), 3);

    EXPECT_EQ(claim(token, 3), 0);
    EXPECT_EQ(claim(token, 3), 2);
    // The four invitees of the start don't open chest 5; the one added below does.
    EXPECT_EQ(claim(token, 5), 3);
    EXPECT_EQ(claim(token, 4), 3);  // no such chest
    EXPECT_THAT(column(state(token)["ExtraData"], "type"), testing::ElementsAre("3"));

    EXPECT_EQ(errorOf(post("standin/invite", {{"Token", token}})), 0);
    EXPECT_EQ(claim(token, 5), 0);
    wallclock::jump(24 * 3600);
    EXPECT_THAT(column(state(token)["Data"], "state"), testing::ElementsAre("2", "1", "2", "1", "1"));
    // Seven more bring the five to twelve, where the list is full and the next is answered with
    // 99.
    for (int k = 5; k < 12; ++k) EXPECT_EQ(errorOf(post("standin/invite", {{"Token", token}})), 0);
    EXPECT_EQ(errorOf(post("standin/invite", {{"Token", token}})), 99);
    EXPECT_EQ(errorOf(post("standin/invite", {{"Token", login("plain")}})), 8);
}

}  // namespace

#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

/// A claim that pays a stage, a glass, a day or a daily task, after what makes it due.
struct StageClaim {
    const char* path;
    http::Form due, claim;
};

class RepeatedClaims : public ServerFixture, public testing::WithParamInterface<StageClaim> {
protected:
    Json send(const std::string& path, const http::Form& form, const std::string& name = "") {
        http::Form full{{"Token", token}};
        for (const http::Form::Field& field : form.fields()) full.add(field.name, field.value);
        if (!name.empty()) full.add("claim", name);
        return post(path, full);
    }

    /// Its fields and their values, which are all plain.
    static std::string fieldsOf(const Json& reply) {
        std::string fields;
        for (const std::string& key : reply.keys()) fields += key + "=" + reply[key].printed() + ";";
        return fields;
    }

    std::string token = login();
};

}  // namespace

// The game keeps a claim's name until its goods are saved, and sends it again after a kill or an outage took the
// answer: the same name is answered as before, and pays nothing more; a new one is a repeat.
TEST_P(RepeatedClaims, TheSameNameIsAnsweredAsBeforeAndAnotherIsARepeat) {
    const StageClaim& claim = GetParam();
    if (!claim.due.fields().empty()) {
        ASSERT_EQ(errorOf(send(claim.path, claim.due)), 0);
    }
    const Json first = send(claim.path, claim.claim, "lost-answer");
    ASSERT_EQ(errorOf(first), 0);
    EXPECT_EQ(fieldsOf(send(claim.path, claim.claim, "lost-answer")), fieldsOf(first));
    EXPECT_EQ(errorOf(send(claim.path, claim.claim, "another")), 2);
    EXPECT_EQ(errorOf(send(claim.path, claim.claim)), 2);
}

INSTANTIATE_TEST_SUITE_P(StagesGlassesDaysAndTasks, RepeatedClaims,
                         testing::Values(StageClaim{"activitypaopao",
                                                    {{"datatype", 1}, {"level", 5}},
                                                    {{"datatype", 2}, {"reward", 1}, {"activityid", 23}}},
                                         StageClaim{"activitybar",
                                                    {{"datatype", 2}, {"level", 2}},
                                                    {{"datatype", 3}, {"reward", 2}, {"activityid", 1}}},
                                         StageClaim{"activitysign", {}, {{"Activiid", 30}}}, StageClaim{"sign", {}, {}},
                                         StageClaim{"save", {}, {{"datatype", 1}, {"taskname", "每日登录"}}},
                                         StageClaim{"save", {}, {{"datatype", 2}, {"day", 1}}}));

using RepeatedGiftCodes = RepeatedClaims;

// A gift code's refusals are texts. Only the name whose answer was lost gets the goods again: any other repeat, from
// another device of the same player too, is "2" with nothing to grant.
TEST_F(RepeatedGiftCodes, OnlyTheSameNameIsAnsweredWithTheGoodsAgain) {
    const http::Form code = {{"channel", "a1471"}, {"info", " guoxiang"}};
    const Json first = send("checkcdk", code, "lost-answer");
    ASSERT_EQ(errorOf(first), 0);
    EXPECT_EQ(fieldsOf(send("checkcdk", code, "lost-answer")), fieldsOf(first));
    token = login();
    EXPECT_EQ(fieldsOf(send("checkcdk", code, "lost-answer")), fieldsOf(first))
        << "under another session of the player";
    for (const char* other : {"another", ""}) {
        const Json again = send("checkcdk", code, other);
        EXPECT_EQ(again["Error"].printed(), "2");
        EXPECT_FALSE(again.has("Data")) << "under the name \"" << other << "\"";
    }
}

TEST_F(RepeatedGiftCodes, AKeptAnswerOutlivesItsCodeInTheDataFile) {
    const http::Form code = {{"channel", "a1471"}, {"info", "guoxiang"}};
    const Json first = send("checkcdk", code, "lost-answer");
    ASSERT_EQ(errorOf(first), 0);
    restart(R"({"redeemCodes": {"GUOXIANG": null}})");
    EXPECT_EQ(fieldsOf(send("checkcdk", code, "lost-answer")), fieldsOf(first));
    EXPECT_EQ(send("checkcdk", code, "another")["Error"].printed(), "1");
}

// The card's free continue is for a level in play, once a day: its name is a repeat only on the day it was granted.
TEST_F(RepeatedClaims, AFreeContinueIsAnsweredAgainUnderItsNameOnItsDayOnly) {
    const Json order = send("beforepay", {{"type", 21}});
    ASSERT_EQ(errorOf(post("standin/pay", {{"order", order["Order"].printed()}})), 0);
    const Json first = send("monthcard", {{"datatype", 3}}, "lost-answer");
    ASSERT_EQ(errorOf(first), 0);
    for (const int datatype : {3, 4}) {
        EXPECT_EQ(fieldsOf(send("monthcard", {{"datatype", datatype}}, "lost-answer")), fieldsOf(first));
        EXPECT_EQ(errorOf(send("monthcard", {{"datatype", datatype}}, "another")), 2);
        EXPECT_EQ(errorOf(send("monthcard", {{"datatype", datatype}})), 2);
    }

    wallclock::pin(DateTime(2027, 1, 5, 9));
    const Json nextDay = send("monthcard", {{"datatype", 3}}, "lost-answer");
    ASSERT_EQ(errorOf(nextDay), 0) << "the day's own continue, not the last day's answer";
    EXPECT_EQ(nextDay["Data"].printed(), "2027-01-05 23:59:59");
    EXPECT_EQ(errorOf(send("monthcard", {{"datatype", 3}}, "another")), 2);
}

TEST_F(RepeatedClaims, AnInvitationsRewardIsAnsweredAgainOnlyUnderItsName) {
    post("load", {{"Token", token}, {"datatype", 8}, {"weixin", "wx-alice"}});
    const Json friends = send("activityWeixinInvite", {{"datatype", 0}, {"activityid", 18}})["Data"];
    const http::Form friendReward = {
        {"datatype", 2}, {"activityid", 18}, {"type", 1}, {"id", friends[0]["unionid"].printed()}};
    const http::Form chest = {{"datatype", 2}, {"activityid", 18}, {"type", 3}, {"id", "0"}};
    for (const http::Form& claim : {friendReward, chest}) {
        const Json first = send("activityWeixinInvite", claim, "lost-answer");
        ASSERT_EQ(errorOf(first), 0);
        EXPECT_EQ(fieldsOf(send("activityWeixinInvite", claim, "lost-answer")), fieldsOf(first));
        EXPECT_EQ(errorOf(send("activityWeixinInvite", claim, "another")), 2);
        EXPECT_EQ(errorOf(send("activityWeixinInvite", claim)), 2);
    }
}

// The server has no book of welcome gifts: the record that confirms one holds it, and the answer names the gift.
TEST_F(RepeatedClaims, AWelcomeGiftsRecordIsAnsweredWithItsGiftAndAgainUnderItsNameOnly) {
    const http::Form gift = {{"datatype", 0}, {"Info", "100,20"}, {"welfare", "1001_300"}, {"welfareid", 1}};
    const Json first = send("save", gift, "lost-answer");
    ASSERT_EQ(errorOf(first), 0);
    EXPECT_EQ(fmt::format("{} {}", first["Welfare"].printed(), first["WelfareId"].printed()), "1001_300 1");
    const http::Form later = {{"datatype", 0}, {"Info", "400,20"}, {"welfare", "1001_300"}, {"welfareid", 1}};
    EXPECT_EQ(fieldsOf(send("save", later, "lost-answer")), fieldsOf(first));
    EXPECT_EQ(send("load", {{"datatype", 8}})["Data"][0]["userdata"].printed(), "100,20")
        << "an answer again stores nothing";
    EXPECT_EQ(errorOf(send("save", later, "another")), 0);
    EXPECT_EQ(send("load", {{"datatype", 8}})["Data"][0]["userdata"].printed(), "400,20");
    EXPECT_TRUE(send("save", {{"datatype", 0}, {"Info", "400,20"}})["Welfare"].isNull()) << "no claim, no gift";
    for (const http::Form& bad : {http::Form{{"datatype", 0}, {"Info", "1"}, {"welfare", std::string(300, '1')}},
                                  http::Form{{"datatype", 0}, {"Info", "1"}, {"welfareid", "x"}}})
        EXPECT_EQ(errorOf(send("save", bad, "bad")), 3);
}

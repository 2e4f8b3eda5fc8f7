#include <gmock/gmock.h>

#include "ServerFixture.h"

using testing::ElementsAre;

namespace {

class TakenClaims : public ServerFixture {
protected:
    TakenClaims() { restart(R"({"updateRewards": {"1.5.0": "1007_5"}})"); }

    /// The update reward, claimed under `name` with the game's text of the claim.
    Json claim(const std::string& name, const std::string& what, const std::string& as = "") {
        return post("getgengxinreward",
                    {{"Token", as.empty() ? token : as}, {"version", "1.5.0"}, {"claim", name}, {"what", what}});
    }
    Json load(const std::string& open = "", const std::string& as = "") {
        return post("load", {{"Token", as.empty() ? token : as}, {"datatype", 8}, {"open", open}});
    }
    Json take(const std::string& taken, const std::string& as = "") {
        return post("takeclaims", {{"Token", as.empty() ? token : as}, {"taken", taken}});
    }
    static std::vector<std::string> claimsOf(const Json& list) {
        std::vector<std::string> names;
        for (const Json& item : list.items())
            names.push_back(item.isObject() ? item["claim"].printed() : item.printed());
        return names;
    }

    std::string token = login();
};

}  // namespace

// The answer that a lost reply took is kept with the game's text of the claim, and offered to the account's installs
// until one says that it has taken it in.
TEST_F(TakenClaims, AKeptAnswerIsOfferedUntilAnInstallOfTheAccountHasTakenItIn) {
    const Json granted = claim("lost-answer", "update reward");
    ASSERT_EQ(errorOf(granted), 0);
    const Json open = load(R"(["lost-answer", "never-sent"])");
    ASSERT_EQ(errorOf(open), 0);
    ASSERT_EQ(open["Open"].items().size(), 1);
    EXPECT_EQ(open["Open"][0]["what"].printed(), "update reward");
    EXPECT_EQ(open["Open"][0]["answer"]["Data"].printed(), "1007_5");
    EXPECT_THAT(claimsOf(open["Open"]), ElementsAre("lost-answer"));
    EXPECT_TRUE(open["Taken"].items().empty());

    const std::string other = login("bob");
    EXPECT_EQ(errorOf(take(R"(["lost-answer"])", other)), 0);
    EXPECT_THAT(claimsOf(load("", token)["Open"]), ElementsAre("lost-answer")) << "another player's word counts not";

    EXPECT_EQ(errorOf(take(R"(["lost-answer", "unknown"])")), 0);
    const Json after = load(R"(["lost-answer", "never-sent"])");
    EXPECT_TRUE(after["Open"].items().empty());
    EXPECT_THAT(claimsOf(after["Taken"]), ElementsAre("lost-answer"));
    EXPECT_EQ(claim("lost-answer", "update reward")["Data"].printed(), "1007_5")
        << "the install that still waits is answered as before";
    EXPECT_TRUE(load()["Open"].items().empty());
}

TEST_F(TakenClaims, AnAnswerWithoutTheGamesTextIsKeptForRepeatsButOfferedToNoOtherInstall) {
    ASSERT_EQ(errorOf(claim("lost-answer", "")), 0);
    const Json open = load();
    EXPECT_TRUE(open["Open"].isArray());
    EXPECT_TRUE(open["Open"].items().empty());
    EXPECT_EQ(claim("lost-answer", "")["Data"].printed(), "1007_5");
}

// The game's text of a claim is the sender's to choose: a task's or a region's kept answer names what the server
// confirmed, which the next install grants, whatever the text says.
TEST_F(TakenClaims, ATaskOrRegionAnswerNamesWhatWasConfirmedNotWhatTheTextSays) {
    restart(R"({"claimable": {"tasks": ["cheap", "rich"], "achievements": ["cheap", "rich"]}})");
    const Json task = post("save", {{"Token", token},
                                    {"datatype", 1},
                                    {"taskname", "cheap"},
                                    {"claim", "task-claim"},
                                    {"what", "daily task 2027-01-04 rich"}});
    const Json region = post("save", {{"Token", token},
                                      {"datatype", 3},
                                      {"achievename", "cheap"},
                                      {"claim", "region-claim"},
                                      {"what", "achievement rich"}});
    EXPECT_EQ(task["Task"].printed(), "cheap");
    EXPECT_EQ(region["Region"].printed(), "cheap");
    const Json open = load();
    ASSERT_THAT(claimsOf(open["Open"]), ElementsAre("task-claim", "region-claim"));
    EXPECT_EQ(open["Open"][0]["answer"]["Task"].printed(), "cheap");
    EXPECT_EQ(open["Open"][1]["answer"]["Region"].printed(), "cheap");
}

// Whatever the game sends beside its claims is bounded as its own texts are, and a refusal names the field.
TEST_F(TakenClaims, ListsAndTextsBeyondWhatTheGameSendsAreRefusedNamingTheField) {
    const Json longText = claim("lost-answer", std::string(257, 'x'));
    EXPECT_EQ(errorOf(longText), 3);
    EXPECT_EQ(longText["Field"].printed(), "what");
    EXPECT_EQ(errorOf(claim("another", std::string(256, 'x'))), 0) << "and nothing was paid by the refused one";

    std::string many = "[";
    for (int i = 0; i < 65; ++i) many += (i ? "," : "") + Json::quote("name" + std::to_string(i));
    many += "]";
    for (const std::string& list : {std::string("not json"), std::string(R"({"a": 1})"), std::string("[1, 2]"),
                                    R"([")" + std::string(65, 'a') + R"("])", many}) {
        const Json taken = take(list);
        EXPECT_EQ(errorOf(taken), 3) << list;
        EXPECT_EQ(taken["Field"].printed(), "taken") << list;
        const Json open = load(list);
        EXPECT_EQ(errorOf(open), 3) << list;
        EXPECT_EQ(open["Field"].printed(), "open") << list;
    }
    EXPECT_EQ(errorOf(take(R"(["another"])", "no such token")), 6);
    EXPECT_EQ(claimsOf(load()["Open"]), std::vector<std::string>{"another"});
}

TEST_F(TakenClaims, ADatabaseFromBeforeGainsTheColumnsAndItsAnswersAreOfferedToNone) {
    ASSERT_EQ(errorOf(claim("lost-answer", "update reward")), 0);
    server.reset();
    {
        server::Database db(databaseFile);
        db.script(
            "CREATE TABLE old AS SELECT account, what, claim, answer FROM claim_answers; DROP TABLE claim_answers; "
            "ALTER TABLE old RENAME TO claim_answers;");
    }
    restart(R"({"updateRewards": {"1.5.0": "1007_5"}})");
    EXPECT_TRUE(load()["Open"].items().empty());
    EXPECT_EQ(claim("lost-answer", "update reward")["Data"].printed(), "1007_5");
    EXPECT_EQ(errorOf(take(R"(["lost-answer"])")), 0);
}

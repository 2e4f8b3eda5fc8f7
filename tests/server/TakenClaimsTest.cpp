#include <gmock/gmock.h>

#include "ServerFixture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

/// The longest list of names that a save or load may send: twice the most that the game keeps.
constexpr int farBeyondTheGame = 2048;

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
    /// A load of the install `install`, whose record carries `carried`.
    Json loadOf(const std::string& install, const std::string& carried) {
        return post("load", {{"Token", token}, {"datatype", 8}, {"install", install}, {"carried", carried}});
    }
    /// A record of level `level` uploaded by `install` as its upload number `upload`, holding the goods of `claims`.
    Json save(const std::string& install, int upload, const std::string& claims, int level = 5) {
        return post("save", {{"Token", token},
                             {"datatype", 0},
                             {"Info", fmt::format("100,{},0,25,,,", level)},
                             {"claims", claims},
                             {"install", install},
                             {"upload", upload}});
    }
    /// An answer granted to the account under `name`, as every claim's is kept.
    void granted(const std::string& name) const {
        server::Database(databaseFile)
            .change(
                "INSERT INTO claim_answers (account, what, claim, answer, asked) SELECT account, 'kind', ?, "
                "'{\"Error\": 0}', 'update reward' FROM tokens LIMIT 1",
                name);
    }
    std::string storedRecord() const { return rows("SELECT userdata FROM profiles").at(0).text("userdata"); }
    Json take(const std::string& taken, const std::string& as = "") {
        return post("takeclaims", {{"Token", as.empty() ? token : as}, {"taken", taken}});
    }
    static std::string listOf(const std::vector<std::string>& names) {
        std::string list = "[";
        for (const std::string& name : names) list += (list.size() > 1 ? "," : "") + Json::quote(name);
        return list + "]";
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

// The names go up with the record that holds the goods, in one request: an answer is open for as long as no stored
// record carries its name, whatever else was lost, and open for each install whose own record lacks it.
TEST_F(TakenClaims, AnAnswerIsOpenUntilTheStoredRecordCarriesItsNameAndForEachRecordThatLacksIt) {
    granted("first");
    granted("second");
    const Json lost = loadOf("R", "[]");
    EXPECT_THAT(claimsOf(lost["Open"]), ElementsAre("first", "second")) << "no record has taken them in";

    ASSERT_EQ(errorOf(save("R", 1, R"(["first"])")), 0);
    const Json taken = loadOf("B", "[]");
    EXPECT_THAT(claimsOf(taken["Open"]), ElementsAre("second", "first")) << "what the copy lacks comes first";
    EXPECT_EQ(taken["Open"][0]["copy"].integer(), 0);
    EXPECT_EQ(taken["Open"][1]["copy"].integer(), 1);
    EXPECT_THAT(claimsOf(taken["Carried"]), ElementsAre("first"));
    EXPECT_THAT(claimsOf(loadOf("R", R"(["first"])")["Open"]), ElementsAre("second"));
    EXPECT_THAT(claimsOf(load()["Open"]), ElementsAre("second")) << "a game from before hears of what the copy lacks";

    // A record that replaces the copy without a name gives its answer to the installs again; one from a game from
    // before, which sends no names, keeps those stored.
    ASSERT_EQ(errorOf(save("B", 1, "[]")), 0);
    EXPECT_THAT(claimsOf(loadOf("R", R"(["first"])")["Open"]), ElementsAre("first", "second"));
    ASSERT_EQ(errorOf(save("B", 2, R"(["first", "second"])")), 0);
    ASSERT_EQ(errorOf(post("save", {{"Token", token}, {"datatype", 0}, {"Info", "100,6,0,25,,,"}})), 0);
    const Json kept = loadOf("R", "[]");
    EXPECT_THAT(claimsOf(kept["Carried"]), ElementsAre("first", "second"));
    EXPECT_TRUE(kept["Open"].items().empty() || kept["Open"][0]["copy"].integer() == 1);
}

// A mark of the route kept for older games speaks for a record stored by one (no names), never for one that says itself
// what it holds: beside that, it would hand the copy names without their goods.
TEST_F(TakenClaims, AMarkCountsOnlyBesideARecordStoredWithoutNames) {
    granted("a");
    granted("b");
    const auto copyHolds = [&] {
        std::vector<std::string> names;
        for (const Json& item : loadOf("B", "[]")["Open"].items())
            if (item["copy"].integer() == 1) names.push_back(item["claim"].printed());
        return names;
    };
    ASSERT_EQ(errorOf(save("R", 1, "[]")), 0);
    EXPECT_EQ(errorOf(take(R"(["a"])")), 0);
    EXPECT_TRUE(copyHolds().empty());
    EXPECT_TRUE(loadOf("B", "[]")["Carried"].items().empty());

    const auto saveFromBefore = [&] {
        return errorOf(post("save", {{"Token", token}, {"datatype", 0}, {"Info", "100,6,0,25,,,"}}));
    };
    ASSERT_EQ(saveFromBefore(), 0);
    EXPECT_EQ(errorOf(take(R"(["a"])")), 0);
    EXPECT_THAT(copyHolds(), ElementsAre("a")) << "an older game's record holds what it marks";

    ASSERT_EQ(errorOf(save("R", 2, R"(["b"])")), 0);
    EXPECT_EQ(errorOf(take(R"(["a"])")), 0);
    EXPECT_THAT(copyHolds(), ElementsAre("b"));
    ASSERT_EQ(saveFromBefore(), 0);
    EXPECT_EQ(errorOf(take(R"(["a"])")), 0);
    EXPECT_THAT(copyHolds(), ElementsAre("a", "b")) << "what the copy it replaced held, and its own mark";
}

// The game keeps its names until they are gone, so it may send more than the server keeps answers for: the stored
// record carries those that are kept, and a list far beyond any the game sends is refused, naming the field.
TEST_F(TakenClaims, ARecordCarriesTheNamesWhoseAnswersAreKeptOfALongList) {
    std::vector<std::string> sent;
    for (int i = 0; i < 300; ++i) sent.push_back(fmt::format("n{}", i));
    for (int i = 44; i < 300; ++i) granted(sent[i]);
    sent.push_back("n50");
    const std::string list = listOf(sent);
    ASSERT_EQ(errorOf(save("R", 1, list)), 0);
    const std::vector<std::string> stored =
        claimsOf(Json::parse(rows("SELECT claims FROM profiles").at(0).text("claims")));
    EXPECT_EQ(stored, std::vector<std::string>(sent.begin() + 44, sent.end() - 1));
    const Json loaded = loadOf("R", list);
    EXPECT_TRUE(loaded["Open"].items().empty());
    EXPECT_THAT(claimsOf(loaded["Gone"]), UnorderedElementsAreArray(sent.begin(), sent.begin() + 44));

    std::vector<std::string> farTooMany;
    for (int i = 0; i <= farBeyondTheGame; ++i) farTooMany.push_back(fmt::format("m{}", i));
    const Json refused = save("R", 2, listOf(farTooMany));
    EXPECT_EQ(errorOf(refused), 3);
    EXPECT_EQ(refused["Field"].printed(), "claims");
    EXPECT_EQ(rows("SELECT upload FROM profiles").at(0).number("upload"), 1);
    farTooMany.pop_back();
    EXPECT_EQ(loadOf("R", listOf(farTooMany))["Gone"].items().size(), 256) << "the rest at a later load";
}

// Uploads of one install may overtake each other: the newest stands, the older is answered without replacing it, and
// the install hears the number stored, which it numbers above after a save that lost its count. Another install's
// record replaces it, as the comparison has decided.
TEST_F(TakenClaims, AnOlderUploadOfOneInstallReplacesNothing) {
    ASSERT_EQ(errorOf(save("R", 5, R"(["a"])", 7)), 0);
    const Json older = save("R", 4, "[]", 6);
    EXPECT_EQ(errorOf(older), 0);
    EXPECT_EQ(older["Older"].integer(), 1);
    EXPECT_EQ(errorOf(save("R", 5, "[]", 6)), 0);
    EXPECT_THAT(storedRecord(), testing::StartsWith("100,7,"));
    EXPECT_EQ(loadOf("R", "[]")["Upload"].integer(), 5);
    EXPECT_EQ(loadOf("B", "[]")["Upload"].integer(), 0);
    ASSERT_EQ(errorOf(save("B", 1, "[]", 3)), 0);
    EXPECT_THAT(storedRecord(), testing::StartsWith("100,3,"));
    ASSERT_EQ(errorOf(save("R", 2, "[]", 8)), 0) << "the install numbers from what it stored last";
    EXPECT_THAT(storedRecord(), testing::StartsWith("100,8,"));
}

// One load hands 32 answers: the rest follow once a record carries those, and a record names no more answers than
// the server keeps. A name that the server no longer keeps is said to be gone.
TEST_F(TakenClaims, AnswersArePagedAndBoundedAndTheGoneAreNamed) {
    std::string all = "[";
    for (int i = 0; i < 40; ++i) {
        granted(fmt::format("c{}", i));
        all += fmt::format("{}\"c{}\"", i ? "," : "", i);
    }
    const Json first = loadOf("R", "[]");
    ASSERT_EQ(first["Open"].items().size(), 32);
    EXPECT_EQ(first["More"].integer(), 1);
    std::string page = "[";
    for (int i = 0; i < 32; ++i) page += fmt::format("{}\"c{}\"", i ? "," : "", i);
    ASSERT_EQ(errorOf(save("R", 1, page + ",\"unknown\"]")), 0);
    const Json second = loadOf("R", page + ",\"unknown\"]");
    EXPECT_EQ(second["Open"].items().size(), 8);
    EXPECT_EQ(second["More"].integer(), 0);
    EXPECT_THAT(claimsOf(second["Gone"]), ElementsAre("unknown"));
    EXPECT_EQ(second["Open"][0]["claim"].printed(), "c32");

    // Welcome gifts, of which an account may claim any number.
    for (int i = 40; i < 300; ++i) {
        const Json gift = post("save", {{"Token", token},
                                        {"datatype", 0},
                                        {"Info", "100,5,0,25,,,"},
                                        {"claim", fmt::format("c{}", i)},
                                        {"what", "welcome gift"},
                                        {"welfareid", 1}});
        ASSERT_EQ(errorOf(gift), 0) << gift["Field"].printed();
    }
    EXPECT_EQ(rows("SELECT COUNT(*) AS kept FROM claim_answers").at(0).number("kept"), 256);
    EXPECT_THAT(claimsOf(loadOf("R", R"(["c0"])")["Gone"]), ElementsAre("c0")) << "the oldest are no longer kept";

    std::string tooMany = "[";
    for (int i = 0; i <= farBeyondTheGame; ++i) tooMany += fmt::format("{}\"n{}\"", i ? "," : "", i);
    tooMany += "]";
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, std::string>>{{"claims", tooMany},
                                                          {"claims", R"([")" + std::string(65, 'a') + R"("])"},
                                                          {"claims", "[1]"},
                                                          {"install", std::string(65, 'i')},
                                                          {"upload", "many"}}) {
        http::Form form = {{"Token", token}, {"datatype", 0}, {"Info", "100,9,0,25,,,"}};
        for (const auto& [name, fine] : {std::pair{"install", "R"}, {"upload", "9"}, {"claims", "[]"}})
            form.add(name, name == std::string(field) ? value : std::string(fine));
        const Json refused = post("save", form);
        EXPECT_EQ(errorOf(refused), 3) << field;
    }
    EXPECT_EQ(errorOf(post("load", {{"Token", token}, {"datatype", 8}, {"carried", tooMany}})), 3);
    EXPECT_THAT(storedRecord(), testing::StartsWith("100,5,")) << "no refused record was stored";
}

// The answers of unlimited energy are kept for repeats, one for each period that a claim grants, but their goods are
// the server's own end of it, which no install grants late: however many, whatever the records carry, they take no
// place among the answers listed.
TEST_F(TakenClaims, UnlimitedEnergyAnswersAreKeptForRepeatsAndListedToNoInstall) {
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(errorOf(post("getInfiniteTimeByWord",
                               {{"Token", token}, {"time", 30}, {"date", 0}, {"claim", fmt::format("energy-{}", i)}})),
                  0);
    granted("mail");
    ASSERT_EQ(errorOf(save("R", 1, R"(["energy-0"])")), 0);
    for (const char* carried : {"[]", R"(["energy-1"])"}) {
        const Json open = loadOf("B", carried);
        SCOPED_TRACE(carried);
        EXPECT_THAT(claimsOf(open["Open"]), ElementsAre("mail"));
        EXPECT_EQ(open["More"].integer(), 0);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) AS kept FROM claim_answers WHERE what = 'unlimited energy'").at(0).number("kept"),
              40);
}

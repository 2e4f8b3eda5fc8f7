/*
 * Drives the points activity with encrypted forms and checks its welcome, daily sign-in, missions
 * and refusals, then the event page key and the museum's missions. A request packs token,
 * activity, datatype and a number into one encrypted field, and the datatype chooses the action.
 * Most tests open with datatype "0", which grants the welcome points and reports the state; later
 * sums build on those 8888 points.
 */
#include <gmock/gmock.h>

#include "net/HttpAPI.h"
#include "server/ServerFixture.h"

namespace {

constexpr double oneDay = 24 * 3600;
constexpr const char* activity = "901";

// Base classes are constructed in the order listed, so CashActivityListed is in place before
// ServerFixture is built and goes after it.
class PointsMall : private CashActivityListed, public ServerFixture {
protected:
    PointsMall() : token(login()) {}

    /// The four values, joined and encrypted as the game sends them.
    Json mall(const std::string& datatype, const std::string& id = activity, const std::string& key = "Orchard8") {
        const std::string values = token + "&" + id + "&" + datatype + "&1798966800";
        return post("activity_points_mall", {{"Token", HttpAPI::Encrypt(values, key)}});
    }
    // Reading the score is itself a visit, so on a fresh account it also grants the welcome. A
    // reply without a score gives -1.
    int score() { return static_cast<int>(mall("0")["score"].integer().value_or(-1)); }

    std::string token;
};

TEST_F(PointsMall, TheFirstVisitGivesTheWelcomeOnce) {
    const Json first = mall("0");
    EXPECT_EQ(first["is_new"].integer(), 1);
    EXPECT_EQ(first["reward"].text(), "9001_8888");
    EXPECT_EQ(first["datatype"].text(), "0");
    const Json second = mall("0");
    EXPECT_EQ(second["is_new"].integer(), 0);
    EXPECT_FALSE(second.has("reward"));
    EXPECT_EQ(second["score"].integer(), 8888);
}

TEST_F(PointsMall, TheSignInPaysOnceADayAndItsDoubleOnce) {
    mall("0");
    // The double is refused with 3 until the day's sign-in is made, and with 2 once it has been
    // paid.
    EXPECT_EQ(errorOf(mall("s1")), 3);
    const Json signedIn = mall("s");
    EXPECT_EQ(signedIn["sign_first"].integer(), 1);
    EXPECT_EQ(signedIn["sign_days"].integer(), 1);
    EXPECT_EQ(signedIn["reward"].text(), "9001_300");
    const Json again = mall("s");
    EXPECT_EQ(again["sign_first"].integer(), 0);
    EXPECT_FALSE(again.has("reward"));
    EXPECT_EQ(mall("s1")["sign_r1"].integer(), 1);
    EXPECT_EQ(errorOf(mall("s1")), 2);
    // The sign-in and its double pay 300 each, so the score is 8888 + 600 = 9488.
    EXPECT_EQ(score(), 8888 + 600);

    wallclock::jump(oneDay);
    EXPECT_EQ(mall("0")["sign_r1"].integer(), 0);
    EXPECT_EQ(mall("s")["reward"].text(), "9001_400");
    // Days 3 to 8 are signed in without a gap, because the count checked below depends on an
    // unbroken run.
    for (int day = 3; day <= 8; ++day) {
        wallclock::jump(oneDay);
        mall("s");
    }
    // The eighth day starts a new week.
    EXPECT_EQ(mall("0")["sign_days"].integer(), 1);
}

TEST_F(PointsMall, AMissionPaysOnceDoneAndItsDoubleMakesTwiceItsPoints) {
    mall("0");
    // A reward goes through two steps: d2 marks the mission done, then r2 pays it. Asking before
    // d2 is 3, asking twice is 2.
    EXPECT_EQ(errorOf(mall("r2")), 3);
    EXPECT_EQ(mall("d2")["d2"].integer(), 1);
    EXPECT_EQ(mall("r2")["reward"].text(), "9001_800");
    EXPECT_EQ(errorOf(mall("r2")), 2);
    EXPECT_EQ(mall("r21")["reward"].text(), "9001_800");
    EXPECT_EQ(errorOf(mall("r21")), 2);

    mall("d3");
    // Taking the double straight away pays both shares at once, 1200, and marks r3 as taken, so
    // the plain reward is refused afterwards. For mission 2 the same total came in two halves of
    // 800.
    const Json doubled = mall("r31");
    EXPECT_EQ(doubled["reward"].text(), "9001_1200");
    EXPECT_EQ(doubled["r3"].integer(), 1);
    EXPECT_EQ(errorOf(mall("r3")), 2);
    EXPECT_EQ(score(), 8888 + 1600 + 1200);

    wallclock::jump(oneDay);
    const Json tomorrow = mall("0");
    EXPECT_EQ(tomorrow["d2"].integer(), 0);
    EXPECT_EQ(tomorrow["r21"].integer(), 0);
}

TEST_F(PointsMall, AFormThatIsNotTheGamesIsRefused) {
    const auto sealed = [](const std::string& values) { return HttpAPI::Encrypt(values, "Orchard8"); };
    struct Case {
        const char* what;
        std::string field;
        int error;
    };
    // Each case spoils one thing in a form that is otherwise right. A form that cannot be read or
    // names a wrong activity or datatype is 3; a well-formed one with an unknown token is 6.
    const std::vector<Case> cases = {
        {"plain text", token + "&901&0&1", 3},
        {"another key", HttpAPI::Encrypt(token + "&901&0&1", "Garden42"), 3},
        {"three values", sealed(token + "&901&0"), 3},
        {"five values", sealed(token + "&901&0&1&2"), 3},
        {"another activity", sealed(token + "&11&0&1"), 3},
        {"an unknown one", sealed(token + "&902&0&1"), 3},
        {"an unknown datatype", sealed(token + "&901&x&1"), 3},
        {"nobody's token", sealed("0123&901&0&1"), 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(errorOf(post("activity_points_mall", {{"Token", each.field}})), each.error);
    }
    // This is the account's first accepted visit, so exactly 8888 shows that none of the refused
    // forms changed the score.
    EXPECT_EQ(score(), 8888);
    // The same kind of form is refused and then accepted once desKey in the data names its key, so
    // the key is taken from the data and not fixed in the server.
    EXPECT_EQ(errorOf(post("activity_points_mall", {{"Token", HttpAPI::Encrypt(token + "&901&0&1", "Other123")}})), 3);
    restart(R"({"desKey": "Other123"})");
    EXPECT_EQ(errorOf(post("activity_points_mall", {{"Token", HttpAPI::Encrypt(token + "&901&0&1", "Other123")}})), 0);
}

TEST_F(PointsMall, TheAmountsAndTheEventPageKeyAreForThePointsActivityOnly) {
    const Json amounts = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", activity}});
    ASSERT_EQ(amounts["Data"].items().size(), 12);
    EXPECT_EQ(amounts["Data"][0]["name"].text(), "sign1");
    EXPECT_EQ(amounts["Data"][11]["prop_data"].text(), "9001_1000");

    const Json key = post("linkToH5", {{"token", token}, {"activityid", activity}});
    EXPECT_EQ(key["Activityid"].text(), "901");
    EXPECT_EQ(key["Key"].text()->size(), 32);
    // Each request gets a new key, even for the same account and activity.
    EXPECT_NE(post("linkToH5", {{"token", token}, {"activityid", activity}})["Key"].text(), key["Key"].text());
    EXPECT_EQ(errorOf(post("linkToH5", {{"token", token}, {"activityid", "11"}})), 3);
    EXPECT_EQ(errorOf(post("linkToH5", {{"token", "nobody"}, {"activityid", activity}})), 6);
}

TEST_F(PointsMall, TheMuseumHasFiveMissionsOfEachLevelWithoutCommas) {
    const Json missions = post("load", {{"Token", token}, {"datatype", 7}});
    std::map<std::string, int> perLevel;
    for (const Json& mission : missions["Data"].items()) {
        const std::string taskdata = *mission["taskdata"].text();
        // The level is the part of taskdata before its first comma. The map is sorted by key, so
        // the check below fixes both the levels and their order, and a sixth level would fail it.
        ++perLevel[taskdata.substr(0, taskdata.find(','))];
        EXPECT_THAT(*mission["desc"].text(), testing::Not(testing::HasSubstr(",")));
    }
    EXPECT_THAT(perLevel, testing::ElementsAre(testing::Pair("1", 5), testing::Pair("2", 5), testing::Pair("3", 5),
                                               testing::Pair("4", 5), testing::Pair("5", 5)));
}

}  // namespace

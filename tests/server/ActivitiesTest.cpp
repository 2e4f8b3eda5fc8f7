/*
 * Checks the server's activities: how they are listed, how giveaways hand out codes, and how those
 * codes are redeemed. Each test but the last restarts the server with activities of its own, whose
 * times are given mostly as days from today, then logs players in and asks on their behalf.
 * Handing out and redeeming are separate requests joined by the code, and both depend on the
 * giveaway's effective times.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "server/ServerFixture.h"

namespace {

/// A patch under which the shipped data file lists only the activities of `blocks`, whatever blocks it has.
std::string onlyActivities(const std::string& blocks) {
    // Every shipped block is first set to null, which drops it when the patch is applied, and then
    // the wanted blocks are written over that. With a and b shipped and only a wanted, the patch
    // holds a's new list and a null for b. In the other order the nulls would wipe out the wanted
    // blocks.
    const auto shipped = nlohmann::json::parse(files::read("content/server/server.json"));
    nlohmann::json patch = {{"activities", nlohmann::json::object()}};
    for (const auto& [name, block] : shipped["activities"].items()) patch["activities"][name] = nullptr;
    patch["activities"].update(nlohmann::json::parse(blocks));
    return patch.dump();
}

class Activities : public ServerFixture {
protected:
    Json list(const std::string& token) { return post("load", {{"Token", token}, {"datatype", 11}}); }
    Json code(const std::string& token, const std::string& activity) {
        return post("codegift", {{"Token", token}, {"Activityid", activity}});
    }
};

TEST_F(Activities, TheListComesByIdWithItsTimesCountedFromToday) {
    restart(onlyActivities(R"({
        "later": [{"id": 40, "activty_type": 4, "titile": "群", "start_time": -1, "end_time": 0.5,
                   "effective_start_time": "soon", "effective_end_time": 2}],
        "centre": [{"id": 7, "activty_type": 11, "titile": "码", "start_time": 0, "end_time": 30,
                    "effective_start_time": -1, "effective_end_time": 30}]})"));
    // Numbers count days from midnight today, which is 2027-01-04 here: 0 is that midnight, -1 the
    // one before, and 0.5 noon. A text such as "soon" is passed on unchanged.
    const Json reply = list(login());
    EXPECT_EQ(errorOf(reply), 0);
    EXPECT_EQ(reply["Date"].text(), "2027-01-04 09:00:00");
    ASSERT_EQ(reply["Data"].items().size(), 2);
    const Json& first = reply["Data"][0];
    const Json& second = reply["Data"][1];
    EXPECT_EQ(first["id"].integer(), 7);
    EXPECT_EQ(first["start_time"].text(), "2027-01-04 00:00:00");
    EXPECT_EQ(first["effective_start_time"].text(), "2027-01-03 00:00:00");
    EXPECT_EQ(second["end_time"].text(), "2027-01-04 12:00:00");
    EXPECT_EQ(second["effective_start_time"].text(), "soon");
    EXPECT_EQ(second["titile"].text(), "群");
    EXPECT_EQ(errorOf(list("nobody")), 6);
}

TEST_F(Activities, AGiveawayHandsEachAccountOneCodeUntilTheStockIsGone) {
    restart(R"({"activities": {"centre": [
        {"id": 7, "activty_type": 11, "codes": 1, "start_time": -1, "end_time": 30,
         "effective_start_time": -1, "effective_end_time": 30},
        {"id": 8, "activty_type": 11, "start_time": -1, "end_time": 30,
         "effective_start_time": 1, "effective_end_time": 30},
        {"id": 9, "activty_type": 4, "start_time": -1, "end_time": 30,
         "effective_start_time": -1, "effective_end_time": 30}]}})");
    const std::string alice = login("alice");
    // With a stock of one, alice's second request returns her first code instead of drawing on the
    // stock, and bob finds nothing left, which is error 8.
    const Json first = code(alice, "7");
    EXPECT_EQ(errorOf(first), 0);
    EXPECT_EQ(first["Activityid"].text(), "7");
    EXPECT_THAT(first["Data"].printed(), testing::StartsWith("GXJY-"));
    EXPECT_EQ(code(alice, "7")["Data"].printed(), first["Data"].printed());
    EXPECT_EQ(errorOf(code(login("bob"), "7")), 8);
    // The same account is handed the same code again on a server that has forgotten it.
    server::Database(databaseFile).change("DELETE FROM gift_codes");
    EXPECT_EQ(code(alice, "7")["Data"].printed(), first["Data"].printed());

    // Activity 8 takes effect only tomorrow, 9 is of another type, 10 does not exist, and the last
    // two are not numbers. All give 3, while an unknown token gives 6.
    for (const char* refused : {"8", "9", "10", "seven", ""}) EXPECT_EQ(errorOf(code(alice, refused)), 3) << refused;
    EXPECT_EQ(errorOf(code("nobody", "7")), 6);
}

// Codes are made up from the account's id, which other players see: only the account that was handed one redeems it.
TEST_F(Activities, AGiveawaysCodeIsRedeemedOnceByItsOwnAccountWithTheGiveawaysGoodsWhileItRuns) {
    restart(R"({"activities": {"centre": [
        {"id": 7, "activty_type": 11, "reward": "1001_200,1018_30", "start_time": -1, "end_time": 30,
         "effective_start_time": -1, "effective_end_time": 30},
        {"id": 8, "activty_type": 11, "start_time": -1, "end_time": "2027-01-06 00:00:00",
         "effective_start_time": -1, "effective_end_time": "2027-01-06 00:00:00"}]}})");
    const std::string alice = login("alice"), bob = login("bob");
    const auto handed = [&](const std::string& token, const char* activity) {
        return code(token, activity)["Data"].text().value_or("");
    };
    // All codes are fetched while both giveaways run, because the clock is moved past the end of
    // activity 8 before its code is tried.
    const std::string seven = handed(alice, "7"), eight = handed(alice, "8"), bobs = handed(bob, "8");
    const auto redeem = [&](const std::string& token, const std::string& typed) {
        return post("checkcdk", {{"Token", token}, {"channel", "a1471"}, {"info", typed}});
    };
    const Json first = redeem(alice, " " + seven + " ");
    EXPECT_EQ(errorOf(first), 0);
    EXPECT_EQ(first["Data"].text(), "1001_200,1018_30");
    // A code handed to someone else gets 1, the same answer as the bare prefix, so the reply does
    // not tell whether the code exists. Only the player who has already redeemed it is told 2.
    for (const auto& [token, typed, why] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {alice, seven, "2"},
             {alice, bobs, "1"},
             {bob, seven, "1"},
             {bob, eight, "1"},
             {bob, "GXJY-", "1"},
         })
        EXPECT_EQ(redeem(token, typed)["Error"].text(), why) << typed;
    // Typed in capitals; its giveaway names no goods of its own.
    const Json other = redeem(bob, toUpper(bobs));
    EXPECT_EQ(errorOf(other), 0);
    EXPECT_EQ(other["Data"].text(), "1001_300,1008_3");
    // Three days on it is 2027-01-07, past the end on the 6th. Alice has not redeemed this code
    // before, so the refusal comes from the date and not from a repeat.
    wallclock::jump(3 * 24 * 3600);
    EXPECT_EQ(redeem(alice, eight)["Error"].text(), "1") << "its giveaway has ended";
}

TEST_F(Activities, DetailsOfATypeNobodyServesAreNoData) {
    const std::string token = login();
    // The 11 here is sent as activityid, and it is refused just like the made-up 12345, although
    // activities of type 11 can be listed.
    EXPECT_EQ(errorOf(post("load", {{"Token", token}, {"datatype", 10}, {"activityid", 11}})), 8);
    EXPECT_EQ(errorOf(post("load", {{"Token", token}, {"datatype", 10}, {"activityid", 12345}})), 8);
}

}  // namespace

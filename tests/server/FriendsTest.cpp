/*
 * Plays accounts against the server through posted calls and checks what comes back about friends,
 * requests, energy gifts, asks and shown names. A test logs accounts in, passes their tokens to
 * the fixture's small helpers, and compares either an error code or a column of the returned list.
 * Messages read from an account's box are handed back to `answer`, so the ids and senders in the
 * tests come from the server itself. Time matters: gifts and neighbour mail are counted by the
 * day, and `wallclock::jump` brings the next day on.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

// In seconds: 24 * 3600 = 86400, the step that `wallclock::jump` is given.
constexpr double oneDay = 24 * 3600;
constexpr const char* firstNeighbour = "1000000001";

class Friends : public ServerFixture {
protected:
    Json friends(const std::string& token) { return post("getfriends", {{"Token", token}}); }
    Json messages(const std::string& token) { return post("getmessage", {{"Token", token}}); }
    // Sends a message and gives back the error code. The tests use type 1 for a friend request, 2
    // for a gift and 3 for an ask; 0 means done, 2 a repeat, 3 a bad or unsuitable receiver or
    // type, 99 no room.
    int send(const std::string& token, int type, const std::string& to) {
        return errorOf(post("messageadd", {{"Token", token}, {"datatype", type}, {"senderid", to}}));
    }
    // Answers a message as it was read from the box. Datatype 1 accepts a request, 2 refuses it
    // and 3 takes a gift. A field the message lacks is sent as an empty string, so the call is
    // made all the same.
    int answer(const std::string& token, int datatype, const Json& message) {
        return errorOf(post("readmessage", {{"Token", token},
                                            {"datatype", datatype},
                                            {"messageid", message["id"].text().value_or("")},
                                            {"senderid", message["sender"].text().value_or("")}}));
    }
    // Logs in once more just to read the id. Tests go on using tokens they got before this call,
    // so a second login must leave those working.
    std::string idOf(const std::string& username) {
        return post("login", {{"username", username}})["iClientId"].text().value_or("");
    }
    /// The waiting messages of one type.
    std::vector<Json> waiting(const std::string& token, int type) {
        std::vector<Json> found;
        // Kept in a local because the loop below walks what `items` gives back; a temporary at the
        // head of the chain could be gone before the first turn.
        const Json box = messages(token);
        for (const Json& message : box["Data"].items())
            if (message["type"].text() == std::to_string(type)) found.push_back(message);
        return found;
    }
    // One value per entry, in the order of the list. An entry without the key gives "-" rather
    // than being skipped, so positions and counts stay true and a missing value can be checked
    // for.
    static std::vector<std::string> column(const Json& list, const char* key) {
        std::vector<std::string> values;
        for (const Json& entry : list.items()) values.push_back(entry[key].text().value_or("-"));
        return values;
    }
};

TEST_F(Friends, ANewAccountMeetsThreeNeighboursTwelveSuggestionsAndFourMessages) {
    const std::string token = login();
    const Json list = friends(token);
    EXPECT_EQ(list["Time"].text(), "2027-01-04 00:00:00");
    EXPECT_THAT(column(list["Data"], "b_name"), testing::ElementsAre("摘梨的阿柚", "橘子汽水", "晒太阳的猫"));
    // The same day, three days earlier and 45 days earlier, in the order of the names above.
    EXPECT_THAT(column(list["Data"], "lastlogintime"),
                testing::ElementsAre("2027-01-04 08:00:00", "2027-01-01 08:00:00", "2026-11-20 08:00:00"));
    // "-" is what `column` puts for a missing value: no gift has been given yet.
    EXPECT_THAT(column(list["Data"], "zengsongtime"), testing::Each("-"));
    EXPECT_EQ(list["Push"].items().size(), 12);
    EXPECT_THAT(column(list["Push"], "playericon"), testing::Each(testing::MatchesRegex("[0-9]+")));

    const Json box = messages(token);
    // A request, two gifts and an ask; the gifts are the two entries with something in `prop_data`
    // below.
    EXPECT_THAT(column(box["Data"], "type"), testing::ElementsAre("1", "2", "2", "3"));
    EXPECT_THAT(column(box["Data"], "prop_data"), testing::ElementsAre("", "1008_1", "1008_1,1001_50", ""));
    // Welcomed once; the day's neighbour mail has come with it.
    EXPECT_EQ(messages(token)["Data"].items().size(), 4);
    EXPECT_EQ(friends(token)["Data"].items().size(), 3);
}

TEST_F(Friends, NeighboursAcceptAndAnswerAsksAtOnceAndWriteEachDaysMail) {
    const std::string token = login();
    friends(token);
    // The neighbour accepts within the same call: the list read next has 3 + 1 = 4 entries, and
    // asking again is a repeat.
    EXPECT_EQ(send(token, 1, "1000000010"), 0);
    EXPECT_EQ(friends(token)["Data"].items().size(), 4);
    EXPECT_EQ(send(token, 1, "1000000010"), 2);

    EXPECT_EQ(send(token, 3, "1000000012"), 0);  // a suggestion may be asked too
    EXPECT_EQ(send(token, 3, "1000000012"), 2);
    // The welcome brought two gifts; the third is the answer to the ask just sent.
    EXPECT_EQ(waiting(token, 2).size(), 3u);

    // Two ids in one call, both accepted at once: 4 + 2 = 6 friends.
    EXPECT_EQ(post("BatchAddFriends", {{"Token", token}, {"datatype", 2}, {"idinfo", "1000000011,1000000013"}})["Error"]
                  .integer(),
              0);
    EXPECT_EQ(friends(token)["Data"].items().size(), 6);

    const int before = messages(token)["Data"].items().size();
    wallclock::jump(oneDay);
    const Json box = messages(token);
    // Three gifts, an ask and a request from a neighbour who is no friend yet.
    EXPECT_EQ(box["Data"].items().size(), before + 5);
    // A second reading on the same day adds nothing, so the daily mail is written once however
    // often the box is opened.
    EXPECT_EQ(messages(token)["Data"].items().size(), before + 5);
}

TEST_F(Friends, TwoPlayersBecomeFriendsAndGiveEachOtherEnergyOnceADay) {
    const std::string a = login("a"), b = login("b");
    const std::string aId = idOf("a"), bId = idOf("b");
    friends(a);
    const Json found = post("getuser", {{"Token", b}, {"info", aId}});
    EXPECT_EQ(found["Data"][0]["clientid"].text(), aId);
    EXPECT_TRUE(found["Data"][0]["playericon"].integer());

    EXPECT_EQ(send(b, 2, aId), 3);  // not friends yet
    EXPECT_EQ(send(b, 1, aId), 0);
    EXPECT_EQ(send(b, 1, aId), 2);
    const std::vector<Json> requests = waiting(a, 1);
    ASSERT_EQ(requests.size(), 2u);  // the neighbour's and b's
    EXPECT_EQ(requests.back()["sender"].text(), bId);
    // The wrong kind of answer fails without using the request up, since accepting it on the next
    // line still works. Once accepted it is gone, and the same answer gives 8.
    EXPECT_EQ(answer(a, 3, requests.back()), 8);  // a request is no gift
    EXPECT_EQ(answer(a, 1, requests.back()), 0);
    EXPECT_EQ(answer(a, 1, requests.back()), 8);

    EXPECT_EQ(send(b, 2, aId), 0);
    EXPECT_EQ(send(b, 2, aId), 2);
    const std::vector<Json> gifts = waiting(a, 2);
    ASSERT_EQ(gifts.back()["sender"].text(), bId);
    EXPECT_EQ(gifts.back()["prop_data"].text(), "1008_1");
    EXPECT_EQ(answer(a, 3, gifts.back()), 0);
    EXPECT_EQ(answer(a, 3, gifts.back()), 8);

    const Json list = friends(b);
    EXPECT_THAT(column(list["Data"], "name_b"), testing::Contains(aId));
    // The time of the gift stands in the giver's list, which is b's here.
    EXPECT_THAT(column(list["Data"], "zengsongtime"), testing::Contains("2027-01-04 09:00:00"));
    wallclock::jump(oneDay);
    // The same gift was a repeat before the jump; a day later it goes through again.
    EXPECT_EQ(send(b, 2, aId), 0);

    // One side's deletion ends the friendship for both: a second deletion finds nothing, and b's
    // list no longer has a.
    EXPECT_EQ(errorOf(post("deletefriends", {{"Token", a}, {"senderid", bId}})), 0);
    EXPECT_EQ(errorOf(post("deletefriends", {{"Token", a}, {"senderid", bId}})), 8);
    EXPECT_THAT(column(friends(b)["Data"], "name_b"), testing::Not(testing::Contains(aId)));
}

TEST_F(Friends, APlayerActsOnlyOnItsOwnMessagesAndNamesOnlyRealPlayers) {
    const std::string a = login("a"), b = login("b");
    const Json aGift = waiting(a, 2).front();
    EXPECT_EQ(answer(b, 3, aGift), 8);  // a's message, b's token
    // Built by hand because `answer` would send the true sender. The message id is right and the
    // token is its owner's, but the sender does not match, so nothing is found. The gift survives
    // both failed tries, as the next answer shows.
    EXPECT_EQ(errorOf(post("readmessage", {{"Token", a},
                                           {"datatype", 3},
                                           {"messageid", aGift["id"].text().value_or("")},
                                           {"senderid", firstNeighbour + std::string("0")}})),
              8);
    EXPECT_EQ(answer(a, 3, aGift), 0);

    // Empty, not a number, a list where one id belongs, an unknown id and a negative one all get
    // the same code.
    for (const char* bad : {"", "abc", "1,2", "99999999", "-1"}) EXPECT_EQ(send(a, 1, bad), 3) << bad;
    EXPECT_EQ(send(a, 1, idOf("a")), 3);
    EXPECT_EQ(send(a, 7, idOf("b")), 3);
    for (const char* info : {"abc", "", "77777"})
        EXPECT_EQ(errorOf(post("getuser", {{"Token", a}, {"info", info}})), 8) << info;
    EXPECT_EQ(errorOf(post("getuser", {{"Token", a}, {"info", idOf("a")}})), 8);

    const auto batch = [&](const std::string& ids) {
        return errorOf(post("BatchAddFriends", {{"Token", a}, {"datatype", 2}, {"idinfo", ids}}));
    };
    EXPECT_EQ(batch("1,2,3,4,5,6,7,8,9,10,11"), 3);
    // A good id beside a bad one does not go through on its own: the call is refused whole, and
    // the list read below still has just the three first neighbours.
    EXPECT_EQ(batch("1000000010,x"), 3);
    EXPECT_EQ(batch("1000000010; DROP TABLE friends"), 3);
    EXPECT_THAT(column(friends(a)["Data"], "name_b"), testing::ElementsAre("1000000001", "1000000002", "1000000003"));
    for (const char* path : {"getfriends", "getmessage", "messageadd", "readmessage", "getuser", "deletefriends"})
        EXPECT_EQ(errorOf(post(path, {{"Token", "nonsense"}})), 6) << path;
}

TEST_F(Friends, FiftyFriendsIsTheLimitOnBothSidesOnEveryRoad) {
    const std::string full = login("full"), fullId = idOf("full");
    friends(full);  // three neighbours, and a fourth one's request
    std::vector<std::string> others;
    for (int k = 0; k < 48; ++k) {
        const std::string name = "p" + std::to_string(k), token = login(name);
        ASSERT_EQ(send(token, 1, fullId), 0);
        others.push_back(token);
    }
    const std::vector<Json> requests = waiting(full, 1);
    // The 48 players' requests and the neighbour's, which came first and so stands at the front.
    ASSERT_EQ(requests.size(), 49u);
    int accepted = 0;
    std::string ids;
    // Starts past the neighbour's request. Three friends and 46 accepted make 49, one short of the
    // limit; the last two senders go into `ids` for the batch call.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        if (accepted < 46)
            accepted += answer(full, 1, requests[i]) == 0;
        else
            ids += (ids.empty() ? "" : ",") + requests[i]["sender"].text().value_or("");
    }
    // Two ids for one free place: the call still reports 0, and the list stops at 50.
    EXPECT_EQ(errorOf(post("BatchAddFriends", {{"Token", full}, {"datatype", 1}, {"idinfo", ids}})), 0);
    EXPECT_EQ(friends(full)["Data"].items().size(), 50);
    EXPECT_EQ(answer(full, 1, requests.front()), 99);

    const std::string late = login("late");
    EXPECT_EQ(send(late, 1, fullId), 99);
    EXPECT_EQ(send(full, 1, idOf("late")), 3);
    // Success is reported here too although no place is left, so the count below is what shows
    // that the limit held.
    EXPECT_EQ(errorOf(post("BatchAddFriends", {{"Token", full}, {"datatype", 2}, {"idinfo", "1000000010"}})), 0);
    EXPECT_EQ(friends(full)["Data"].items().size(), 50);
}

TEST_F(Friends, OthersSeeANameWithoutMarkupOrControlsAndNoLongerThanTheDialogTakes) {
    const std::string seer = login("seer");
    // Each pair is the name saved and the name others see. The second needs tags removed
    // repeatedly, as taking out `<b>` leaves a new `<color>` tag. The cut is at twelve, where an
    // emoji counts as two: seven are cut to six. "Player" followed by digits alone stays whole at
    // 19 characters, while one ending in a letter is cut to twelve.
    const std::pair<std::string, std::string> names[] = {
        {"<color=#ff0000><size=200>ADMIN</size></color>", "ADMIN"},
        {"<<b>color=#f00>x</color>", "x"},
        {"<3 Ann", "<3 Ann"},
        {"a\nb\r\nc\td\u2028e\u202ef\x7f", "abcdef"},
        {"  \n Ann \u3000", "Ann"},
        {std::string(100000, 'N'), std::string(12, 'N')},
        {"果香家园果香家园果香家园果香家园", "果香家园果香家园果香家园"},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
        {"ab\xff\xc3(cd", "ab(cd"},
        {"Player1234567890123", "Player1234567890123"},
        {"Player123456789x", "Player123456"},
    };
    int account = 0;
    for (const auto& [name, seen] : names) {
        const std::string username = "p" + std::to_string(++account);
        post("save", {{"Token", login(username)}, {"datatype", 0}, {"Info", "1,1"}, {"name", name}, {"head", 1}});
        const std::string id = idOf(username);
        EXPECT_EQ(post("getuser", {{"Token", seer}, {"info", id}})["Data"][0]["playername"].text(), seen) << name;
    }

    // As a database of an earlier version may hold it.
    const std::string old = login("old"), oldId = idOf("old");
    post("save", {{"Token", old}, {"datatype", 0}, {"Info", "1,1"}, {"name", "Old"}, {"head", 1}});
    // Written straight into the table, past whatever `save` does to a name, so the cleaning has to
    // happen on reading too. The 20000 line breaks before "Old" must go before the length is cut,
    // or nothing of the name would be left. It is then read in three places: the search, a message
    // and the player's own data.
    server::Database(databaseFile)
        .query("UPDATE profiles SET playername = ? WHERE account = ?", "<size=90>" + std::string(20000, '\n') + "Old",
               std::stoll(oldId));
    EXPECT_EQ(post("getuser", {{"Token", seer}, {"info", oldId}})["Data"][0]["playername"].text(), "Old");
    // The box is opened before the request is sent, so that the request is the last of its type
    // when `back` picks it.
    messages(seer);
    EXPECT_EQ(send(old, 1, idOf("seer")), 0);
    EXPECT_EQ(waiting(seer, 1).back()["addresseename"].text(), "Old");
    EXPECT_EQ(post("load", {{"Token", old}, {"datatype", 8}})["Data"][0]["playername"].text(), "Old");
}

TEST_F(Friends, ABoxTakesTheRequestsOfNoMoreThanCanBefriendAndAsksOnlyFromFriends) {
    const std::string full = login("full"), fullId = idOf("full");
    friends(full);
    std::vector<int> answers;
    for (int k = 0; k < 52; ++k) {
        const std::string token = login("p" + std::to_string(k));
        EXPECT_EQ(send(token, 3, fullId), 3) << "an ask from no friend";
        answers.push_back(send(token, 1, fullId));
    }
    // The box holds 50 requests: the neighbour's and 49 of the players', so the last three of the
    // 52 get 99.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 0), 49) << "the neighbour's request waits too";
    EXPECT_EQ(answers.back(), 99);
    EXPECT_EQ(waiting(full, 1).size(), 50u);
    // Just the ask that came with the welcome; the 52 refused ones left nothing behind.
    EXPECT_EQ(waiting(full, 3).size(), 1u);

    EXPECT_EQ(answer(full, 2, waiting(full, 1).back()), 0);
    // p51 was turned away above for want of room; the one refusal before this frees the place it
    // now takes.
    EXPECT_EQ(send(login("p51"), 1, fullId), 0) << "a refusal makes room";
}

}  // namespace

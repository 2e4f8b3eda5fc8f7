/*
 * Guards the line between two accounts. The fixture gives Alice a row in as many features as it
 * can and remembers the ids, keys and codes she got. One test sends these with Bob's token to the
 * server's routes and compares Alice's database rows before and after, searching the replies for
 * her secrets. Another repeats Alice's own claims and expects no second payment. Both rest on a
 * text snapshot of an account's rows, built from the database's own schema.
 */
#include <gmock/gmock.h>

#include <set>

#include "ServerFixture.h"
#include "engine/base/Text.h"
#include "server/Request.h"

namespace {

constexpr int lotteryId = 33, tourDogId = 31, festivalId = 32, invitationId = 18, barId = 1, bubblesId = 23,
              themeRoomId = 1501, codeGiftId = 11, signInId = 30;
constexpr const char* alicePhone = "13800000001";

/// Alice has played a day: she has mails, friends, messages, an order, a spin, a dog out, a harvest, a code, invitees,
/// a phone, a bar, bubbles and a theme room. Bob has only logged in and looked at his friends.
class TwoPlayers : public ServerFixture {
protected:
    TwoPlayers() {
        // The restart comes before the logins so that they meet the server that runs with this
        // setting. It fixes the code sent by sms, which lets Alice confirm her phone with a known
        // one.
        restart(R"({"sms": {"code": "246810"}})");
        alice = login("alice");
        bob = login("bob");
        aliceId = accountOf("alice");
        bobId = accountOf("bob");
        // Both ids must be known by now, as the day's queries select Alice's rows by hers.
        playAliceDay();
        // Bob's first look at his lists happens here, before a test takes its snapshot, so that
        // whatever it sets up isn't mistaken for a change.
        post("getfriends", {{"Token", bob}});
        post("getmessage", {{"Token", bob}});
    }

    // Throws if no account has the name, so a failed login stops the test here and not later with
    // id 0.
    std::int64_t accountOf(const char* name) const {
        return rows(fmt::format("SELECT id FROM accounts WHERE username = '{}'", name).c_str()).at(0).number("id");
    }

    /// The reply's body.
    std::string bodyOf(const std::string& token, const std::string& path, http::Form form) {
        // The form is a copy, so adding the token leaves the caller's form fit to be sent again.
        // The body is returned unparsed because the tests search it for secrets wherever they
        // stand.
        form.add("Token", token);
        return await(http::post(server->url() + "/" + path, form)).body;
    }
    Json as(const std::string& token, const std::string& path, const http::Form& form) {
        return Json::parse(bodyOf(token, path, form));
    }

    // The order counts: a row can be remembered only after the request that makes it, and later
    // steps use what earlier ones returned, such as the order that is then paid. Some things are
    // deliberately left half done, so that the last test has something to claim.
    void playAliceDay() {
        as(alice, "load", {{"datatype", 8}, {"weixin", "wx-alice"}});
        as(alice, "save", {{"datatype", 0}, {"Info", "{}"}, {"name", aliceName}, {"head", 2}});
        as(alice, "load", {{"datatype", 1}});
        for (const server::Row& mail : rows(fmt::format("SELECT id FROM mails WHERE account = {}", aliceId).c_str()))
            aliceMails.push_back(mail.number("id"));
        // Only the first mail is read; the second stays unread for the test of repeated claims.
        as(alice, "readmail", {{"Mailid", static_cast<int>(aliceMails.at(0))}});
        as(alice, "getfriends", {});
        as(alice, "getmessage", {});
        for (const server::Row& message :
             rows(fmt::format("SELECT id, sender, type FROM messages WHERE receiver = {}", aliceId).c_str()))
            aliceMessages.push_back({message.number("id"), message.number("sender"), message.number("type")});
        as(alice, "BatchAddFriends", {{"datatype", 2}, {"idinfo", "1000000011,1000000013"}});
        for (const server::Row& row :
             rows(fmt::format("SELECT friend FROM friends WHERE account = {}", aliceId).c_str()))
            aliceFriends.push_back(row.number("friend"));

        as(alice, "load", {{"datatype", 11}});
        // The claim's name is used again later, both by Bob as if it were his and by Alice as a
        // repeat.
        as(alice, "activityRunner", {{"datatype", 1}, {"activityid", lotteryId}, {"claim", "alice spin"}});
        as(alice, "activitytravel", {{"datatype", 2}, {"activityid", tourDogId}});
        as(alice, "fangjianchanchu", {{"datatype", 3}, {"roomid", 1}, {"nextproptype", 1}});
        aliceOrder = as(alice, "beforepay", {{"type", 1}})["Order"].printed();
        post("standin/pay", {{"order", aliceOrder}});
        as(alice, "load", {{"datatype", 6}, {"ticket", aliceTicket}});
        aliceCode = as(alice, "codegift", {{"Activityid", codeGiftId}})["Data"].printed();
        as(alice, "activityWeixinInvite", {{"datatype", 0}, {"activityid", invitationId}});
        for (const server::Row& row :
             rows(fmt::format("SELECT id, key FROM invitees WHERE account = {}", aliceId).c_str())) {
            // The row's id is tried by Bob as a guess, while the key must never show up in a reply
            // to him.
            aliceInvitees.push_back(row.number("id"));
            aliceKeys.push_back(row.text("key"));
        }
        // A phone is bound in three steps: the code is sent, checked, and only then is the number
        // tied to the account.
        post("user/sendVcode", {{"username", alicePhone}});
        as(alice, "user/checkVcode", {{"username", alicePhone}, {"vcode", "246810"}});
        as(alice, "bindingphone", {{"phone", alicePhone}, {"channel", "a1471"}});
        as(alice, "activitybar", {{"datatype", 1}, {"activityid", barId}});
        as(alice, "activitybar", {{"datatype", 2}, {"activityid", barId}, {"level", 1}});
        as(alice, "activitypaopao", {{"datatype", 1}, {"activityid", bubblesId}, {"level", 5}});
        as(alice, "load", {{"datatype", 15}, {"ActivityId", themeRoomId}});
        as(alice, "activitypintu", {{"datatype", 4}, {"activityid", themeRoomId}});
        as(alice, "activitypintu", {{"datatype", 1}, {"activityid", themeRoomId}, {"passlevel", 1}});
        as(alice, "load", {{"datatype", 14}, {"ActivityId", festivalId}});
        as(alice, "activitysign", {{"Activiid", signInId}});
        as(alice, "sign", {});
        as(alice, "question", {{"info", "2_0"}, {"one", "a"}, {"two", "b"}});
        as(alice, "save", {{"datatype", 1}, {"taskname", "1"}});
        as(alice, "save", {{"datatype", 3}, {"achievename", "1"}});
        as(alice, "actreturn", {{"datatype", 1}});
        // The advert is begun but not finished; its second half is one of the claims repeated in
        // the last test.
        as(alice, "WatchAd", {{"datatype", 1}, {"adtype", 12}});
    }

    /// Every row that names the account in a column that holds one, but for those that also name the other player,
    /// which are what the two send each other. The archive of replaced records comes without a token, by design.
    std::string stateOf(std::int64_t account, std::int64_t other) {
        static const std::set<std::string> personColumns = {"account", "receiver", "sender", "friend", "offered_to"};
        server::Database db(databaseFile);
        // The schema is read once per fixture and the queries are kept, since the snapshot is
        // taken again after every route and datatype.
        if (stateQueries_.empty())
            for (const server::Row& table : db.query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
                const std::string& name = table.text("name");
                List<std::string> mine, theirs;
                for (const server::Row& column : db.query(fmt::format("PRAGMA table_info({})", name).c_str()))
                    if (personColumns.contains(column.text("name"))) {
                        // A numbered parameter may stand several times in a statement and is bound
                        // once. For a table with the columns receiver and sender the condition
                        // becomes (receiver = ?1 OR sender = ?1) AND NOT (receiver = ?2 OR sender
                        // = ?2), in the order of its columns. A new table is covered without a
                        // change here, as long as its person columns are in the set above.
                        mine.add(fmt::format("{} = ?1", column.text("name")));
                        theirs.add(fmt::format("{} = ?2", column.text("name")));
                    }
                // A table without a person column has nothing to select by and is left out.
                if (!mine.empty() && name != "discarded_profiles")
                    stateQueries_.push_back(fmt::format("SELECT '{}' AS tablename, * FROM {} WHERE ({}) AND NOT ({})",
                                                        name, name, join(mine, " OR "), join(theirs, " OR ")));
            }
        List<std::string> state;
        for (const std::string& sql : stateQueries_)
            for (const server::Row& row : db.query(sql.c_str(), account, other)) {
                // Each row becomes one line of column=value pairs that starts with the table's
                // name, so equal rows of two tables stay apart and a failed comparison shows where
                // the change is.
                std::string line;
                for (const auto& [column, value] : row.columns) line += column + '=' + value + ' ';
                state.add(line);
            }
        // The queries ask for no order, so the lines are sorted; otherwise two snapshots of the
        // same rows could differ.
        state.sort();
        return join(state, "\n");
    }

    /// What of Alice's nobody else may see.
    List<std::string> aliceSecrets() const {
        // Alice's name is not among them because a search for users may show it; the test checks
        // it separately. Plain row ids are left out too, as such short numbers may turn up in any
        // reply.
        List<std::string> secrets = {aliceOrder, aliceTicket, aliceCode, alicePhone};
        for (const std::string& key : aliceKeys) secrets.add(key);
        return secrets;
    }

    /// The fields with which Bob names what is Alice's, one set at a time.
    List<http::Form> aliceThings() const {
        // The routes name the same thing by different fields, so a form offers one value under
        // several names, such as the order as "order" and as "payid". Fields that exclude each
        // other, like the different activity ids, need forms of their own.
        List<http::Form> things = {
            {{"senderid", static_cast<int>(aliceId)}, {"idinfo", static_cast<int>(aliceId)}},
            {{"order", aliceOrder}, {"ticket", aliceTicket}, {"payid", aliceOrder}, {"user", "alice"}},
            {{"claim", "alice spin"}, {"activityid", lotteryId}},
            {{"phone", alicePhone}, {"username", alicePhone}, {"vcode", "246810"}, {"channel", "a1471"}},
            {{"roomid", 1}, {"nextproptype", 1}, {"activityid", tourDogId}},
            {{"info", static_cast<int>(aliceId)}, {"Activityid", codeGiftId}, {"Activiid", signInId}},
            {{"activityid", themeRoomId}, {"ActivityId", themeRoomId}, {"passlevel", 1}, {"id", "1"}},
            {{"activityid", barId}, {"reward", 1}, {"level", 1}},
            {{"activityid", bubblesId}, {"reward", 1}, {"level", 5}},
        };
        for (const std::int64_t mail : aliceMails) things.add({{"Mailid", static_cast<int>(mail)}});
        // A message is named together with its true sender, so that Bob's request is wrong in
        // nothing but the account.
        for (const Message& message : aliceMessages)
            things.add({{"messageid", static_cast<int>(message.id)}, {"senderid", std::to_string(message.sender)}});
        for (const std::int64_t friendId : aliceFriends) things.add({{"senderid", std::to_string(friendId)}});
        for (const std::int64_t invitee : aliceInvitees)
            things.add({{"activityid", invitationId}, {"type", 1}, {"id", static_cast<int>(invitee)}});
        return things;
    }

    // The type is kept so that a test can pick out a message of the kind it needs.
    struct Message {
        std::int64_t id, sender, type;
    };

    static constexpr const char* aliceName = "AliceOfTheOrchard";
    static constexpr const char* aliceTicket = "alice-ticket";
    std::string alice, bob;
    std::int64_t aliceId = 0, bobId = 0;
    std::vector<std::int64_t> aliceMails, aliceFriends, aliceInvitees;
    std::vector<Message> aliceMessages;
    std::vector<std::string> aliceKeys;
    std::string aliceOrder, aliceCode;

private:
    std::vector<std::string> stateQueries_;
};

TEST_F(TwoPlayers, AliceHasPlayedADayWorthGuarding) {
    // The other tests prove little if Alice owns nothing. These lower bounds fail when a step of
    // her day stops working, since the fixture doesn't check the answers to its requests.
    EXPECT_GE(aliceMails.size(), 2u);
    EXPECT_GE(aliceMessages.size(), 3u);
    EXPECT_GE(aliceFriends.size(), 5u);
    EXPECT_GE(aliceInvitees.size(), 1u);
    EXPECT_FALSE(aliceCode.empty());
    EXPECT_EQ(rows("SELECT phone FROM phones").size(), 1u);
    // The order may have been delivered already or only paid; the two counts together must make
    // exactly one.
    EXPECT_EQ(rows("SELECT id FROM orders WHERE state = 'delivered'").size() +
                  rows("SELECT id FROM orders WHERE state = 'paid'").size(),
              1u);
}

// Every request the server has, with every datatype it tells apart, with Bob's token and each of Alice's ids.
TEST_F(TwoPlayers, NoRequestOfBobReadsOrChangesAnythingOfAlice) {
    const std::string before = stateOf(aliceId, bobId);
    // Two empty snapshots would be equal, and the whole test would pass without having compared
    // anything.
    ASSERT_FALSE(before.empty());
    int sent = 0;
    for (const auto& [path, datatype] : server::Route::all()) {
        if (path == "login") continue;
        // A route marked "*" doesn't tell datatypes apart, so it is tried without one and with 1
        // to 5; any other is sent just the datatype it is listed with.
        const List<std::string> datatypes =
            datatype == "*" ? List<std::string>{"", "1", "2", "3", "4", "5"} : List<std::string>{datatype};
        for (const std::string& type : datatypes) {
            for (const http::Form& thing : aliceThings()) {
                http::Form form = thing;
                if (!type.empty()) form.add("datatype", type);
                const std::string reply = bodyOf(bob, path, form);
                ++sent;
                // This skips only the search of the reply. The comparison of Alice's rows after
                // the loop still covers the route.
                if (path == "getuser") continue;  // A search shows the name by design.
                EXPECT_THAT(reply, testing::Not(testing::HasSubstr(aliceName))) << path << " " << type;
                for (const std::string& secret : aliceSecrets())
                    EXPECT_THAT(reply, testing::Not(testing::HasSubstr(secret))) << path << " " << type;
            }
            // Stops at the first change, because every later comparison with the same snapshot
            // would fail as well. It runs once per datatype, after all the forms, so the culprit
            // is one of those.
            ASSERT_EQ(stateOf(aliceId, bobId), before) << path << " " << type << " changed Alice's state";
        }
    }
    // Catches a route list that is empty or has shrunk, which would let the loops pass with little
    // done. With the least that Alice must own there are 9 + 2 + 3 + 5 + 1 = 20 forms, so a "*"
    // route alone sends 6 * 20 = 120 requests.
    EXPECT_GT(sent, 500);
}

/// Goods are a reward string: ids and counts apart by "_".
bool carriesGoods(const Json& reply) {
    // The goods stand under different keys depending on the route. A key that is absent or holds
    // no text counts as empty, so a Data that is a list doesn't match, while a text such as
    // "1001_40" does.
    for (const char* key : {"prop_data", "Prop", "PropData", "Reward", "reward", "Data"})
        if (reply[key].text().value_or("").find('_') != std::string::npos) return true;
    return false;
}

// Each claim of Alice's, sent again as a game does whose answer was lost: it pays nothing and changes nothing.
TEST_F(TwoPlayers, AClaimSentAgainPaysNothing) {
    struct Claim {
        const char* path;
        http::Form form;
        /// Minutes to wait before the first, for a dog to come back.
        int minutes = 0;
    };
    // The request has to name both the message and its sender, so the whole record is taken and
    // not just the id.
    const Message gift = *std::find_if(aliceMessages.begin(), aliceMessages.end(),
                                       [](const Message& message) { return message.type == 2; });
    // Some of these were already sent during Alice's day, such as the first mail and the named
    // spin, so even the first sending here is a repeat. Others, such as the second mail and the
    // dog, are claimed here for the first time.
    const Claim claims[] = {
        {"readmail", {{"Mailid", static_cast<int>(aliceMails.at(1))}}},
        {"readmail", {{"Mailid", static_cast<int>(aliceMails.at(0))}}},
        {"readmessage",
         {{"datatype", 3}, {"messageid", static_cast<int>(gift.id)}, {"senderid", std::to_string(gift.sender)}}},
        {"activityRunner", {{"datatype", 1}, {"activityid", lotteryId}, {"claim", "alice spin"}}},
        {"activitypaopao", {{"datatype", 2}, {"activityid", bubblesId}, {"reward", 1}}},
        {"activitybar", {{"datatype", 3}, {"activityid", barId}, {"reward", 1}}},
        {"save", {{"datatype", 2}}},
        {"activitysign", {{"Activiid", signInId}}},
        {"sign", {}},
        {"question", {{"info", "2_0"}, {"one", "a"}, {"two", "b"}}},
        {"codegift", {{"Activityid", codeGiftId}}},
        {"checkcdk", {{"channel", "a1471"}, {"info", "GUOXIANG"}}},
        {"standin/pay", {{"order", aliceOrder}}},
        {"load", {{"datatype", 6}, {"ticket", aliceTicket}}},
        {"activitypintu", {{"datatype", 2}, {"activityid", themeRoomId}, {"id", std::to_string(themeRoomId)}}},
        {"WatchAd", {{"datatype", 2}, {"adtype", 12}}},
        {"activitytravel", {{"datatype", 3}, {"activityid", tourDogId}, {"claim", "alice dog"}}, 31},
    };
    for (const Claim& claim : claims) {
        // The clock moves on for good, so the one claim that waits, 31 * 60 = 1860 seconds, stands
        // last and doesn't shift the time for the others. The rest move it by 0.
        wallclock::jump(claim.minutes * 60);
        const std::string first = bodyOf(alice, claim.path, claim.form);
        // Taken after the first sending, which may rightly pay; only the second must leave the
        // rows as they are.
        const std::string before = stateOf(aliceId, bobId);
        const std::string again = bodyOf(alice, claim.path, claim.form);
        EXPECT_EQ(stateOf(aliceId, bobId), before) << claim.path << " " << first;
        // A repeat may be refused, may give the very same answer once more for a game that lost
        // it, or may succeed without naming goods. It fails only if it reports success with goods
        // in a different answer.
        EXPECT_TRUE(errorOf(Json::parse(again)) != 0 || again == first || !carriesGoods(Json::parse(again)))
            << claim.path << " paid " << again << " after " << first;
    }
}

}  // namespace

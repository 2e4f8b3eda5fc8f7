// Friends and their messages, with the made-up neighbours of the data file, who make friends, give and answer at once.
#include "server/requests/Friends.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "server/Names.h"
#include "server/StoredBytes.h"

namespace server {
namespace {

/// Neighbour k of the data file (from 1) has the id `neighbourBase` + k, far above any account's.
constexpr std::int64_t neighbourBase = 1'000'000'000;
constexpr std::int64_t hourMilliseconds = 3'600'000, dayMilliseconds = 24 * hourMilliseconds;
constexpr int avatarCount = 15;
// Counts asks to friends and neighbours together, for each account and server day.
constexpr int askLimitPerDay = 60;
/// Messages that the neighbours leave in a box that is this full wait for another day.
constexpr int boxLimit = 30;
/// Players' messages find no room in a box that holds this many requests, or gifts and asks, that wait: the
/// requests of more than one can befriend, or a gift and an ask from every friend.
constexpr int waitingRequestLimit = friendLimit, waitingGiftLimit = 2 * friendLimit;
constexpr std::size_t batchLimit = 10;
constexpr std::size_t suggestionCount = 12;
constexpr int dailyGifts = 3;
/// What one energy gift holds.
constexpr const char* energyGift = "1008_1";
/// "readmessage" refuses a friendship that would pass the sender's limit with this code.
constexpr Code senderListFull = Code::NotEnoughMoney;

// These values are stored in the messages table and arrive as "datatype" in `send`. Several SQL
// texts write FriendRequest as a plain 1, so the numbers must stay as they are.
enum Message { FriendRequest = 1, EnergyGift = 2, EnergyRequest = 3 };
// The "datatype" of `answer`, a different numbering from Message although both use the same field
// name: 2 is a gift when sending and a refusal when answering.
enum Answer { Accept = 1, Refuse = 2, Collect = 3, Give = 4, Decline = 5 };

// A friendship is two rows, one in each direction, and gifted and asked belong to the side named
// by account. Messages are not deleted when answered, only flagged, and the index serves the
// search for those that still wait.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS friends (
        account INTEGER, friend INTEGER, since INTEGER, gifted TEXT DEFAULT '', asked TEXT DEFAULT '',
        PRIMARY KEY (account, friend));
    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY, receiver INTEGER, sender INTEGER, type INTEGER, prop TEXT, answered INTEGER DEFAULT 0);
    CREATE INDEX IF NOT EXISTS messages_by_receiver ON messages (receiver, answered);
    CREATE TABLE IF NOT EXISTS last_logins (account INTEGER PRIMARY KEY, time TEXT);
)");
const Owner senders("messages", "sender", Owner::Account);

/// What others see of a player.
struct Person {
    std::int64_t id = 0;
    /// Empty when none has been chosen.
    std::string name;
    int icon = 0;
    // The time the account was created, if no login has been noted.
    std::string lastLogin;
    bool neighbour = false;
};

// Icons run from 0 to 14; anything outside that range becomes 0.
int avatarOf(std::int64_t icon) {
    return icon >= 0 && icon < avatarCount ? static_cast<int>(icon) : 0;
}

const Json& neighbours(const Request& request) {
    return request.data.at("neighbours");
}

// With 20 neighbours in the file the ids run from 1,000,000,001 to 1,000,000,020; the base itself
// belongs to nobody.
bool isNeighbour(const Request& request, std::int64_t id) {
    return id > neighbourBase && id <= neighbourBase + std::ssize(neighbours(request));
}

// Takes the number counted from 1, not the array index; personOf subtracts the extra 1 again.
std::int64_t neighbourId(int number) {
    return neighbourBase + number;
}

// Looks among the neighbours first, then the accounts. An empty result means that nobody has this
// id, which the callers use as their test of existence.
std::optional<Person> personOf(const Request& request, std::int64_t id) {
    if (isNeighbour(request, id)) {
        const Json& neighbour = neighbours(request).at(id - neighbourBase - 1);
        // An hour before the day it names, so that "today" reads as just now and "3" as three whole days.
        const std::int64_t days = neighbour.value("lastLogin", 0);
        return Person{id, shownName(neighbour.at("name").get<std::string>()), avatarOf(neighbour.value("icon", 0)),
                      dateTimeText(request.now - days * dayMilliseconds - hourMilliseconds), true};
    }
    // The left joins keep an account that has saved no profile or has no login noted; an inner
    // join would make such a player impossible to find.
    const auto row = request.db.first(
        "SELECT created, playername, playericon, time FROM accounts LEFT JOIN profiles ON profiles.account = id "
        "LEFT JOIN last_logins ON last_logins.account = id WHERE id = ?",
        id);
    if (!row) return std::nullopt;
    const std::string login = row->text("time");
    return Person{id, shownName(row->text("playername")), avatarOf(row->number("playericon")),
                  login.empty() ? row->text("created") : login, false};
}

std::string startOfToday(const Request& request) {
    return request.today() + " 00:00:00";
}

// Neighbours count towards a player's limit like anyone else. For a neighbour's id it counts the
// accounts that befriended it, so a neighbour's list can fill up across all players.
int friendCount(const Request& request, std::int64_t account) {
    return static_cast<int>(
        request.db.first("SELECT COUNT(*) AS n FROM friends WHERE account = ?", account)->number("n"));
}

// One direction is enough to look at, because befriend and unfriend write or delete both rows
// together.
bool areFriends(const Request& request, std::int64_t a, std::int64_t b) {
    return request.db.first("SELECT friend FROM friends WHERE account = ? AND friend = ?", a, b).has_value();
}

// Checks no limit itself, so callers compare friendCount first. An existing row is left alone,
// which keeps its since, gifted and asked.
void befriend(const Request& request, std::int64_t a, std::int64_t b) {
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)})
        request.db.change("INSERT OR IGNORE INTO friends (account, friend, since) VALUES (?, ?, ?)", one, other,
                          request.now);
    // Requests between the two have been answered by the friendship.
    request.db.change(
        "UPDATE messages SET answered = 1 WHERE type = 1 AND ((receiver = ?1 AND sender = ?2) OR (receiver = ?2 AND "
        "sender = ?1))",
        a, b);
}

// Puts the message in the box without looking at its room; for messages between players, the
// caller asks hasRoom first.
void deliver(const Request& request, std::int64_t receiver, std::int64_t sender, Message type,
             const std::string& prop = "") {
    request.db.change("INSERT INTO messages (receiver, sender, type, prop) VALUES (?, ?, ?, ?)", receiver, sender,
                      static_cast<std::int64_t>(type), prop);
}

// Looks in one direction only: a request from a to b says nothing about one from b to a.
bool hasPendingRequest(const Request& request, std::int64_t from, std::int64_t to) {
    return request.db
        .first("SELECT id FROM messages WHERE type = 1 AND answered = 0 AND sender = ? AND receiver = ?", from, to)
        .has_value();
}

// Counts every type together, for the neighbours' boxLimit, whereas hasRoom counts requests apart
// from the rest.
int waitingMessages(const Request& request, std::int64_t account) {
    return static_cast<int>(
        request.db.first("SELECT COUNT(*) AS n FROM messages WHERE receiver = ? AND answered = 0", account)
            ->number("n"));
}

/// Whether a player's box has room for one more message of that type from another player.
bool hasRoom(const Request& request, std::int64_t receiver, Message type) {
    const bool isRequest = type == FriendRequest;
    // The comparison (type = 1) yields 1 or 0, so one statement counts either the requests or the
    // gifts and asks. A box full of requests therefore still takes gifts, and the other way round.
    const auto waiting =
        request.db.first("SELECT COUNT(*) AS n FROM messages WHERE receiver = ? AND answered = 0 AND (type = 1) = ?",
                         receiver, static_cast<std::int64_t>(isRequest));
    return waiting->number("n") < (isRequest ? waitingRequestLimit : waitingGiftLimit);
}

/// A friend request from `me`; a neighbour accepts at once.
Code requestFriendship(const Request& request, std::int64_t me, std::int64_t other) {
    // The order of the checks decides which code the game sees: the player's own full list reads
    // Refused, the other's full list or box NoChance.
    if (other == me || !personOf(request, other)) return Code::Refused;
    if (areFriends(request, me, other) || hasPendingRequest(request, me, other)) return Code::AlreadyDone;
    if (friendCount(request, me) >= friendLimit) return Code::Refused;
    if (friendCount(request, other) >= friendLimit) return Code::NoChance;
    if (isNeighbour(request, other)) {
        // Becomes a friendship in both directions without any message, so nothing is left to
        // answer.
        befriend(request, me, other);
    } else {
        if (!hasRoom(request, other, FriendRequest)) return Code::NoChance;
        deliver(request, other, me, FriendRequest);
    }
    return Code::Success;
}

/// Strictly decimal; nullopt for anything else.
std::optional<std::int64_t> idOf(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // "12a" stops at the letter and fails the second test; an empty text or a number too large for
    // 64 bits fails the first.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

/// "idinfo": at most ten ids apart by commas; refuses the request otherwise.
std::vector<std::int64_t> batchOf(const Request& request) {
    std::vector<std::int64_t> ids;
    const std::string text = request.text("idinfo");
    std::size_t start = 0;
    // The test is <= so that an empty text, or a comma at the end, still yields one empty piece,
    // which is then refused. "5,7" gives pieces starting at 0 and 2, then start becomes 4 and the
    // loop ends.
    while (start <= text.size()) {
        // Without the min, the last piece would end at npos, and adding 1 would wrap the start
        // round to 0 and read the list again.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const auto id = idOf(std::string_view(text).substr(start, end - start));
        // Ten ids pass and the eleventh refuses the whole batch. Callers get the list only when it
        // is complete, so no part of a bad batch is carried out.
        if (!id || ids.size() == batchLimit) throw Refusal{Code::Refused};
        ids.push_back(*id);
        start = end + 1;
    }
    return ids;
}

/// A new account's first neighbours: friends, and a few messages waiting.
void welcome(const Request& request, std::int64_t me) {
    // The empty period makes this once for the account's whole life instead of once a day. Both
    // friendList and messageBox call it first, so it does not matter which one the game opens.
    if (!request.claimOnce("neighbours", "")) return;
    const Json& plan = request.data.at("neighbourWelcome");
    // The plan names neighbours by their number from 1, as neighbourId expects.
    const auto neighbour = [&](const char* key) { return neighbourId(plan.at(key).get<int>()); };
    const Json& friends = plan.at("friends");
    for (const Json& number : friends) befriend(request, me, neighbourId(number.get<int>()));
    deliver(request, me, neighbour("request"), FriendRequest);
    const Json& gifts = plan.at("gifts");
    // Gift i comes from friend i, and the shorter of the two lists decides how many are sent.
    for (std::size_t i = 0; i < gifts.size() && i < friends.size(); ++i)
        deliver(request, me, neighbourId(friends.at(i).get<int>()), EnergyGift, gifts.at(i).get<std::string>());
    deliver(request, me, neighbour("ask"), EnergyRequest);
    // Uses up today's claim, so that neighbourMail, which messageBox runs right after this, adds
    // nothing on top of the welcome.
    request.claimOnce("neighbour mail", request.today());
}

/// Each server day's first look at the box: gifts and an ask from neighbours who are friends, and a new neighbour's
/// request.
void neighbourMail(const Request& request, std::int64_t me) {
    // The day is claimed before the room is counted, so a full box uses up that day's mail and the
    // next try comes on the next server day.
    if (!request.claimOnce("neighbour mail", request.today())) return;
    // May be negative, since players' messages are not held to boxLimit: 35 waiting give -5. The
    // tests below therefore ask for more than zero.
    int room = boxLimit - waitingMessages(request, me);
    std::vector<std::int64_t> friends;
    // Ids above the base belong to neighbours, so real friends are left out. The fixed order is
    // what lets the choice below move on evenly from day to day.
    for (const Row& row : request.db.query(
             "SELECT friend FROM friends WHERE account = ? AND friend > ? ORDER BY friend", me, neighbourBase))
        friends.push_back(row.number("friend"));
    const auto day = static_cast<std::size_t>(request.now / dayMilliseconds);
    // Moves one friend further each day. With 7 friends on day 20000, 20000 % 7 = 1, so gifts come
    // from places 1, 2 and 3 and the ask from place 4. An empty list would divide by zero, hence
    // the test that follows.
    const auto friendOfTheDay = [&](std::size_t k) { return friends.at((day + k) % friends.size()); };
    if (!friends.empty()) {
        const std::size_t gifts = std::min<std::size_t>(dailyGifts, friends.size());
        for (std::size_t k = 0; k < gifts && room > 0; ++k, --room)
            deliver(request, me, friendOfTheDay(k), EnergyGift, energyGift);
        // With three friends or fewer the place wraps round, and the first giver of the day also
        // asks. The decrement happens even when the test fails, which only takes room further
        // below one.
        if (room-- > 0) deliver(request, me, friendOfTheDay(gifts), EnergyRequest);
    }
    if (room <= 0 || friendCount(request, me) >= friendLimit) return;
    const auto count = std::ssize(neighbours(request));
    // Starts at the day's neighbour and sends at most one request, from the first who is no
    // friend, has none waiting and has space for a friend. If nobody fits, the day passes without
    // one.
    for (std::int64_t k = 0; k < count; ++k) {
        const std::int64_t other = neighbourId(static_cast<int>((day + k) % count) + 1);
        if (areFriends(request, me, other) || hasPendingRequest(request, other, me)) continue;
        if (friendCount(request, other) < friendLimit) return deliver(request, me, other, FriendRequest);
    }
}

Json friendList(const Request& request) {
    const auto me = request.account();
    // Comes before the query, so that a new account already sees its first friends in this answer.
    welcome(request, me);
    const std::string today = startOfToday(request);
    Json data = Json::array();
    for (const Row& row :
         request.db.query("SELECT friend, gifted, asked FROM friends WHERE account = ? ORDER BY since, friend", me)) {
        const auto person = personOf(request, row.number("friend"));
        // A friend can lose its person, for example a neighbour whose number lies beyond a
        // shortened data file; the row stays but is not shown.
        if (!person) continue;
        Json entry = {{"name_b", std::to_string(person->id)},
                      {"b_icon", std::to_string(person->icon)},
                      {"Time", today},
                      {"lastlogintime", person->lastLogin}};
        if (!person->name.empty()) entry["b_name"] = person->name;
        // The keys for the last gift and ask are left out, not sent empty, as long as nothing has
        // happened.
        if (!row.text("gifted").empty()) entry["zengsongtime"] = row.text("gifted");
        if (!row.text("asked").empty()) entry["suoqutime"] = row.text("asked");
        data.push_back(entry);
    }
    Json push = Json::array();
    // Suggests neighbours in file order, at most twelve, passing over friends and those whose own
    // request already waits in the player's box.
    for (int k = 1; k <= std::ssize(neighbours(request)) && push.size() < suggestionCount; ++k) {
        const auto other = neighbourId(k);
        if (areFriends(request, me, other) || hasPendingRequest(request, other, me)) continue;
        const Person person = personOf(request, other).value();
        push.push_back({{"clientid", std::to_string(other)},
                        {"playername", person.name},
                        {"playericon", std::to_string(person.icon)}});
    }
    return success({{"Data", data}, {"Push", push}, {"Time", today}});
}

Json messageBox(const Request& request) {
    const auto me = request.account();
    // Must run before neighbourMail, because it claims the first day's mail.
    welcome(request, me);
    neighbourMail(request, me);
    Json data = Json::array();
    // Reading changes nothing: a message is listed again each time until `answer` or befriend
    // flags it as answered.
    for (const Row& row : request.db.query(
             "SELECT id, sender, type, prop FROM messages WHERE receiver = ? AND answered = 0 ORDER BY id", me)) {
        const auto sender = personOf(request, row.number("sender"));
        if (!sender) continue;
        Json entry = {{"id", row.text("id")},          {"type", row.text("type")},
                      {"sender", row.text("sender")},  {"addresseeicon", std::to_string(sender->icon)},
                      {"prop_data", row.text("prop")}, {"is_read", "0"}};
        if (!sender->name.empty()) entry["addresseename"] = sender->name;
        data.push_back(entry);
    }
    if (data.empty()) return reply(Code::NoData);
    return success({{"Data", data}});
}

Json send(const Request& request) {
    const auto me = request.account();
    // Despite its name, this field holds the receiver here; in `answer` it is the one who sent the
    // message.
    const std::int64_t other = request.number("senderid");
    if (other == me || !personOf(request, other)) return reply(Code::Refused);
    const std::string key = std::to_string(other);
    switch (request.number("datatype")) {
    case FriendRequest:
        if (const Code code = requestFriendship(request, me, other); code != Code::Success) return reply(code);
        break;
    case EnergyGift:
        if (!areFriends(request, me, other)) return reply(Code::Refused);
        if (!isNeighbour(request, other) && !hasRoom(request, other, EnergyGift)) return reply(Code::NoChance);
        // The claim comes after the other checks because it uses up the day's gift to this friend;
        // a refusal above leaves it for a later try.
        if (!request.claimOnce("gift " + key, request.today())) return reply(Code::AlreadyDone);
        request.db.change("UPDATE friends SET gifted = ? WHERE account = ? AND friend = ?", dateTimeText(request.now),
                          me, other);
        // A gift to a neighbour is only noted in gifted; there is no box to deliver it to.
        if (!isNeighbour(request, other)) deliver(request, other, me, EnergyGift, energyGift);
        break;
    case EnergyRequest: {
        // The game asks its friends and the neighbours it suggests.
        if (!isNeighbour(request, other) && !areFriends(request, me, other)) return reply(Code::Refused);
        if (!isNeighbour(request, other) && !hasRoom(request, other, EnergyRequest)) return reply(Code::NoChance);
        // Finds today's asks by the "ask " at the start of their claim names, so this pattern must
        // match the name that claimOnce gets below. The sixtieth ask sees 59 and passes, the next
        // one sees 60 and is refused.
        const Row asked = request.db
                              .first(
                                  "SELECT COUNT(*) AS n FROM claims WHERE account = ? AND period = ? AND what "
                                  "LIKE 'ask %'",
                                  me, request.today())
                              .value();
        if (asked.number("n") >= askLimitPerDay) return reply(Code::NoChance);
        if (!request.claimOnce("ask " + key, request.today())) return reply(Code::AlreadyDone);
        // Changes no row for a suggested neighbour who is not a friend yet; the claim alone holds
        // the once-a-day rule then.
        request.db.change("UPDATE friends SET asked = ? WHERE account = ? AND friend = ?", dateTimeText(request.now),
                          me, other);
        // A neighbour grants the ask at once: the gift goes into the asker's own box, whatever
        // that holds, and has to be collected there.
        if (isNeighbour(request, other))
            deliver(request, me, other, EnergyGift, energyGift);
        else
            deliver(request, other, me, EnergyRequest);
        break;
    }
    default:
        return reply(Code::Refused);
    }
    return success({{"Data", key}});
}

/// Answers one message of the player's own box, from the sender it names, once.
Json answer(const Request& request) {
    const auto me = request.account();
    const std::int64_t datatype = request.number("datatype");
    const std::int64_t id = request.number("messageid");
    const std::int64_t sender = request.number("senderid");
    // Each answer fits one type of message, and the query below demands that type, so a gift
    // cannot be accepted as a friendship. Other values give 0 and are refused.
    const std::int64_t answers = datatype == Collect                        ? EnergyGift
                                 : datatype == Give || datatype == Decline  ? EnergyRequest
                                 : datatype == Accept || datatype == Refuse ? FriendRequest
                                                                            : 0;
    if (answers == 0) return reply(Code::Refused);
    // A gift collected again under its name, after the answer was lost, is answered as before.
    const std::string what = "energy gift " + std::to_string(id);
    // Has to come before the search, because a gift already collected is flagged as answered and
    // would read NoData.
    if (datatype == Collect)
        if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    // The id alone is not enough: the message must lie in this player's box, come from the named
    // sender and still wait.
    const auto message = request.db.first(
        "SELECT id, prop FROM messages WHERE id = ? AND receiver = ? AND sender = ? AND type = ? AND answered = 0", id,
        me, sender, answers);
    if (!message) return reply(Code::NoData);
    // If the two have become friends in the meantime, the limits are not asked again and the
    // request is simply flagged.
    if (datatype == Accept && !areFriends(request, me, sender)) {
        // Returning here leaves the request waiting, so it can be accepted once there is space.
        if (friendCount(request, me) >= friendLimit) return reply(Code::NoChance);
        if (friendCount(request, sender) >= friendLimit) return reply(senderListFull);
        befriend(request, me, sender);
    }
    if (datatype == Give && !isNeighbour(request, sender)) {
        // Refused before the ask is flagged, so it stays open until the asker's box has room
        // again.
        if (!hasRoom(request, sender, EnergyGift)) return reply(Code::NoChance);
        deliver(request, sender, me, EnergyGift, energyGift);
    }
    // For Refuse and Decline this is the whole effect; the sender is not told.
    request.db.change("UPDATE messages SET answered = 1 WHERE id = ?", id);
    // The gift goes with the yes, so that a kept answer tells what it granted.
    if (datatype == Collect) return request.keepAnswer(what, success({{"Data", message->text("prop")}}));
    return success();
}

Json addSuggestions(const Request& request) {
    const auto me = request.account();
    for (const std::int64_t other : batchOf(request)) {
        if (friendCount(request, me) >= friendLimit) break;
        // Its code is ignored on purpose of the batch: one id that cannot be asked does not stop
        // the others. Neighbours become friends at once and raise the count, which is why the
        // limit is tested on each turn.
        requestFriendship(request, me, other);
    }
    return success();
}

Json acceptAll(const Request& request) {
    const auto me = request.account();
    for (const std::int64_t sender : batchOf(request)) {
        // Only an id whose request is still waiting becomes a friend; the others are passed over.
        // An id given twice is skipped the second time, as befriend has flagged the request.
        if (!hasPendingRequest(request, sender, me)) continue;
        if (friendCount(request, me) >= friendLimit) break;
        // A sender whose list is full is passed over with the request left waiting, while the
        // player's own full list ends the loop.
        if (friendCount(request, sender) < friendLimit) befriend(request, me, sender);
    }
    return success();
}

Json unfriend(const Request& request) {
    const auto me = request.account();
    const std::int64_t other = request.number("senderid");
    if (!areFriends(request, me, other)) return reply(Code::NoData);
    // Both directions go, and gifted and asked with them. The day's claims remain, so befriending
    // again does not allow a second gift on the same day.
    request.db.change("DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)", me,
                      other);
    return success();
}

Json findPlayer(const Request& request) {
    const auto me = request.account();
    const auto id = idOf(request.text("info"));
    // No number, the player's own id and an unknown id all end in the same NoData.
    const auto person = id && *id != me ? personOf(request, *id) : std::nullopt;
    if (!person) return reply(Code::NoData);
    Json entry = {{"clientid", std::to_string(person->id)}, {"playericon", person->icon}};
    if (!person->name.empty()) entry["playername"] = person->name;
    return success({{"Data", Json::array({entry})}});
}

const Route routes[] = {
    {"getfriends", friendList},
    {"getmessage", messageBox},
    {"messageadd", send},
    {"readmessage", answer},
    {"BatchAddFriends", 2, addSuggestions},
    {"BatchAddFriends", 1, acceptAll},
    {"deletefriends", unfriend},
    {"getuser", findPlayer},
};

}  // namespace

// Keeps only the latest login of each account, which personOf shows to others in place of the
// creation time.
void noteLogin(const Request& request, std::int64_t account) {
    request.db.change("INSERT OR REPLACE INTO last_logins VALUES (?, ?)", account, dateTimeText(request.now));
}

}  // namespace server

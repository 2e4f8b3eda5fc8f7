// The comeback activity: a player who comes back after "absentDays" gets seven days of login rewards and a list of
// tasks, for the data file's "days" from the first offer.
#include "server/Request.h"

namespace server {
namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;
/// What an untouched "signtime" reads.
constexpr const char* never = "1900-01-01 00:00:00";

// A row in comebacks is both the running offer and the mark that the account has had one. In
// comeback_missions, jindu is the progress and is_get turns 1 once the reward is paid.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS comeback_seen (account INTEGER PRIMARY KEY, seen INTEGER);
    CREATE TABLE IF NOT EXISTS comebacks (account INTEGER PRIMARY KEY, ends INTEGER, signdays INTEGER, signtime TEXT);
    CREATE TABLE IF NOT EXISTS comeback_missions (account INTEGER, mission INTEGER, jindu INTEGER, is_get INTEGER,
                                                  PRIMARY KEY (account, mission));
)");

const Json& settings(const Request& request) {
    return request.data.at("comeback");
}

// Also returns an offer that has ended; callers that care compare "ends" themselves.
std::optional<Row> offerOf(const Request& request) {
    return request.db.first("SELECT * FROM comebacks WHERE account = ?", request.account());
}

/// The data file's mission of that id.
const Json* missionOf(const Request& request, std::int64_t id) {
    for (const Json& mission : settings(request).at("missions"))
        if (mission.at("id").get<std::int64_t>() == id) return &mission;
    return nullptr;
}

/// Offers the activity to a player who has been away long enough, once.
void offerIfReturning(const Request& request) {
    const auto account = request.account();
    // Read before the next line overwrites it with the present moment; the other way round, every
    // absence would measure zero.
    const auto seen = request.db.first("SELECT seen FROM comeback_seen WHERE account = ?", account);
    request.db.change("INSERT OR REPLACE INTO comeback_seen VALUES (?, ?)", account, request.now);
    const std::int64_t absentDays = settings(request).value("absentDays", 0);
    // With absentDays at 0 everyone counts as returning, even on a first visit. Otherwise an
    // account without an earlier row does not: for 7 days, the last visit must lie at least
    // 604,800,000 milliseconds back.
    const bool returning =
        absentDays == 0 || (seen && request.now - seen->number("seen") >= absentDays * millisecondsPerDay);
    if (!returning || offerOf(request)) return;
    const std::int64_t days = settings(request).value("days", 7);
    // Starts with no days signed and a time that sorts before any real date, so that the first
    // sign-in passes the once-a-day check in signIn.
    request.db.change("INSERT INTO comebacks VALUES (?, ?, 0, ?)", account, request.now + days * millisecondsPerDay,
                      never);
    // The missions are fixed at the moment of the offer: one added to the data file later gets no
    // row here, and missionReward refuses it.
    for (const Json& mission : settings(request).at("missions"))
        request.db.change("INSERT INTO comeback_missions VALUES (?, ?, 0, 0)", account,
                          mission.at("id").get<std::int64_t>());
}

Json fetch(const Request& request) {
    if (!request.data.contains("comeback")) return reply(Code::NoData);
    // Runs before the offer is read, so that a player who returns just now sees the activity in
    // this same answer.
    offerIfReturning(request);
    const auto offer = offerOf(request);
    if (!offer || offer->number("ends") < request.now) return reply(Code::NoData);
    Json missions = Json::array();
    for (const Row& row :
         request.db.query("SELECT * FROM comeback_missions WHERE account = ? ORDER BY mission", request.account())) {
        Json mission = *missionOf(request, row.number("mission"));
        // The file's mission is copied and the player's own progress added to it, which leaves the
        // shared data untouched.
        mission["jindu"] = row.number("jindu");
        mission["is_get"] = row.number("is_get");
        missions.push_back(std::move(mission));
    }
    const Json& signs = settings(request).at("signs");
    return success({{"Data", Json::array({{{"endtime", dateTimeText(offer->number("ends"))},
                                           {"signtime", offer->text("signtime")},
                                           {"date", signs.size()},
                                           {"signdays", offer->number("signdays")}}})},
                    {"Signreward", signs},
                    {"Mission", std::move(missions)}});
}

/// The next day's reward, once a day.
Json signIn(const Request& request) {
    const std::string what = "comeback day " + request.text("day");
    // Asked before any check, since the sign-in that earned the kept answer has already moved
    // signdays on and a repeat would otherwise read AlreadyDone.
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const auto offer = offerOf(request);
    if (!offer || offer->number("ends") < request.now) return reply(Code::NoData);
    const std::int64_t day = request.number("day");
    // Days are counted by sign-ins, not by the calendar: after two sign-ins only day 3 is
    // accepted, however many dates were missed in between.
    if (day != offer->number("signdays") + 1) return reply(Code::AlreadyDone);
    const Json* reward = nullptr;
    for (const Json& sign : settings(request).at("signs"))
        if (sign.at("sort").get<std::int64_t>() == day) reward = &sign;
    if (!reward || reward->at("id").get<std::int64_t>() != request.number("rewardid")) return reply(Code::Refused);
    // Compares only the date part, as text, which works because year, month and day stand in that
    // order with fixed widths. A stored date later than today refuses too.
    if (offer->text("signtime").substr(0, 10) >= request.today()) return reply(Code::AlreadyDone);
    request.db.change("UPDATE comebacks SET signdays = ?, signtime = ? WHERE account = ?", day,
                      dateTimeText(request.now), request.account());
    return request.keepAnswer(what, success({{"Prop", reward->at("prop_data")}}));
}

/// Progress as the game counts it: up to the target, never down.
Json progress(const Request& request) {
    const auto account = request.account();
    const Json* mission = missionOf(request, request.number("missionid"));
    if (!offerOf(request) || !mission) return reply(Code::Refused);
    // With a target of 5 and 3 stored, a report of 9 stores 5, while a report of 2 leaves the 3 in
    // place through the MAX below.
    const std::int64_t jindu = std::min(request.number("jindu"), mission->at("count").get<std::int64_t>());
    request.db.change("UPDATE comeback_missions SET jindu = MAX(jindu, ?) WHERE account = ? AND mission = ?", jindu,
                      account, request.number("missionid"));
    return success();
}

Json missionReward(const Request& request) {
    const auto account = request.account();
    const std::int64_t id = request.number("missionid");
    const std::string what = "comeback task " + std::to_string(id);
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const Json* mission = missionOf(request, id);
    const auto row = request.db.first("SELECT * FROM comeback_missions WHERE account = ? AND mission = ?", account, id);
    // Needs both the mission in the data file, for its target and goods, and the account's row,
    // which exists only if the activity was offered.
    if (!mission || !row) return reply(Code::Refused);
    if (row->number("is_get") != 0) return reply(Code::AlreadyDone);
    if (row->number("jindu") < mission->at("count").get<std::int64_t>()) return reply(Code::Refused);
    // Marked as paid before the answer is kept; from then on only the kept answer can give these
    // goods again.
    request.db.change("UPDATE comeback_missions SET is_get = 1 WHERE account = ? AND mission = ?", account, id);
    return request.keepAnswer(what, success({{"Prop", mission->at("prop_data")}}));
}

const Route routes[] = {
    {"actreturn", 1, fetch},
    {"actreturn", 2, signIn},
    {"actreturn", 3, progress},
    {"actreturn", 4, missionReward},
};

}  // namespace
}  // namespace server

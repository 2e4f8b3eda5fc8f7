// The theme rooms: each running activity of type 15 offers a room skin for the nine jigsaw levels of its data-file
// entry. An account has one pool of plays a day for all offers (three, and one more for a share), a play that a go-in
// took is given back by a win, and each level's reward and each offer's skin are paid once.
#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int themeRoomType = 15;
constexpr int playsPerDay = 3;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::optional<std::int64_t> tryParseLong(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS pintu_days (account INTEGER, day TEXT, plays INTEGER, PRIMARY KEY (account, day));
    CREATE TABLE IF NOT EXISTS pintu_levels (account INTEGER, activity INTEGER, level INTEGER, rewarded INTEGER,
                                             PRIMARY KEY (account, activity, level));
    CREATE TABLE IF NOT EXISTS pintu_skins (account INTEGER, activity INTEGER, PRIMARY KEY (account, activity));
    CREATE TABLE IF NOT EXISTS pintu_pending (account INTEGER, activity INTEGER, PRIMARY KEY (account, activity));
)");

/// The data file's offer of a theme-room activity: its "skinid" and its "levels", each with "sort", "name" and
/// "prop_data".
const Json* offerOf(const Request& request, std::int64_t activity) {
    if (!request.data.contains("themeRoomOffers")) return nullptr;
    const Json& offers = request.data.at("themeRoomOffers");
    const auto found = offers.find(std::to_string(activity));
    return found == offers.end() ? nullptr : &*found;
}

/// The listed entry of a running theme room; refuses any other id.
Json runningEntry(const Request& request, std::int64_t activity) {
    const auto entry = activityWith(request, activity);
    if (!entry || entry->value("activty_type", 0) != themeRoomType || !isPlayable(request, *entry) ||
        !offerOf(request, activity))
        throw Refusal{Code::Refused};
    return *entry;
}

std::int64_t playsLeft(const Request& request) {
    request.db.change("INSERT OR IGNORE INTO pintu_days VALUES (?, ?, ?)", request.account(), request.today(),
                      playsPerDay);
    return request.db
        .first("SELECT plays FROM pintu_days WHERE account = ? AND day = ?", request.account(), request.today())
        ->number("plays");
}

std::int64_t addPlays(const Request& request, int change) {
    const std::int64_t plays = playsLeft(request) + change;
    request.db.change("UPDATE pintu_days SET plays = ? WHERE account = ? AND day = ?", plays, request.account(),
                      request.today());
    return plays;
}

std::vector<std::int64_t> levelsOf(const Json& offer) {
    std::vector<std::int64_t> levels;
    for (const Json& level : offer.at("levels")) levels.push_back(level.at("sort").get<std::int64_t>());
    return levels;
}

std::set<std::int64_t> passedLevels(const Request& request, std::int64_t activity, const char* condition = "1") {
    std::set<std::int64_t> passed;
    const std::string sql =
        std::string("SELECT level FROM pintu_levels WHERE account = ? AND activity = ? AND ") + condition;
    for (const Row& row : request.db.query(sql.c_str(), request.account(), activity))
        passed.insert(row.number("level"));
    return passed;
}

std::string joined(const std::set<std::int64_t>& numbers) {
    std::string text;
    for (const std::int64_t number : numbers) text += (text.empty() ? "" : "_") + std::to_string(number);
    return text;
}

bool skinGiven(const Request& request, std::int64_t activity) {
    return request.db
        .first("SELECT activity FROM pintu_skins WHERE account = ? AND activity = ?", request.account(), activity)
        .has_value();
}

/// The running theme rooms that have an offer, by id.
std::map<std::int64_t, Json> runningOffers(const Request& request) {
    std::map<std::int64_t, Json> running;
    for (Json& entry : activities(request)) {
        const auto id = entry.value("id", std::int64_t{0});
        if (entry.value("activty_type", 0) == themeRoomType && isPlayable(request, entry) && offerOf(request, id))
            running.emplace(id, std::move(entry));
    }
    return running;
}

/// "load" 15: the running offers among "ActivityId" ("1501,1502"), with the levels of each.
Json offers(const Request& request) {
    const std::map<std::int64_t, Json> running = runningOffers(request);
    std::set<std::int64_t> ids;
    for (const auto& [id, entry] : running) ids.insert(id);
    Json data = Json::array(), levels = Json::array();
    for (const std::int64_t activity : request.listed("ActivityId", ',', ids)) {
        const Json& entry = running.at(activity);
        const Json& offer = *offerOf(request, activity);
        data.push_back({{"activity_id", activity},
                        {"skinid", offer.at("skinid")},
                        {"passlevel", joined(passedLevels(request, activity))},
                        {"rewardget", joined(passedLevels(request, activity, "rewarded = 1"))},
                        {"is_skinget", skinGiven(request, activity) ? 1 : 0},
                        {"chance", playsLeft(request)},
                        {"endtime", entry.at("effective_end_time")}});
        for (Json level : offer.at("levels")) {
            level["activity_id"] = activity;
            levels.push_back(level);
        }
    }
    return success({{"Data", data}, {"RewardData", levels}});
}

/// 4: a go-in takes a play, which a win gives back; with "is_weixin", the share's play of the day.
Json goIn(const Request& request) {
    if (request.text("is_weixin") == "1") {
        if (!request.claimOnce("pintu share", request.today())) return reply(Code::AlreadyDone);
        return success({{"Data", addPlays(request, 1)}, {"Time", dateTimeText(request.now)}});
    }
    const std::int64_t activity = request.number("activityid");
    runningEntry(request, activity);
    if (playsLeft(request) <= 0) return reply(Code::NoChance);
    request.db.change("INSERT OR IGNORE INTO pintu_pending VALUES (?, ?)", request.account(), activity);
    return success({{"Chance", addPlays(request, -1)}});
}

/// 7: gives back the play of the offer's pending go-in.
Json recover(const Request& request) {
    const std::int64_t activity = request.number("activityid");
    if (request.db.change("DELETE FROM pintu_pending WHERE account = ? AND activity = ?", request.account(),
                          activity) == 0)
        return reply(Code::Refused);
    return success({{"Chance", addPlays(request, 1)}});
}

/// 6: a bought play.
Json buyPlay(const Request& request) {
    runningEntry(request, request.number("activityid"));
    return success({{"Chance", addPlays(request, 1)}});
}

/// 1: "passlevel" holds levels of the offer, joined by "_"; a level of another offer refuses the whole pass.
Json pass(const Request& request) {
    const std::int64_t activity = request.number("activityid");
    runningEntry(request, activity);
    const std::vector<std::int64_t> own = levelsOf(*offerOf(request, activity));
    std::set<std::int64_t> passed;
    for (const std::string& text : split(request.text("passlevel"), '_')) {
        if (text.empty()) continue;
        const auto level = tryParseLong(text);
        if (!level || std::find(own.begin(), own.end(), *level) == own.end()) throw Refusal{Code::Refused};
        passed.insert(*level);
    }
    for (const std::int64_t level : passed)
        request.db.change("INSERT OR IGNORE INTO pintu_levels VALUES (?, ?, ?, 0)", request.account(), activity, level);
    return success();
}

/// 2: the rewards of the passed levels of the offers "activityid" ("1501,1502") that were not yet paid.
Json rewards(const Request& request) {
    // Asked again under its "claim", after a kill or an outage took the answer, it is answered as before.
    if (auto again = request.repeatedAnswer("pintu rewards")) return std::move(*again);
    const Json offers = request.data.value("themeRoomOffers", Json::object());
    std::set<std::int64_t> offered;
    for (const auto& [id, offer] : offers.items())
        if (const auto activity = tryParseLong(id)) offered.insert(*activity);
    std::string paid;
    for (const std::int64_t activity : request.listed("activityid", ',', offered)) {
        const Json& offer = *offerOf(request, activity);
        const std::set<std::int64_t> due = passedLevels(request, activity, "rewarded = 0");
        for (const Json& level : offer.at("levels")) {
            if (!due.contains(level.at("sort").get<std::int64_t>())) continue;
            paid += (paid.empty() ? "" : ",") + level.value("prop_data", "");
        }
        request.db.change("UPDATE pintu_levels SET rewarded = 1 WHERE account = ? AND activity = ?", request.account(),
                          activity);
    }
    // Only an answer that paid anything is worth answering again.
    return paid.empty() ? success({{"prop_data", paid}})
                        : request.keepAnswer("pintu rewards", success({{"prop_data", paid}}));
}

/// 3: the skin of an offer whose levels are all passed, once.
Json skin(const Request& request) {
    const std::int64_t activity = request.number("activityid");
    runningEntry(request, activity);
    const Json& offer = *offerOf(request, activity);
    const std::set<std::int64_t> passed = passedLevels(request, activity);
    for (const std::int64_t level : levelsOf(offer))
        if (!passed.contains(level)) return reply(Code::Refused);
    if (request.db.change("INSERT OR IGNORE INTO pintu_skins VALUES (?, ?)", request.account(), activity) == 0)
        return reply(Code::AlreadyDone);
    return success({{"SkinId", offer.at("skinid")}});
}

const Route routes[] = {
    {"load", 15, offers},          {"activitypintu", 4, goIn}, {"activitypintu", 7, recover},
    {"activitypintu", 6, buyPlay}, {"activitypintu", 1, pass}, {"activitypintu", 2, rewards},
    {"activitypintu", 3, skin},
};

}  // namespace
}  // namespace server

// The gourmet festival: a track of ten plates, one more reached for every three main levels that the player has won
// since first asking at or above the entry's "openLevel", as the saved profile tells. The reached plates are paid
// once, together.
#include <map>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int festivalType = 7;
constexpr int plates = 10;
constexpr int winsPerPlate = 3;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS festival_tracks (account INTEGER, activity INTEGER, first_level INTEGER,
                                                paid INTEGER DEFAULT 0, PRIMARY KEY (account, activity));
)");

Json festivalWith(const Request& request, std::int64_t id) {
    const auto entry = activityWith(request, id);
    if (!entry || entry->value("activty_type", 0) != festivalType || !isPlayable(request, *entry))
        throw Refusal{Code::Refused};
    return *entry;
}

/// The level the player has unlocked, from the second field of the saved record.
std::int64_t unlockedLevel(const Request& request) {
    const auto row = request.db.first("SELECT userdata FROM profiles WHERE account = ?", request.account());
    const std::string record = row ? row->text("userdata") : "";
    const auto comma = record.find(',');
    return comma == std::string::npos ? 0 : std::atoll(record.c_str() + comma + 1);
}

struct Track {
    std::int64_t wins = 0, paid = 0;

    std::int64_t level() const { return std::min<std::int64_t>(wins / winsPerPlate, plates); }
    std::int64_t stepsLeft() const { return level() == plates ? 0 : winsPerPlate - wins % winsPerPlate; }
};

/// The first question once a record has been saved, and the player has unlocked the level that opens the festival,
/// starts the count: the levels before it were not played for plates.
Track trackOf(const Request& request, const Json& entry) {
    const std::int64_t activity = entry.value("id", 0);
    const auto level = unlockedLevel(request);
    if (level > 0 && level >= entry.value("openLevel", 0))
        request.db.change("INSERT OR IGNORE INTO festival_tracks (account, activity, first_level) VALUES (?, ?, ?)",
                          request.account(), activity, level);
    const auto row =
        request.db.first("SELECT first_level, paid FROM festival_tracks WHERE account = ? AND activity = ?",
                         request.account(), activity);
    if (!row) return {};
    return {std::max<std::int64_t>(level - row->number("first_level"), 0), row->number("paid")};
}

Json rewardsOf(const Request& request, std::int64_t activity) {
    return request.data.value("festivalRewards", Json::object()).value(std::to_string(activity), Json::array());
}

Json state(const Request& request) {
    const Json entry = festivalWith(request, request.number("ActivityId"));
    const Track track = trackOf(request, entry);
    return success({{"Data", Json::array({{{"level", track.level()},
                                           {"step", track.stepsLeft()},
                                           {"is_reward", track.paid},
                                           {"starttime", entry.value("effective_start_time", "")},
                                           {"endtime", entry.value("effective_end_time", "")}}})}});
}

/// The goods of several reward strings, each prop once, in the order of first appearance.
std::string summed(const std::vector<std::string>& rewards) {
    std::vector<std::string> order;
    std::map<std::string, std::int64_t> counts;
    for (const std::string& reward : rewards) {
        std::size_t start = 0;
        while (start < reward.size()) {
            const std::size_t end = std::min(reward.find(',', start), reward.size());
            const std::string item = reward.substr(start, end - start);
            const auto cut = item.find('_');
            if (cut != std::string::npos) {
                const std::string id = item.substr(0, cut);
                if (!counts.contains(id)) order.push_back(id);
                counts[id] += std::atoll(item.c_str() + cut + 1);
            }
            start = end + 1;
        }
    }
    std::string text;
    for (const std::string& id : order) text += (text.empty() ? "" : ",") + id + "_" + std::to_string(counts[id]);
    return text;
}

Json claim(const Request& request) {
    const Json entry = festivalWith(request, request.number("activityid"));
    const std::int64_t activity = entry.value("id", 0);
    // A claim sent again under its name, after its answer was lost, gets the same goods once more.
    const std::string what = "festival " + std::to_string(activity);
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const Track track = trackOf(request, entry);
    const std::int64_t upTo = std::min(request.number("level"), track.level());
    if (upTo <= track.paid) return reply(Code::AlreadyDone);
    const Json rewards = rewardsOf(request, activity);
    std::vector<std::string> due;
    for (std::int64_t plate = track.paid; plate < upTo && plate < std::ssize(rewards); ++plate)
        due.push_back(rewards[plate].get<std::string>());
    request.db.change("UPDATE festival_tracks SET paid = ? WHERE account = ? AND activity = ?", upTo, request.account(),
                      activity);
    return request.keepAnswer(what, success({{"Data", summed(due)}}));
}

Json rewardList(const Request& request, const Json& entry) {
    request.account();
    Json list = Json::array();
    int sort = 0;
    for (const Json& reward : rewardsOf(request, entry.value("id", 0)))
        list.push_back({{"sort", ++sort}, {"prop_data", reward}});
    return success({{"Data", list}});
}

const Route routes[] = {{"load", 14, state}, {"activityheartbeat", 2, claim}};
const ActivityDetails details(festivalType, rewardList);

}  // namespace
}  // namespace server

// The activity list, and the details of an activity, which each type answers in a file of its own.
#include "server/requests/Activities.h"

#include <cmath>
#include <ctime>
#include <map>

namespace server {
namespace {

constexpr std::array timeKeys = {"start_time", "end_time", "effective_start_time", "effective_end_time"};
// Rounds keep apart as long as no two entries' own ids differ by a multiple of this: 11 becomes
// 1011 in the next round, so a separate entry 1011 would clash with it.
constexpr int roundIdStep = 1000;

const Tables tables("CREATE TABLE IF NOT EXISTS server_days (id INTEGER PRIMARY KEY, day TEXT)");

// The map is built at its first use. ActivityDetails objects in other files register before main,
// in no fixed order between files, so a plain global here might not exist yet.
std::map<int, ActivityDetails::Handler>& detailsByType() {
    static std::map<int, ActivityDetails::Handler> all;
    return all;
}

// A number counts days from today's local midnight, so 0.25 adds 21600 seconds to it; a text
// passes as it is, and any other kind of value gives "".
std::string timeText(const Request& request, const Json& value) {
    if (!value.is_number()) return value.is_string() ? value.get<std::string>() : "";
    std::time_t now = static_cast<std::time_t>(request.now / 1000);
    std::tm midnight{};
    localtime_r(&now, &midnight);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // Lets mktime work out whether summer time holds at midnight, which can differ from the
    // present hour on the day the clocks change.
    midnight.tm_isdst = -1;
    const auto seconds =
        static_cast<std::int64_t>(std::mktime(&midnight)) + static_cast<std::int64_t>(value.get<double>() * 86400);
    return dateTimeText(seconds * 1000);
}

/// Whole days from one "yyyy-MM-dd" to another.
int daysBetween(const std::string& from, const std::string& to) {
    const auto midnight = [](const std::string& day) {
        std::tm date{};
        date.tm_year = std::stoi(day.substr(0, 4)) - 1900;
        date.tm_mon = std::stoi(day.substr(5, 2)) - 1;
        date.tm_mday = std::stoi(day.substr(8, 2));
        date.tm_hour = 12;  // Clear of any change of the clocks.
        date.tm_isdst = -1;
        return std::mktime(&date);
    };
    // Noon to noon is 23 or 25 hours across a clock change, 0.96 or 1.04 days; rounding makes
    // either 1, where cutting off would make the first 0.
    return static_cast<int>(std::lround(std::difftime(midnight(to), midnight(from)) / 86400));
}

/// The day on which this database first answered, "yyyy-MM-dd"; rounds of activities count from it.
std::string firstDay(const Request& request) {
    // Only the first insert takes effect; later ones meet the taken id 1 and are ignored, so the
    // row read next exists and keeps its day.
    request.db.change("INSERT OR IGNORE INTO server_days (id, day) VALUES (1, ?)", request.today());
    return request.db.first("SELECT day FROM server_days WHERE id = 1")->text("day");
}

/// An entry with "round" (days) runs again and again, each round from the first day on a new id: the entry's id plus
/// 1000 for each round before. Its own times are replaced by those of the current round.
Json inCurrentRound(const Request& request, Json entry) {
    const int days = entry.value("round", 0);
    if (days <= 0) return entry;
    const int since = daysBetween(firstDay(request), request.today());
    // With rounds of 7 days and 16 days gone, round is 2 and offset 14 - 16 = -2: entry 11 goes
    // out as 2011, begun two days ago and ending just before the midnight five days ahead.
    const int round = since / days;
    const double offset = static_cast<double>(round * days - since);
    entry["id"] = entry.value("id", 0) + roundIdStep * round;
    entry["start_time"] = entry["effective_start_time"] = offset;
    entry["end_time"] = entry["effective_end_time"] = offset + days - 1.0 / 86400;
    return entry;
}

Json withTimeTexts(const Request& request, Json entry) {
    // Must come first: for a round it writes the four times as numbers, which the loop then turns
    // into texts.
    entry = inCurrentRound(request, std::move(entry));
    for (const char* key : timeKeys)
        if (entry.contains(key)) entry[key] = timeText(request, entry[key]);
    return entry;
}

Json activityList(const Request& request) {
    request.account();
    return success({{"Date", dateTimeText(request.now)}, {"Data", activities(request)}});
}

std::map<std::int64_t, ActivityDetails::Handler>& unlistedById() {
    static std::map<std::int64_t, ActivityDetails::Handler> all;
    return all;
}

Json activityDetails(const Request& request) {
    const auto entry = activityWith(request, request.number("activityid"));
    // A listed entry wins; a handler registered for an id is used only when the list lacks that
    // id.
    if (const auto unlisted = unlistedById().find(request.number("activityid"));
        !entry && unlisted != unlistedById().end())
        return unlisted->second(request, Json::object());
    if (!entry) return reply(Code::NoData);
    const auto handler = detailsByType().find((*entry).value("activty_type", 0));
    if (handler == detailsByType().end()) return reply(Code::NoData);
    return handler->second(request, *entry);
}

const Route list("load", 11, activityList);
const Route details("load", 10, activityDetails);

}  // namespace

std::vector<Json> activities(const Request& request) {
    std::vector<Json> all;
    const Json families = request.data.value("activities", Json::object());
    for (const Json& entries : families)
        for (const Json& entry : entries) all.push_back(withTimeTexts(request, entry));
    // Entries with equal ids keep the order they were gathered in, and one without an id sorts as
    // 0.
    std::stable_sort(all.begin(), all.end(),
                     [](const Json& a, const Json& b) { return a.value("id", 0) < b.value("id", 0); });
    return all;
}

std::optional<Json> activityWith(const Request& request, std::int64_t id) {
    // Ids are compared after the shift to the current round, so in round 2 entry 11 is found only
    // as 2011.
    for (Json& entry : activities(request))
        if (entry.value("id", 0) == id) return std::move(entry);
    return std::nullopt;
}

bool isPlayable(const Request& request, const Json& entry) {
    const std::string now = dateTimeText(request.now);
    // A missing time reads as "", whose length differs from a date's, so such an entry is not
    // playable.
    const std::string start = entry.value("effective_start_time", ""), end = entry.value("effective_end_time", "");
    // Texts of one fixed form compare as their dates do.
    return start.size() == now.size() && end.size() == now.size() && start <= now && now <= end;
}

std::string stageGoods(const Json& entry, std::int64_t stage) {
    const Json stages = entry.value("stages", Json::array());
    if (!stages.is_array() || stage < 1 || stage > std::ssize(stages) || !stages[stage - 1].is_string()) return "";
    return stages[stage - 1].get<std::string>();
}

// A second object for the same type replaces the first handler.
ActivityDetails::ActivityDetails(int type, Handler handler) {
    detailsByType()[type] = handler;
}

void ActivityDetails::serveUnlisted(std::int64_t id, Handler handler) {
    unlistedById()[id] = handler;
}

}  // namespace server

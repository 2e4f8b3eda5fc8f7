// The two sign-ins that the server counts: the cumulative one of the activity list (type 10), whose days the data
// file's entry lists under "rewards", and the fourteen-day one of every new account, seven days within its first
// fourteen. Each signs once a server day.
#include <ctime>

#include "server/requests/SignIns.h"

#include "server/requests/Activities.h"

namespace server {
namespace {

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS activity_signs (account INTEGER, activity INTEGER, signs INTEGER, last TEXT,
                                               PRIMARY KEY (account, activity));
    CREATE TABLE IF NOT EXISTS welcome_signs (account INTEGER PRIMARY KEY, signs INTEGER, last TEXT);
)");

constexpr int signInType = 10;
/// The id under which the client asks for the fourteen-day rewards; the list never holds it.
constexpr std::int64_t welcomeId = 3;
constexpr int welcomeWindowDays = 14;
const std::array<const char*, 7> welcomeDays = {"1001_200", "1002_1", "1003_1",       "1004_1",
                                                "1005_1",   "1006_1", "1007_1,1008_5"};

/// The signs so far and the time of the last, "" for never.
struct Signs {
    std::int64_t count = 0;
    std::string last;

    /// Today, or on a later day that a clock set back has left behind: a day is never signed twice.
    bool signedSinceToday(const Request& request) const {
        return !last.empty() && last.substr(0, 10) >= request.today();
    }
};

Signs activitySigns(const Request& request, std::int64_t account, std::int64_t activity) {
    const auto row = request.db.first("SELECT signs, last FROM activity_signs WHERE account = ? AND activity = ?",
                                      account, activity);
    return row ? Signs{row->number("signs"), row->text("last")} : Signs{};
}

Signs welcomeSigns(const Request& request, std::int64_t account) {
    const auto row = request.db.first("SELECT signs, last FROM welcome_signs WHERE account = ?", account);
    return row ? Signs{row->number("signs"), row->text("last")} : Signs{};
}

/// The account's creation and fourteen days, in the form of every date here.
std::string welcomeEnds(const Request& request, std::int64_t account) {
    const auto row = request.db.first("SELECT created FROM accounts WHERE id = ?", account);
    std::tm created{};
    if (!row || !strptime(row->text("created").c_str(), "%Y-%m-%d %H:%M:%S", &created)) return "";
    created.tm_mday += welcomeWindowDays;
    created.tm_isdst = -1;
    return dateTimeText(static_cast<std::int64_t>(std::mktime(&created)) * 1000);
}

/// The days of an entry of type 10, as its data file lists them.
Json signInDays(const Json& entry) {
    return entry.value("rewards", Json::array());
}

Json signInState(const Request& request) {
    const auto account = request.account();
    const std::int64_t id = request.number("ActivityId");
    const auto entry = activityWith(request, id);
    if (!entry || entry->value("activty_type", 0) != signInType) return reply(Code::NoData);
    const Signs signs = activitySigns(request, account, id);
    return success({{"ActivityId", std::to_string(id)},
                    {"Data", Json::array({{{"sign", signs.count}, {"lastsigntime", signs.last}}})}});
}

Json signInRewards(const Request& request, const Json& entry) {
    request.account();
    Json days = Json::array();
    int sort = 0;
    for (const Json& propData : signInDays(entry)) days.push_back({{"sort", ++sort}, {"prop_data", propData}});
    return success({{"activityid", std::to_string(entry.value("id", 0))}, {"Data", days}});
}

Json signInClaim(const Request& request) {
    if (std::optional<Json> kept = request.repeatedAnswer("activity sign")) return *kept;
    const auto account = request.account();
    const std::int64_t id = request.number("Activiid");
    const auto entry = activityWith(request, id);
    if (!entry || entry->value("activty_type", 0) != signInType || !isPlayable(request, *entry))
        return reply(Code::NoData);
    const Signs signs = activitySigns(request, account, id);
    if (signs.count >= static_cast<std::int64_t>(signInDays(*entry).size())) return reply(Code::NoData);
    if (signs.signedSinceToday(request)) return reply(Code::AlreadyDone);
    request.db.change("INSERT OR REPLACE INTO activity_signs VALUES (?, ?, ?, ?)", account, id, signs.count + 1,
                      dateTimeText(request.now));
    // The day's goods go with it, so that a kept answer tells what it granted.
    const Json goods = signInDays(*entry).at(signs.count);
    return request.keepAnswer("activity sign",
                              success({{"Sign", signs.count + 1}, {"Data", goods.is_string() ? goods : Json("")}}));
}

Json welcomeRewards(const Request& request, const Json&) {
    request.account();
    Json days = Json::array();
    for (std::size_t day = 0; day < welcomeDays.size(); ++day) {
        Json entry = {{"sort", day + 1}, {"prop_data", welcomeDays[day]}};
        if (day == 0) entry["activity_id"] = welcomeId;
        days.push_back(entry);
    }
    return success({{"activityid", std::to_string(welcomeId)}, {"Data", days}});
}

Json welcomeClaim(const Request& request) {
    if (std::optional<Json> kept = request.repeatedAnswer("welcome sign")) return *kept;
    const auto account = request.account();
    const Signs signs = welcomeSigns(request, account);
    if (dateTimeText(request.now) >= welcomeEnds(request, account) ||
        signs.count >= static_cast<std::int64_t>(welcomeDays.size()))
        return reply(Code::NoData);
    if (signs.signedSinceToday(request)) return reply(Code::AlreadyDone);
    request.db.change("INSERT OR REPLACE INTO welcome_signs VALUES (?, ?, ?)", account, signs.count + 1,
                      dateTimeText(request.now));
    return request.keepAnswer("welcome sign",
                              success({{"Data", welcomeDays.at(signs.count)}, {"Day", signs.count + 1}}));
}

const Route routes[] = {
    {"load", 17, signInState},
    {"activitysign", signInClaim},
    {"sign", welcomeClaim},
};
const ActivityDetails details(signInType, signInRewards);
const bool welcomeServed = (ActivityDetails::serveUnlisted(welcomeId, welcomeRewards), true);

}  // namespace

void addWelcomeState(const Request& request, Json& news) {
    const auto account = request.account();
    const Signs signs = welcomeSigns(request, account);
    const std::string ends = welcomeEnds(request, account);
    news["sign"] = signs.count;
    news["lastsigntime"] = signs.last;
    news["signendtime"] = news["giftendtime"] = ends;
}

}  // namespace server

// The lottery wheel: a free spin each server day, and spins earned by a share (one a day), by a watched advert (one
// each) and by won levels (one for three, three a day). The data file's entry lists the prizes with their weights.
#include <random>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int lotteryType = 19;
/// The advert type whose confirmed viewings each earn a spin.
constexpr int lotteryAdvert = 13;
constexpr int reportsPerSpin = 3, reportSpinsPerDay = 3;
constexpr int firstGiftCard = 1021, lastGiftCard = 1023;

enum class Earned { Share = 2, Advert = 3, WonLevel = 4 };

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS lottery_spins (id INTEGER PRIMARY KEY, account INTEGER, activity INTEGER, source INTEGER,
                                              day TEXT);
    CREATE TABLE IF NOT EXISTS lottery_draws (id INTEGER PRIMARY KEY, account INTEGER, activity INTEGER, free INTEGER,
                                              day TEXT, reward TEXT, key TEXT, create_dt TEXT);
    CREATE TABLE IF NOT EXISTS lottery_reports (account INTEGER, activity INTEGER, day TEXT);
)");

/// The data file keeps the prizes and their weights apart from the activity list, which players see.
Json prizesOf(const Request& request, std::int64_t activity) {
    return request.data.value("lotteryPrizes", Json::object()).value(std::to_string(activity), Json::array());
}

/// The playable lottery that the request names; refuses any other id.
Json lotteryOf(const Request& request) {
    const auto entry = activityWith(request, request.number("activityid"));
    if (!entry || entry->value("activty_type", 0) != lotteryType || !isPlayable(request, *entry))
        throw Refusal{Code::Refused};
    return *entry;
}

std::int64_t countOf(const Request& request, const char* sql, std::int64_t activity) {
    return request.db.first(sql, request.account(), activity)->number("n");
}

bool freeSpinUsed(const Request& request, std::int64_t activity) {
    return request.db
               .first(
                   "SELECT COUNT(*) AS n FROM lottery_draws WHERE account = ? AND activity = ? AND free = 1 "
                   "AND day = ?",
                   request.account(), activity, request.today())
               ->number("n") > 0;
}

std::int64_t spinsLeft(const Request& request, std::int64_t activity) {
    const auto earned =
        countOf(request, "SELECT COUNT(*) AS n FROM lottery_spins WHERE account = ? AND activity = ?", activity);
    const auto spent = countOf(
        request, "SELECT COUNT(*) AS n FROM lottery_draws WHERE account = ? AND activity = ? AND free = 0", activity);
    return (freeSpinUsed(request, activity) ? 0 : 1) + earned - spent;
}

Json withSpinsLeft(const Request& request, std::int64_t activity, Code code = Code::Success) {
    return reply(code, {{"unused", spinsLeft(request, activity)}});
}

void earn(const Request& request, std::int64_t activity, Earned source) {
    request.db.change("INSERT INTO lottery_spins (account, activity, source, day) VALUES (?, ?, ?, ?)",
                      request.account(), activity, static_cast<int>(source), request.today());
}

/// By the prizes' weights. The account's own number of draws seeds it, so that a replayed game draws the same.
const Json* drawPrize(const Request& request, const Json& prizes, std::int64_t activity) {
    if (prizes.empty()) return nullptr;
    double total = 0;
    for (const Json& prize : prizes) total += std::max(prize.value("weight", 0.0), 0.0);
    if (total <= 0) return nullptr;
    const auto drawn =
        countOf(request, "SELECT COUNT(*) AS n FROM lottery_draws WHERE account = ? AND activity = ?", activity);
    std::mt19937_64 random(static_cast<std::uint64_t>(request.account() * 1'000'003 + drawn));
    double at = std::uniform_real_distribution<double>(0, total)(random);
    for (const Json& prize : prizes) {
        at -= std::max(prize.value("weight", 0.0), 0.0);
        if (at < 0) return &prize;
    }
    return &prizes.back();
}

/// A shopping card comes with a code to redeem it by.
std::string keyOf(const std::string& reward) {
    const int id = std::atoi(reward.c_str());
    return id >= firstGiftCard && id <= lastGiftCard ? "GK" + randomToken().substr(0, 12) : "";
}

Json state(const Request& request) {
    return withSpinsLeft(request, lotteryOf(request).value("id", 0));
}

Json spin(const Request& request) {
    const std::int64_t activity = lotteryOf(request).value("id", 0);
    // A spin sent again under its name, after its answer was lost, gets the same prize and spends nothing more.
    const std::string what = "lottery spin " + std::to_string(activity);
    if (auto again = request.repeatedAnswer(what)) {
        (*again)["unused"] = spinsLeft(request, activity);
        return std::move(*again);
    }
    if (spinsLeft(request, activity) < 1) return withSpinsLeft(request, activity, Code::NoChance);
    const Json prizes = prizesOf(request, activity);
    const Json* prize = drawPrize(request, prizes, activity);
    if (!prize) throw Refusal{Code::NoData};
    const std::string reward = prize->value("prop_data", "");
    const std::string key = keyOf(reward);
    request.db.change(
        "INSERT INTO lottery_draws (account, activity, free, day, reward, key, create_dt) VALUES (?, ?, ?, ?, ?, ?, ?)",
        request.account(), activity, freeSpinUsed(request, activity) ? 0 : 1, request.today(), reward, key,
        dateTimeText(request.now));
    Json answer = withSpinsLeft(request, activity);
    answer["reward"] = reward;
    return request.keepAnswer(what, std::move(answer));
}

Json share(const Request& request) {
    const std::int64_t activity = lotteryOf(request).value("id", 0);
    if (!request.claimOnce("lottery share " + std::to_string(activity), request.today()))
        return withSpinsLeft(request, activity, Code::AlreadyDone);
    earn(request, activity, Earned::Share);
    return withSpinsLeft(request, activity);
}

Json advert(const Request& request) {
    const std::int64_t activity = lotteryOf(request).value("id", 0);
    const auto watched =
        request.db
            .first("SELECT COUNT(*) AS n FROM adverts WHERE account = ? AND type = ? AND watched_on IS NOT NULL",
                   request.account(), lotteryAdvert)
            ->number("n");
    const auto paid = request.db
                          .first("SELECT COUNT(*) AS n FROM lottery_spins WHERE account = ? AND source = ?",
                                 request.account(), static_cast<int>(Earned::Advert))
                          ->number("n");
    if (watched <= paid) return withSpinsLeft(request, activity, Code::AlreadyDone);
    earn(request, activity, Earned::Advert);
    return withSpinsLeft(request, activity);
}

Json wonLevel(const Request& request) {
    const std::int64_t activity = lotteryOf(request).value("id", 0);
    // Only the day's reports count, so the earlier days' go rather than fill the player's share as the days pass.
    request.db.change("DELETE FROM lottery_reports WHERE account = ? AND day != ?", request.account(), request.today());
    request.db.change("INSERT INTO lottery_reports VALUES (?, ?, ?)", request.account(), activity, request.today());
    const auto reports = request.db
                             .first(
                                 "SELECT COUNT(*) AS n FROM lottery_reports WHERE account = ? AND activity = ? "
                                 "AND day = ?",
                                 request.account(), activity, request.today())
                             ->number("n");
    const auto earnedToday =
        request.db
            .first(
                "SELECT COUNT(*) AS n FROM lottery_spins WHERE account = ? AND activity = ? AND source = ? "
                "AND day = ?",
                request.account(), activity, static_cast<int>(Earned::WonLevel), request.today())
            ->number("n");
    if (reports % reportsPerSpin == 0 && earnedToday < reportSpinsPerDay) earn(request, activity, Earned::WonLevel);
    return withSpinsLeft(request, activity);
}

Json history(const Request& request) {
    const std::int64_t activity = lotteryOf(request).value("id", 0);
    Json won = Json::array();
    for (const Row& row : request.db.query(
             "SELECT id, reward, key, create_dt FROM lottery_draws WHERE account = ? AND activity = ? ORDER BY id",
             request.account(), activity))
        won.push_back({{"id", row.number("id")},
                       {"reward", row.text("reward")},
                       {"key", row.text("key")},
                       {"create_dt", row.text("create_dt")}});
    return success({{"Data", won}});
}

/// The prizes in the data file's order, without their weights.
Json prizeList(const Request& request, const Json& entry) {
    request.account();
    Json prizes = Json::array();
    for (const Json& prize : prizesOf(request, entry.value("id", 0)))
        prizes.push_back({{"sort", prize.value("sort", 0)}, {"prop_data", prize.value("prop_data", "")}});
    return success({{"Data", prizes}});
}

const Route routes[] = {{"activityRunner", 5, state},  {"activityRunner", 1, spin},     {"activityRunner", 2, share},
                        {"activityRunner", 3, advert}, {"activityRunner", 4, wonLevel}, {"activityRunner", 9, history}};
const ActivityDetails details(lotteryType, prizeList);

}  // namespace
}  // namespace server

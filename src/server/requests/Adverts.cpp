// Rewarded adverts: asked for in step 1, confirmed in step 2, and limited by day.
#include "server/requests/Adverts.h"

#include <array>

namespace server {
namespace {

/// By advert type, from 1.
constexpr std::array typeKeys = {"guanggaoa",        "guanggaob",      "guanggaoc",   "guanggaod", "guanggaoe",
                                 "guanggaof",        "ggdaoju",        "ggshuangbei", "ggtili",    "ggreplay",
                                 "ggchengjiudouble", "ggchengjiuliji", "ggzhuanpan"};

/// Asks of one type that an account may have open.
constexpr int mostOpenAsks = 3;
/// The log keeps an account's latest lines, each of a channel no longer than this, so that it cannot fill the disk.
constexpr int mostLoggedAdverts = 1000;
constexpr std::size_t longestChannel = 64;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS adverts (id INTEGER PRIMARY KEY, account INTEGER, type INTEGER, watched_on TEXT);
    CREATE INDEX IF NOT EXISTS adverts_by_account ON adverts (account, type, watched_on);
    CREATE TABLE IF NOT EXISTS advert_log (account INTEGER, type INTEGER, channel TEXT, time TEXT);
)");

std::int64_t chancesLeft(const Request& request, std::int64_t type) {
    if (type < 1 || type > std::ssize(typeKeys)) return 0;
    const int perDay = request.data.at("advertsPerDay").value(typeKeys.at(type - 1), 0);
    const auto watched = request.db.query("SELECT id FROM adverts WHERE account = ? AND type = ? AND watched_on = ?",
                                          request.account(), type, request.today());
    return std::max<std::int64_t>(perDay - std::ssize(watched), 0);
}

Json ask(const Request& request) {
    const auto account = request.account();
    const auto type = request.number("adtype");
    const auto left = chancesLeft(request, type);
    if (left == 0) return reply(Code::NoChance, {{"Chance", 0}});
    // Asks that were never confirmed do not pile up: a new one takes the place of the oldest beyond a few.
    request.db.change(
        "DELETE FROM adverts WHERE account = ?1 AND type = ?2 AND watched_on IS NULL AND id NOT IN "
        "(SELECT id FROM adverts WHERE account = ?1 AND type = ?2 AND watched_on IS NULL ORDER BY id DESC LIMIT ?3)",
        account, type, mostOpenAsks - 1);
    request.db.change("INSERT INTO adverts (account, type) VALUES (?, ?)", account, type);
    return success({{"Chance", left}});
}

/// A confirmation sent again under its "claim", after a kill or an outage took the answer, is answered as before.
Json confirm(const Request& request) {
    const auto account = request.account();
    if (auto again = request.repeatedAnswer("advert")) return std::move(*again);
    const auto type = request.number("adtype");
    const auto left = chancesLeft(request, type);
    if (left == 0) return reply(Code::NoChance, {{"Chance", 0}});
    const auto asked =
        request.db.first("SELECT id FROM adverts WHERE account = ? AND type = ? AND watched_on IS NULL", account, type);
    if (!asked) return reply(Code::Refused, {{"Chance", left}});
    request.db.change("UPDATE adverts SET watched_on = ? WHERE id = ?", request.today(), asked->number("id"));
    // The answer names the advert and the game's row of its goods, so that it can be paid on another install.
    Json answer = {{"Chance", left - 1}, {"Adtype", type}};
    if (!request.text("rewardid").empty()) answer["RewardId"] = request.number("rewardid");
    return request.keepAnswer("advert", success(std::move(answer)));
}

Json addToLog(const Request& request) {
    const auto account = request.account();
    const std::string channel = request.text("channel");
    if (channel.size() > longestChannel) return reply(Code::Refused);
    request.db.change(
        "DELETE FROM advert_log WHERE account = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM advert_log WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
        account, mostLoggedAdverts - 1);
    request.db.change("INSERT INTO advert_log VALUES (?, ?, ?, ?)", account, request.number("adtype"), channel,
                      dateTimeText(request.now));
    return success();
}

const Route routes[] = {{"WatchAd", 1, ask}, {"WatchAd", 2, confirm}, {"setadlog", addToLog}};

}  // namespace

Json advertChances(const Request& request) {
    Json chances;
    int type = 0;
    for (const char* key : typeKeys) chances[key] = chancesLeft(request, ++type);
    return chances;
}

}  // namespace server

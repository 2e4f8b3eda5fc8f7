// The month card, and the rights to made-up video codes.
#include "server/requests/Store.h"

#include <fmt/format.h>
#include <optional>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int cardDays = 30;

// A card's claims hold when each was last made.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS month_cards (account INTEGER PRIMARY KEY, ends INTEGER, gift_taken INTEGER DEFAULT 0,
        coins_on TEXT DEFAULT '1900-01-01', continue_until TEXT DEFAULT '1900-01-01');
    CREATE TABLE IF NOT EXISTS video_rights (id INTEGER PRIMARY KEY, account INTEGER, type INTEGER, code TEXT DEFAULT '');
)");

std::optional<Row> findLiveCard(const Request& request, std::int64_t account) {
    return request.db.first("SELECT * FROM month_cards WHERE account = ? AND ends > ?", account, request.now);
}

Row liveCard(const Request& request) {
    const auto card = findLiveCard(request, request.account());
    if (!card) throw Refusal{Code::NoData};
    return *card;
}

Json cardOffer(const Request& request) {
    const Json offer = singleOffer(request, offerWith(request, "type", monthCardOffer), "remark");
    return success({{"Data", offer},
                    {"state", offer.at("state")},
                    {"Is_Buy", holdsMonthCard(request, request.number("username")) ? 1 : 0}});
}

Json heldCard(const Request& request) {
    const Row card = liveCard(request);
    return success({{"Data",
                     {{"is_getprop", card.number("gift_taken")},
                      {"lastsigntime", card.text("coins_on")},
                      {"endtime", dateTimeText(card.number("ends"))},
                      {"xubutime", card.text("continue_until")}}}});
}

Json goodsReply(const Request& request, const char* goods) {
    return success({{"Datatype", request.text("datatype")}, {"PropData", request.data.at("monthCard").at(goods)}});
}

// A claim sent again under its "claim", after a kill or an outage took its answer, is answered as before.

Json dailyCoins(const Request& request) {
    if (auto again = request.repeatedAnswer("month card coins")) return std::move(*again);
    if (liveCard(request).text("coins_on") >= request.today()) return reply(Code::AlreadyDone);
    request.db.change("UPDATE month_cards SET coins_on = ? WHERE account = ?", request.today(), request.account());
    return request.keepAnswer("month card coins", goodsReply(request, "daily"));
}

Json gift(const Request& request) {
    if (auto again = request.repeatedAnswer("month card gift")) return std::move(*again);
    if (liveCard(request).number("gift_taken") != 0) return reply(Code::AlreadyDone);
    request.db.change("UPDATE month_cards SET gift_taken = 1 WHERE account = ?", request.account());
    return request.keepAnswer("month card gift", goodsReply(request, "gift"));
}

/// A continue is for a level in play, so its answer is kept for the day it was granted: a name that a level left open
/// is no repeat on another day, which has a continue of its own.
Json freeContinue(const Request& request) {
    const std::string what = "month card continue " + request.today();
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const auto card = findLiveCard(request, request.account());
    const std::string endOfDay = request.today() + " 23:59:59";
    if (!card || card->text("continue_until") >= endOfDay)
        return reply(card ? Code::AlreadyDone : Code::NoData, {{"Data", dateTimeText(request.now)}});
    request.db.change("UPDATE month_cards SET continue_until = ? WHERE account = ?", endOfDay, request.account());
    return request.keepAnswer(what, success({{"Data", endOfDay}}));
}

/// One right of each type for each run of its activity: the run that the server's own list has playable now, not one
/// that the game names, which could be any.
Json recordRight(const Request& request) {
    const auto type = request.number("Type");
    if (type != 1 && type != 2) return reply(Code::Refused);
    // Type 1 is the month card's right, 2 the week card's.
    const int activityType = type == 1 ? 14 : 13;
    std::optional<Json> run;
    for (const Json& entry : activities(request))
        if (entry.value("activty_type", 0) == activityType && isPlayable(request, entry)) run = entry;
    if (!run) return reply(Code::Refused);
    const std::string period = fmt::format("{} {}", run->value("id", 0), run->value("effective_end_time", ""));
    if (!request.claimOnce("video right " + std::to_string(type), period)) return reply(Code::AlreadyDone);
    request.db.change("INSERT INTO video_rights (account, type) VALUES (?, ?)", request.account(), type);
    return success({{"Type", std::to_string(type)}});
}

Json listRights(const Request& request) {
    Json unused = Json::array(), rights = Json::array();
    for (const Row& right : request.db.query("SELECT * FROM video_rights WHERE account = ?", request.account())) {
        const bool exchanged = !right.text("code").empty();
        if (!exchanged) unused.push_back({{"type", right.number("type")}});
        rights.push_back(
            {{"keytype", right.number("type")}, {"vipcdkey", right.text("code")}, {"is_duihuan", exchanged ? 1 : 0}});
    }
    return success({{"VIPData", unused}, {"UserData", rights}});
}

Json exchangeRight(const Request& request) {
    const auto right = request.db.first("SELECT id FROM video_rights WHERE account = ? AND type = ? AND code = ''",
                                        request.account(), request.number("Type"));
    if (!right) return reply(Code::NoData);
    request.db.change("UPDATE video_rights SET code = ? WHERE id = ?", "DEMO-" + randomToken().substr(0, 8),
                      right->number("id"));
    return success();
}

const Route routes[] = {
    {"shopmonthcard", cardOffer},
    {"load", 16, heldCard},
    {"monthcard", 1, dailyCoins},
    {"monthcard", 2, gift},
    {"monthcard", 3, freeContinue},
    {"monthcard", 4, freeContinue},
    {"shipingquanyikey", recordRight},
    {"shipingquanyi", listRights},
    {"shipingquanyiduihuan", exchangeRight},
};

}  // namespace

bool holdsMonthCard(const Request& request, std::int64_t account) {
    return findLiveCard(request, account).has_value();
}

void startMonthCard(const Request& request, std::int64_t account) {
    // The phone's store cannot be kept from selling a second card; that one follows the first.
    const auto running = findLiveCard(request, account);
    request.db.change("INSERT OR REPLACE INTO month_cards (account, ends) VALUES (?, ?)", account,
                      (running ? running->number("ends") : request.now) + cardDays * millisecondsPerDay);
}

}  // namespace server

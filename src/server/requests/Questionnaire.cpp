// The questionnaire: open for the data file's days from the account's creation, answered once for its reward.
#include <ctime>

#include "server/Request.h"
#include "server/requests/SignIns.h"

namespace server {
namespace {

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS questionnaires (account INTEGER PRIMARY KEY, info TEXT, one TEXT, two TEXT, time TEXT);
)");

std::string openUntil(const Request& request) {
    const std::string created =
        request.db.first("SELECT created FROM accounts WHERE id = ?", request.account())->text("created");
    std::tm day{};
    if (!strptime(created.c_str(), "%Y-%m-%d %H:%M:%S", &day)) return "";
    day.tm_mday += request.data.value("questionnaire", Json::object()).value("days", 30);
    day.tm_isdst = -1;
    return dateTimeText(static_cast<std::int64_t>(std::mktime(&day)) * 1000);
}

/// "load" 9, the news of the activities that the list does not carry, the fourteen-day sign-in among them.
Json news(const Request& request) {
    const bool answered =
        request.db.first("SELECT account FROM questionnaires WHERE account = ?", request.account()).has_value();
    Json news = {{"questionendtime", openUntil(request)}, {"is_question", answered ? 1 : 0}};
    addWelcomeState(request, news);
    return success({{"Data", Json::array({news})}});
}

Json answer(const Request& request) {
    // Answers sent again under their name, after the reply was lost, get the same reward once more.
    constexpr const char* what = "questionnaire";
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    if (!request.claimOnce(what, "")) return reply(Code::AlreadyDone);
    request.db.change("INSERT INTO questionnaires VALUES (?, ?, ?, ?, ?)", request.account(), request.text("info"),
                      request.text("one"), request.text("two"), dateTimeText(request.now));
    return request.keepAnswer(
        what, success({{"Data", request.data.value("questionnaire", Json::object()).value("reward", "")}}));
}

const Route routes[] = {{"load", 9, news}, {"question", answer}};

}  // namespace
}  // namespace server

// The code giveaway: one made-up code for each account and activity, from a stock of "codes" (default 1000).
#include <random>

#include <fmt/format.h>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int codeGiftType = 11;
constexpr int defaultStock = 1000;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS gift_codes (account INTEGER, activity INTEGER, code TEXT,
        PRIMARY KEY (account, activity)) WITHOUT ROWID;
)");

// The code only shows; nothing redeems it. It follows from whom it is for, so that a game played again from the same
// start reads the same code.
std::string madeUpCode(std::int64_t account, std::int64_t activity) {
    std::mt19937_64 random(static_cast<std::uint64_t>(account * 1'000'033 + activity));
    return fmt::format("GXJY-{:010x}", random() & 0xff'ffff'ffffULL);
}

Json handOutCode(const Request& request) {
    const std::int64_t account = request.account();
    const std::int64_t activity = request.number("Activityid");
    const auto entry = activityWith(request, activity);
    if (!entry || entry->value("activty_type", 0) != codeGiftType || !isPlayable(request, *entry))
        return reply(Code::Refused);
    // Kept under the claim's name, so that an install that lost it finds the code it was handed.
    const auto answer = [&](const std::string& code) {
        return request.keepAnswer("code giveaway " + std::to_string(activity),
                                  success({{"Data", code}, {"Activityid", std::to_string(activity)}}));
    };
    if (const auto held =
            request.db.first("SELECT code FROM gift_codes WHERE account = ? AND activity = ?", account, activity))
        return answer(held->text("code"));
    const auto given = request.db.first("SELECT COUNT(*) AS n FROM gift_codes WHERE activity = ?", activity);
    if (given->number("n") >= entry->value("codes", defaultStock)) return reply(Code::NoData);
    const std::string code = madeUpCode(account, activity);
    request.db.change("INSERT INTO gift_codes VALUES (?, ?, ?)", account, activity, code);
    return answer(code);
}

const Route route("codegift", handOutCode);

}  // namespace
}  // namespace server

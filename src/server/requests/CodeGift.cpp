// The code giveaway: one made-up code for each account and activity, from a stock of "codes" (default 1000), which
// the account that it was handed to redeems once with `checkcdk` for the giveaway's "reward".
#include "server/requests/CodeGift.h"

#include <random>

#include <fmt/format.h>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int codeGiftType = 11;
constexpr int defaultStock = 1000;
constexpr const char* defaultGoods = "1001_300,1008_3";

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS gift_codes (account INTEGER, activity INTEGER, code TEXT,
        PRIMARY KEY (account, activity)) WITHOUT ROWID;
)");

// It follows from whom it is for, so that a game played again from the same start reads the same code. Anyone may work
// out another account's code, so a code redeems only for the account that was handed it.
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

std::optional<std::string> giveawayCodeGoods(const Request& request, const std::string& code, std::int64_t account) {
    // Codes are made with small letters, and typed in any case.
    const auto held =
        request.db.first("SELECT activity FROM gift_codes WHERE account = ? AND upper(code) = ?", account, code);
    if (!held) return std::nullopt;
    const auto entry = activityWith(request, held->number("activity"));
    if (!entry || entry->value("activty_type", 0) != codeGiftType || !isPlayable(request, *entry)) return std::nullopt;
    return entry->value("reward", defaultGoods);
}
}  // namespace server

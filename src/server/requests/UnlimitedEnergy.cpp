// Unlimited energy: one running period for each account, which grants lengthen.
#include "server/requests/UnlimitedEnergy.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

constexpr std::int64_t millisecondsPerMinute = 60'000;
/// The end of the year 9999, in Unix milliseconds.
constexpr std::int64_t lastDate = 253'402'300'799'000;

const Tables tables("CREATE TABLE IF NOT EXISTS unlimited_energy (account INTEGER PRIMARY KEY, ends INTEGER)");

/// The game sends its minutes under the name of the claim that granted them, which every install that takes the
/// claim in names alike: a repeat is answered with the end it got, and adds nothing.
constexpr const char* lengthening = "unlimited energy";

std::int64_t storedEnd(const Request& request, std::int64_t account) {
    const auto stored = request.db.first("SELECT ends FROM unlimited_energy WHERE account = ?", account);
    return stored ? stored->number("ends") : 0;
}

/// Adds "time" minutes to the running period of unlimited energy, which ends at "date" or as last answered,
/// or starts one now.
Json lengthen(const Request& request) {
    const auto account = request.account();
    if (auto again = request.repeatedAnswer(lengthening)) return std::move(*again);
    const std::int64_t minutes = request.number("time");
    // Milliseconds, of which any fraction is left unread.
    const std::string date = request.text("date");
    std::int64_t end = 0;
    if (std::from_chars(date.data(), date.data() + date.size(), end).ec != std::errc()) return reply(Code::Refused);

    const std::int64_t start = std::max({request.now, end, storedEnd(request, account)});
    if (minutes < 0 || minutes > (lastDate - start) / millisecondsPerMinute) return reply(Code::Refused);
    end = start + minutes * millisecondsPerMinute;
    request.db.change("INSERT OR REPLACE INTO unlimited_energy VALUES (?, ?)", account, end);
    return request.keepAnswer(lengthening, success({{"Time", std::to_string(end)}}));
}

const Route route("getInfiniteTimeByWord", lengthen);

}  // namespace

void addUnlimitedEnergy(const Request& request, std::int64_t account, Json& fields) {
    if (const std::int64_t end = storedEnd(request, account); end > request.now)
        fields["Infinite"] = std::to_string(end);
}

}  // namespace server

// Logging in, and the server's date.
#include <algorithm>

#include "server/Names.h"
#include "server/Request.h"
#include "server/StoredBytes.h"
#include "server/requests/Friends.h"

namespace server {
namespace {

const Tables tables("CREATE TABLE IF NOT EXISTS account_makers (peer TEXT PRIMARY KEY, full_at INTEGER)");

/// A crowd behind one address, as behind a carrier's, may all begin at once, but beyond that an address makes new
/// accounts only slowly, so that a stock of codes or any other share per account cannot be drained in a moment.
/// The data file's "newAccounts" may say how: "burst" accounts at once, and one more each "seconds".
bool mayMakeAccount(const Request& request) {
    const Json limits = request.data.value("newAccounts", Json::object());
    const std::int64_t burst = limits.value("burst", 200);
    const std::int64_t interval = limits.value("seconds", 10) * std::int64_t{1000};
    // Once the clock reaches it, the address may make a whole burst again; a clock set back waits no longer for it.
    const auto row = request.db.first("SELECT full_at FROM account_makers WHERE peer = ?", request.peer);
    const std::int64_t fullAt =
        std::clamp(row ? row->number("full_at") : request.now, request.now, request.now + burst * interval);
    const bool allowed = fullAt + interval <= request.now + burst * interval;
    request.db.change("INSERT OR REPLACE INTO account_makers VALUES (?, ?)", request.peer,
                      allowed ? fullAt + interval : fullAt);
    return allowed;
}

Json login(const Request& request) {
    const std::string username = request.text("username");
    const bool known = request.db.first("SELECT id FROM accounts WHERE username = ?", username).has_value();
    // The bound is on making accounts: one made before it, under a longer name, logs in as it did.
    if (!known && !isPlainName(username, longestUsername)) return reply(Code::Refused);
    if (!known && !mayMakeAccount(request)) return reply(Code::NoChance);
    const int isNew = request.db.change("INSERT OR IGNORE INTO accounts (username, created, maker) VALUES (?, ?, ?)",
                                        username, dateTimeText(request.now), request.peer);
    const Row account = request.db.first("SELECT id FROM accounts WHERE username = ?", username).value();
    noteLogin(request, account.number("id"));
    return success({{"Tips", request.data.value("phoneType", 1)},
                    {"Token", request.issueToken(account.number("id"))},
                    {"iClientId", account.text("id")},
                    {"IsNew", isNew}});
}

Json date(const Request& request) {
    request.account();
    return success({{"Data", dateTimeText(request.now)}});
}

/// The account that a login names, once it has run: a player from before a fill may still log in, though a new
/// account made during one may not take the reserve.
std::optional<std::int64_t> loggedIn(const Request& request) {
    const auto account = request.db.first("SELECT id FROM accounts WHERE username = ?", request.text("username"));
    return account ? std::optional(account->number("id")) : std::nullopt;
}

const Route routes[] = {{"login", login}, {"getdate", date}};
const SpendsReserve playersLogin(login, loggedIn);

}  // namespace
}  // namespace server

// Logging in, and the server's date.
#include "server/Request.h"

namespace server {
namespace {

/// The store sells nothing to any other kind of phone.
constexpr int androidPhone = 1;

/// An account keeps one token for good, because requests made with it overlap the next login or save.
Json login(const Request& request) {
    const std::string username = request.text("username");
    if (username.empty()) return reply(Code::Refused);
    const int isNew = request.db.change("INSERT OR IGNORE INTO accounts (username, token, created) VALUES (?, ?, ?)",
                                        username, randomToken(), dateTimeText(request.now));
    const Row account = request.db.first("SELECT id, token FROM accounts WHERE username = ?", username).value();
    return success({{"Tips", androidPhone},
                    {"Token", account.text("token")},
                    {"iClientId", account.text("id")},
                    {"IsNew", isNew}});
}

Json date(const Request& request) {
    request.account();
    return success({{"Data", dateTimeText(request.now)}});
}

const Route routes[] = {{"login", login}, {"getdate", date}};

}  // namespace
}  // namespace server

// Logging in, and the server's date.
#include "server/Request.h"
#include "server/requests/Friends.h"

namespace server {
namespace {

Json login(const Request& request) {
    const std::string username = request.text("username");
    if (username.empty()) return reply(Code::Refused);
    const int isNew = request.db.change("INSERT OR IGNORE INTO accounts (username, created) VALUES (?, ?)", username,
                                        dateTimeText(request.now));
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

const Route routes[] = {{"login", login}, {"getdate", date}};

}  // namespace
}  // namespace server

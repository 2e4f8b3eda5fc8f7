// The mailbox: each new account is sent the data file's mails, which it may claim once each until they expire.
#include "server/Request.h"
#include "server/StoredBytes.h"

namespace server {
namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY, account INTEGER, title TEXT, content TEXT,
                                      sendername TEXT, param TEXT, type INTEGER, ends INTEGER, claimed INTEGER);
)");
/// What a mail says is the data file's, the same for every account, however long the operator made it.
const Owner written(Owner::Nobody, "mails");

void deliverWelcome(const Request& request) {
    const auto account = request.account();
    if (!request.data.contains("mails") || !request.claimOnce("welcome mail", "")) return;
    for (const Json& mail : request.data.at("mails"))
        request.db.change(
            "INSERT INTO mails (account, title, content, sendername, param, type, ends, claimed) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            account, mail.value("title", ""), mail.value("content", ""), mail.value("sendername", ""),
            mail.value("param", ""), mail.value("type", 1), request.now + mail.value("days", 7) * millisecondsPerDay);
}

Json mailbox(const Request& request) {
    deliverWelcome(request);
    Json data = Json::array();
    for (const Row& row : request.db.query("SELECT * FROM mails WHERE account = ? AND claimed = 0 AND ends >= ? "
                                           "ORDER BY id",
                                           request.account(), request.now))
        data.push_back({{"id", row.number("id")},
                        {"title", row.text("title")},
                        {"content", row.text("content")},
                        {"param", row.text("param")},
                        {"sendername", row.text("sendername")},
                        {"endtime", dateTimeText(row.number("ends"))},
                        {"type", row.number("type")}});
    if (data.empty()) return reply(Code::NoData);
    return success({{"Data", std::move(data)}});
}

Json claim(const Request& request) {
    const std::string what = "mail " + request.text("Mailid");
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const auto mail = request.db.first("SELECT claimed, param FROM mails WHERE id = ? AND account = ?",
                                       request.number("Mailid"), request.account());
    if (!mail) return reply(Code::NoData);
    if (mail->number("claimed") != 0) return reply(Code::AlreadyDone);
    request.db.change("UPDATE mails SET claimed = 1 WHERE id = ?", request.number("Mailid"));
    // The attachment goes with the yes, so that a kept answer tells what it granted.
    return request.keepAnswer(what, success({{"param", mail->text("param")}}));
}

const Route routes[] = {{"load", 1, mailbox}, {"readmail", claim}};

}  // namespace
}  // namespace server

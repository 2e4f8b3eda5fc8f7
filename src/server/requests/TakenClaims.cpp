// What an install has taken in of the answers that the server keeps, and the answers that no install has.
#include "server/requests/TakenClaims.h"

namespace server {
namespace {

/// An install keeps this many names of its own; a list that names more is none that the game sends.
constexpr std::size_t mostListedClaims = 64;
/// As many answers go to one install at a time: the rest follow at its next load, once these are taken.
constexpr int mostOpenAnswers = 32;
/// The game's names are 32 hexadecimal digits.
constexpr std::size_t longestListedName = 64;

/// Marks the named answers of the token's own account as taken into a record, which no later install is then given.
Json takeClaims(const Request& request) {
    const auto account = request.account();
    for (const std::string& name : claimList(request, "taken"))
        request.db.change("UPDATE claim_answers SET taken = 1 WHERE account = ? AND claim = ? AND taken = 0", account,
                          name);
    return success();
}

const Route routes[] = {{"takeclaims", takeClaims}};

}  // namespace

std::vector<std::string> claimList(const Request& request, const char* field) {
    const std::string text = request.text(field);
    if (text.empty()) return {};
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array() || list.size() > mostListedClaims) throw Refusal{Code::Refused, field};
    std::vector<std::string> names;
    for (const Json& name : list) {
        if (!name.is_string() || name.get_ref<const std::string&>().size() > longestListedName)
            throw Refusal{Code::Refused, field};
        names.push_back(name.get<std::string>());
    }
    return names;
}

void addOpenAnswers(const Request& request, std::int64_t account, Json& fields) {
    Json open = Json::array();
    for (const Row& kept : request.db.query("SELECT claim, asked, answer FROM claim_answers WHERE account = ? AND "
                                            "taken = 0 AND asked IS NOT NULL AND asked != '' ORDER BY rowid LIMIT ?",
                                            account, mostOpenAnswers))
        open.push_back({{"claim", kept.text("claim")},
                        {"what", kept.text("asked")},
                        {"answer", Json::parse(kept.text("answer"))}});
    Json taken = Json::array();
    for (const std::string& name : claimList(request, "open"))
        if (request.db.first("SELECT 1 FROM claim_answers WHERE account = ? AND claim = ? AND taken != 0", account,
                             name))
            taken.push_back(name);
    fields["Open"] = std::move(open);
    fields["Taken"] = std::move(taken);
}

}  // namespace server

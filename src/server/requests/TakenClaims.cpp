// What the records of an account hold of the answers that the server keeps, and the answers that they lack.
#include "server/requests/TakenClaims.h"

#include <algorithm>

namespace server {
namespace {

/// As many answers go to one install at a time: the rest follow at its next load, once these are in its record.
constexpr int mostOpenAnswers = 32;
/// The game's names are 32 hexadecimal digits.
constexpr std::size_t longestListedName = 64;

/// Whether the stored record says itself what it holds: an older game's save carries no names.
bool carriesNames(const Request& request, std::int64_t account) {
    const auto stored = request.db.first("SELECT claims FROM profiles WHERE account = ?", account);
    return stored && !stored->text("claims").empty();
}

/// For a game from before its record carried the names of its claims: marks the named answers of the token's own
/// account as held by the stored record, as long as that record is an older game's. A record that carries names says
/// itself what it holds; a mark beside it would hand its copy names without their goods.
Json takeClaims(const Request& request) {
    const auto account = request.account();
    const std::vector<std::string> names = claimList(request, "taken");
    if (carriesNames(request, account)) return success();
    for (const std::string& name : names)
        request.db.change("UPDATE claim_answers SET taken = 1 WHERE account = ? AND claim = ? AND taken = 0", account,
                          name);
    return success();
}

const Route routes[] = {{"takeclaims", takeClaims}};

}  // namespace

std::vector<std::string> claimList(const Request& request, const char* field, std::size_t most) {
    const std::string text = request.text(field);
    if (text.empty()) return {};
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array() || list.size() > most) throw Refusal{Code::Refused, field};
    std::vector<std::string> names;
    for (const Json& name : list) {
        if (!name.is_string() || name.get_ref<const std::string&>().size() > longestListedName)
            throw Refusal{Code::Refused, field};
        names.push_back(name.get<std::string>());
    }
    return names;
}

std::set<std::string> namesInCopy(const Request& request, std::int64_t account) {
    std::set<std::string> names;
    if (carriesNames(request, account)) {
        const Json list = Json::parse(
            request.db.first("SELECT claims FROM profiles WHERE account = ?", account)->text("claims"), nullptr, false);
        if (list.is_array())
            for (const Json& name : list)
                if (name.is_string()) names.insert(name.get<std::string>());
        return names;
    }
    for (const Row& marked :
         request.db.query("SELECT claim FROM claim_answers WHERE account = ? AND taken != 0", account))
        names.insert(marked.text("claim"));
    return names;
}

std::vector<std::string> stillKept(const Request& request, std::int64_t account,
                                   const std::vector<std::string>& names) {
    std::set<std::string> kept;
    for (const Row& row : request.db.query("SELECT claim FROM claim_answers WHERE account = ?", account))
        kept.insert(row.text("claim"));
    std::vector<std::string> held;
    for (const std::string& name : names)
        if (kept.contains(name) && std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
    return held;
}

void addOpenAnswers(const Request& request, std::int64_t account, Json& fields) {
    const std::set<std::string> inCopy = namesInCopy(request, account);
    // A game from before sends no "carried": it knows of no answer but those that the stored record lacks.
    const bool asksOwn = request.form.contains("carried");
    const std::vector<std::string> listed = claimList(request, "carried", mostCarriedClaims);
    const std::set<std::string> carried(listed.begin(), listed.end());

    // What the stored record lacks comes first, which an install that takes the record needs; then what only the
    // asking record lacks, which an install that keeps its own takes in.
    Json lacking = Json::array(), lackingHere = Json::array(), copyNames = Json::array();
    std::set<std::string> kept;
    for (const Row& row :
         request.db.query("SELECT claim, asked, answer FROM claim_answers WHERE account = ? ORDER BY rowid", account)) {
        const std::string& claim = row.text("claim");
        kept.insert(claim);
        const bool copyHolds = inCopy.contains(claim);
        if (copyHolds) copyNames.push_back(claim);
        if (row.text("asked").empty() || (copyHolds && (!asksOwn || carried.contains(claim)))) continue;
        (copyHolds ? lackingHere : lacking)
            .push_back({{"claim", claim},
                        {"what", row.text("asked")},
                        {"answer", Json::parse(row.text("answer"))},
                        {"copy", copyHolds ? 1 : 0}});
    }
    Json open = Json::array();
    for (Json* group : {&lacking, &lackingHere})
        for (Json& item : *group)
            if (open.size() < mostOpenAnswers) open.push_back(std::move(item));
    const bool more = lacking.size() + lackingHere.size() > open.size();

    Json taken = Json::array(), gone = Json::array();
    for (const std::string& name : claimList(request, "open"))
        if (inCopy.contains(name)) taken.push_back(name);
    // As many as the stored record may carry, so that the answer is no longer for a longer list: the rest go at the
    // next load.
    for (const std::string& name : carried)
        if (!kept.contains(name) && gone.size() < mostKeptAnswers) gone.push_back(name);
    const auto stored = request.db.first("SELECT install, upload FROM profiles WHERE account = ?", account);
    const std::string install = request.text("install");
    const bool sameInstall = stored && !install.empty() && stored->text("install") == install;

    fields["Open"] = std::move(open);
    fields["More"] = more ? 1 : 0;
    fields["Taken"] = std::move(taken);
    fields["Carried"] = std::move(copyNames);
    fields["Gone"] = std::move(gone);
    fields["Upload"] = sameInstall ? stored->number("upload") : 0;
}

}  // namespace server

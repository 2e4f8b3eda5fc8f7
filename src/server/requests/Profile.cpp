// The server's copy of the player record, and the archive of copies that lost to another.
#include <algorithm>

#include "server/Names.h"
#include "server/Request.h"
#include "server/StoredBytes.h"
#include "server/requests/Account.h"
#include "server/requests/Adverts.h"
#include "server/requests/TakenClaims.h"
#include "server/requests/UnlimitedEnergy.h"

namespace server {
namespace {

constexpr int signInDays = 7;
constexpr int mostArchivedCopies = 5;
/// Of the record's texts as `load` answers them, all together, escaped as JSON: a text of control characters takes
/// six times its size.
constexpr std::size_t longestRecordReply = 1 << 20;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS profiles (
        account INTEGER PRIMARY KEY, userdata TEXT, dailysigndata TEXT, acheivedata INTEGER, dailytask TEXT,
        playername TEXT, playericon INTEGER, mengxin TEXT, dailytasktime TEXT, claims TEXT, install TEXT,
        upload INTEGER);
    CREATE TABLE IF NOT EXISTS discarded_profiles (
        account TEXT, covertype INTEGER, userdata TEXT, acheivedata INTEGER, dailytask TEXT, playername TEXT,
        playericon INTEGER, time TEXT, peer TEXT);
    CREATE TABLE IF NOT EXISTS weixin_bindings (weixin TEXT PRIMARY KEY, account INTEGER, offered_to INTEGER);
)");
// The names of the claims whose goods the record holds, a JSON list; and the install that sent it, with the number
// that the install gave the upload.
const AddedColumn carried("profiles", "claims", "TEXT");
const AddedColumn sentBy("profiles", "install", "TEXT");
const AddedColumn uploadNumber("profiles", "upload", "INTEGER");
// A copy comes without a token: it is the sending address's, whichever account it names.
const AddedColumn sentFrom("discarded_profiles", "peer", "TEXT");
const Owner archivist("discarded_profiles", "peer", Owner::Address);

Json profileOf(const Request& request, std::int64_t account) {
    const Row row =
        request.db.first("SELECT profiles.* FROM accounts LEFT JOIN profiles ON account = id WHERE id = ?", account)
            .value();
    Json profile = {{"weixintime", ""}, {"phone", ""}};
    for (const char* key : {"userdata", "dailysigndata", "dailytask", "dailytasktime", "mengxin"})
        profile[key] = row.text(key);
    profile["playername"] = shownName(row.text("playername"));
    for (const char* key : {"acheivedata", "playericon"}) profile[key] = row.number(key);
    profile["phone"] = phoneOf(request, account);
    return profile;
}

/// A WeChat id is a few dozen letters; one far longer is no id the host gave.
constexpr std::size_t longestWeixinId = 128;

/// Binds a free WeChat id to the account. For one that another account holds, gives that account's record; the
/// binding moves over with the next save, which carries the player's choice between the two.
std::string recordBoundElsewhere(const Request& request, std::int64_t account, const std::string& weixin) {
    if (weixin.empty()) return "";
    if (weixin.size() > longestWeixinId) throw Refusal{Code::Refused};
    request.db.change("INSERT OR IGNORE INTO weixin_bindings (weixin, account) VALUES (?, ?)", weixin, account);
    const auto holder = request.db.first(
        "UPDATE weixin_bindings SET offered_to = ?1 WHERE weixin = ?2 AND account != ?1 RETURNING account", account,
        weixin);
    return holder ? profileOf(request, holder->number("account")).at("userdata").get<std::string>() : "";
}

Json load(const Request& request) {
    const auto account = request.account();
    Json profile = profileOf(request, account);
    profile.update(advertChances(request));
    Json fields = {{"Data", Json::array({profile})}, {"time", dateTimeText(request.now)}};
    const std::string other = recordBoundElsewhere(request, account, request.text("weixin"));
    if (!other.empty()) fields["WeixinData"] = other;
    addOpenAnswers(request, account, fields);
    addUnlimitedEnergy(request, account, fields);
    return success(fields);
}

/// A welcome gift of the game's own table, confirmed by the save of a record under a "claim": the answer names the
/// gift's goods and row as the game sent them, for an install that takes the record after the claiming one lost it.
constexpr const char* welcomeGift = "welcome gift";
/// Longer than any gift of the table.
constexpr std::size_t longestGift = 256;
/// The game names its install with 32 hexadecimal digits.
constexpr std::size_t longestInstall = 64;

std::size_t escapedLength(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace).size();
}

/// The texts of a record that `load` gives back as they were sent. Together they may take no more of its answer than
/// `longestRecordReply`, or one account's own profile would make an answer of several MiB; past it, the longest is the
/// field at fault.
void refuseOverlong(const std::vector<std::pair<const char*, std::string>>& texts) {
    std::size_t total = 0, longest = 0;
    const char* atFault = nullptr;
    for (const auto& [field, text] : texts) {
        const std::size_t length = escapedLength(text);
        total += length;
        if (length > longest) {
            longest = length;
            atFault = field;
        }
    }
    if (total > longestRecordReply) throw Refusal{Code::Refused, atFault};
}

Json save(const Request& request) {
    const auto account = request.account();
    const bool claimsGift = !request.claimName().empty();
    if (claimsGift)
        if (auto again = request.repeatedAnswer(welcomeGift)) return std::move(*again);
    Json answer = success({{"Token", request.text("Token")}});
    if (claimsGift) {
        if (request.text("welfare").size() > longestGift) return reply(Code::Refused);
        answer["Welfare"] = request.text("welfare");
        answer["WelfareId"] = request.number("welfareid");
    }
    const std::string record = request.text("Info");
    if (record.empty()) throw Refusal{Code::Refused, "Info"};
    std::string signIns = request.text("dailysigndata");
    if (std::count(signIns.begin(), signIns.end(), ',') != signInDays - 1) signIns.clear();
    const std::string name = shownName(request.text("name"));
    refuseOverlong({{"Info", record},
                    {"dailysigndata", signIns},
                    {"dailytask", request.text("dailytask")},
                    {"name", name},
                    {"mengxin", request.text("mengxin")}});
    const std::string install = request.text("install");
    if (install.size() > longestInstall) throw Refusal{Code::Refused, "install"};
    const std::int64_t upload = install.empty() ? 0 : request.number("upload");
    const auto stored = request.db.first("SELECT install, upload FROM profiles WHERE account = ?", account);
    // Uploads of one install may overtake each other on the way: the newest stands.
    if (stored && !install.empty() && stored->text("install") == install && stored->number("upload") >= upload) {
        answer["Older"] = 1;
        return request.keepAnswer(welcomeGift, std::move(answer));
    }
    // A game from before sends no names. Its record holds what the copy it took held and what it marks taken: the
    // stored names become marks, and its own marks count beside them.
    const bool names = request.form.contains("claims");
    const std::vector<std::string> claims =
        stillKept(request, account, claimList(request, "claims", mostCarriedClaims));
    if (!names)
        for (const std::string& name : namesInCopy(request, account))
            request.db.change("UPDATE claim_answers SET taken = 1 WHERE account = ? AND claim = ?", account, name);
    request.db.change(
        "INSERT OR REPLACE INTO profiles (account, userdata, dailysigndata, acheivedata, dailytask, playername, "
        "playericon, mengxin, dailytasktime, claims, install, upload) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        account, record, signIns, request.text("acheivedata"), request.text("dailytask"), name, request.text("head"),
        request.text("mengxin"), request.today(), names ? Json(claims).dump() : "", install, upload);
    // The record says itself what it holds, whatever an older game marked of the record it replaces.
    if (names) request.db.change("UPDATE claim_answers SET taken = 0 WHERE account = ? AND taken != 0", account);
    request.db.change("UPDATE weixin_bindings SET account = ?1, offered_to = NULL WHERE offered_to = ?1", account);
    return request.keepAnswer(welcomeGift, std::move(answer));
}

/// Comes without a token, so it may change nothing but the archive, and that only for an account there is, with a
/// few copies each. What it keeps counts against the address that sent it, never against the account it names.
Json archive(const Request& request) {
    // As the id is written in the accounts, so that "07" is no account of its own with copies of its own.
    const std::string account = std::to_string(request.number("username"));
    if (!request.db.first("SELECT id FROM accounts WHERE id = ?", request.number("username")))
        return reply(Code::Refused);
    request.db.change(
        "DELETE FROM discarded_profiles WHERE account = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM discarded_profiles WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
        account, mostArchivedCopies - 1);
    request.db.change("INSERT INTO discarded_profiles VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", account,
                      request.number("covertype"), request.text("userdata"), request.text("acheivedata"),
                      request.text("dailytask"), request.text("playername"), request.text("playericon"),
                      dateTimeText(request.now), request.peer);
    return success();
}

const Route routes[] = {{"load", 8, load}, {"save", 0, save}, {"savecoverdata", archive}};
// A player's own record must still fit when others have filled the database.
const SpendsReserve ownRecord(save);

}  // namespace
}  // namespace server

/*
 * Gives request handlers their form fields, accounts, tokens and claims, and collects what static
 * objects elsewhere register. Route, Tables and AddedColumn objects fill three lists during static
 * initialization; Tables::createAll then brings the database up to them, which has to happen
 * before any request is handled, and Route::find picks the handler for each request. Methods of
 * Request refuse by throwing Refusal, which undoes the handler's transaction. Tokens and kept
 * answers are trimmed per account as new ones are written.
 */
#include "server/Request.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "server/StoredBytes.h"

namespace server {
namespace {

// No number's text equals it, so a route for any datatype never shares a key with one for a single
// datatype.
constexpr const char* anyDatatype = "*";

// A static inside the function is built at its first use. The objects that register are spread
// over files whose order of initialization the language leaves open, so a plain global could still
// be unbuilt when the first of them arrives.
std::map<std::pair<std::string, std::string>, Handler>& routes() {
    static std::map<std::pair<std::string, std::string>, Handler> all;
    return all;
}

std::vector<const char*>& schemas() {
    static std::vector<const char*> all;
    return all;
}

// Holds pointers only, so the texts must last until createAll reads them, as string literals do.
struct Addition {
    const char *table, *name, *definition;
};
std::vector<Addition>& additions() {
    static std::vector<Addition> all;
    return all;
}

// claim_answers has to keep its rowid, unlike tokens, because keepAnswer tells newer answers from
// older by it.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, created TEXT NOT NULL, maker TEXT);
    CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER, issued INTEGER DEFAULT 0)
        WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS claims (account INTEGER, what TEXT, period TEXT, PRIMARY KEY (account, what, period));
    CREATE TABLE IF NOT EXISTS claim_answers (account INTEGER, what TEXT, claim TEXT, answer TEXT, asked TEXT,
                                              taken INTEGER NOT NULL DEFAULT 0,
                                              PRIMARY KEY (account, what, claim));
)");
// The game's own text of the claim, under which an install of the account whose record lacks the answer grants it; and
// whether a game from before, whose record carries no names, has said that the stored record holds it.
const AddedColumn asked("claim_answers", "asked", "TEXT");
// SQLite adds a NOT NULL column only with a default other than null, which the rows already there
// then take.
const AddedColumn taken("claim_answers", "taken", "INTEGER NOT NULL DEFAULT 0");
// The address that made an account, against which what the account stores counts too.
const AddedColumn maker("accounts", "maker", "TEXT");
const Owner accountMakers("accounts", "maker", Owner::Address);
/// The order in which an account's tokens were issued, from 1.
const AddedColumn issued("tokens", "issued", "INTEGER DEFAULT 0");

constexpr int defaultTokensPerAccount = 8;
/// The game names a claim with 32 hexadecimal digits; a name far longer is none of its own, and is not kept.
constexpr std::size_t longestClaimName = 64;
/// The game's texts of its claims are a kind and a date or a name or two: a few dozen bytes.
constexpr std::size_t longestClaimText = 256;

/// Only this is stored, because the database may lie in the player's data folder.
std::string digestOf(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    // Two digits for each byte keep the zero of 0x0a, so a digest is always 64 digits long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

// Replaces any "Error" already among `fields`, which must be an object or null: nlohmann::json
// throws when another kind is indexed by a key.
Json reply(Code code, Json fields) {
    fields["Error"] = static_cast<int>(code);
    return fields;
}

// Request::today cuts out the first ten characters, so the date must stay in front at this width.
std::string dateTimeText(std::int64_t unixMilliseconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(unixMilliseconds / 1000)));
}

std::string randomToken() {
    std::array<unsigned char, 16> bytes{};
    // The array starts as zeros, so without the throw a failed draw would hand out a predictable
    // token.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random numbers");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Request::text(const std::string& field) const {
    const auto found = form.find(field);
    return found == form.end() ? "" : found->second;
}

std::int64_t Request::number(const std::string& field) const {
    const std::string digits = text(field);
    const char* end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole field must be the number: "", "5x", "+5", " 5" and values beyond 64 bits are
    // refused, while "-5" passes.
    if (error != std::errc() || stop != end) throw Refusal{Code::Refused};
    return value;
}

std::vector<std::int64_t> Request::listed(const std::string& field, char separator,
                                          const std::set<std::int64_t>& known) const {
    const std::string list = text(field);
    std::vector<std::int64_t> found;
    std::set<std::int64_t> seen;
    // Stops as soon as every known number has been found, so an empty `known` reads nothing. At
    // the last piece `end` is the list's size, and the next start lies past it.
    for (std::size_t start = 0; start <= list.size() && seen.size() < known.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        std::int64_t value = 0;
        const auto [stop, error] = std::from_chars(list.data() + start, list.data() + end, value);
        // `known` is asked before `seen` takes the value; otherwise unknown numbers would count
        // towards the stop above. With 3 and 5 known, "3,9,3,5" gives 3 and 5.
        if (error == std::errc() && stop == list.data() + end && known.contains(value) && seen.insert(value).second)
            found.push_back(value);
        start = end + 1;
    }
    return found;
}

std::int64_t Request::account(const std::string& tokenField) const {
    const auto row = db.first("SELECT account FROM tokens WHERE digest = ?", digestOf(text(tokenField)));
    if (!row) throw Refusal{Code::NotLoggedIn};
    // A later token, perhaps from another field, does not replace the first.
    // Server::Running::inTransaction passes the sender to the ledger after the handler has run; it
    // stays empty if the handler never asked for an account.
    if (sender && !*sender) *sender = row->number("account");
    return row->number("account");
}

std::string Request::issueToken(std::int64_t account) const {
    const std::string token = randomToken();
    const std::int64_t kept = data.value("/storedRows/tokensPerAccount"_json_pointer, defaultTokensPerAccount);
    // MAX without GROUP BY gives one row even for an account with no tokens, so its first is
    // issued as 1. Rows with the column's default of 0 count as older.
    db.change("INSERT INTO tokens SELECT ?1, ?2, COALESCE(MAX(issued), 0) + 1 FROM tokens WHERE account = ?2",
              digestOf(token), account);
    // With 8 kept, the ninth token removes the one issued as 1. The setting must be at least 1,
    // because 0 would delete the token about to be returned.
    db.change(
        "DELETE FROM tokens WHERE account = ?1 AND digest NOT IN "
        "(SELECT digest FROM tokens WHERE account = ?1 ORDER BY issued DESC LIMIT ?2)",
        account, kept);
    return token;
}

bool Request::claimOnce(const std::string& what, const std::string& period) const {
    // The primary key decides: a second row for the same account, `what` and `period` is ignored
    // and changes nothing. If the handler throws later, the row is rolled back and the claim can
    // be made again.
    return db.change("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", account(), what, period) == 1;
}

std::string Request::claimName() const {
    std::string claim = text("claim");
    // Refusal keeps only a pointer to the field's name, which is read after this function is gone,
    // so it must be a literal.
    if (claim.size() > longestClaimName) throw Refusal{Code::Refused, "claim"};
    return claim;
}

std::string Request::claimText() const {
    std::string asked = text("what");
    if (asked.size() > longestClaimText) throw Refusal{Code::Refused, "what"};
    return asked;
}

std::optional<Json> Request::repeatedAnswer(const std::string& what) const {
    const std::string claim = claimName();
    // Returns before the token is looked at, so a handler cannot rely on this call to refuse a
    // sender who is not logged in.
    if (claim.empty()) return std::nullopt;
    const auto kept = db.first("SELECT answer FROM claim_answers WHERE account = ? AND what = ? AND claim = ?",
                               account(), what, claim);
    if (!kept) return std::nullopt;
    return Json::parse(kept->text("answer"));
}

Json Request::keepAnswer(const std::string& what, Json answer) const {
    // Both lengths are checked even when there is no claim, and a refusal here undoes what the
    // handler has done so far.
    const std::string claim = claimName(), asked = claimText();
    if (claim.empty() || answer.value("Error", -1) != static_cast<int>(Code::Success)) return answer;
    // Replacing deletes the old row and inserts a new one with a higher rowid, so an answer
    // written again counts as the newest.
    db.change(
        "INSERT OR REPLACE INTO claim_answers (account, what, claim, answer, asked, taken) "
        "VALUES (?, ?, ?, ?, NULLIF(?, ''), 0)",
        account(), what, claim, answer.dump(), asked);
    // The bound covers the account's answers for every `what` together: the 257th pushes out the
    // oldest.
    db.change(
        "DELETE FROM claim_answers WHERE account = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM claim_answers WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
        account(), static_cast<std::int64_t>(mostKeptAnswers));
    return answer;
}

// Paths are registered without the leading slash, which the server strips before it calls find. A
// second Route with the same key replaces the first.
Route::Route(const std::string& path, Handler handler) {
    routes()[{path, anyDatatype}] = handler;
}

Route::Route(const std::string& path, int datatype, Handler handler) {
    routes()[{path, std::to_string(datatype)}] = handler;
}

Handler Route::find(const std::string& path, const std::string& datatype) {
    // The datatype is compared as text, so "07" misses a route for 7 and falls through to the one
    // for any datatype, if there is one.
    auto found = routes().find({path, datatype});
    if (found == routes().end()) found = routes().find({path, anyDatatype});
    return found == routes().end() ? nullptr : found->second;
}

std::vector<std::pair<std::string, std::string>> Route::all() {
    std::vector<std::pair<std::string, std::string>> served;
    for (const auto& [request, handler] : routes()) served.push_back(request);
    return served;
}

Tables::Tables(const char* sql) {
    schemas().push_back(sql);
}

void Tables::createAll(Database& db) {
    for (const char* sql : schemas()) db.script(sql);
    // Runs after all the CREATE statements, since a column needs its table. SQLite has no ADD
    // COLUMN IF NOT EXISTS, hence the look at the table first; a new database already has the
    // columns. Names cannot be bound as parameters in ALTER TABLE, so they are formatted in and
    // must come from the program itself.
    for (const Addition& column : additions())
        if (!db.first("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", std::string(column.table),
                      std::string(column.name)))
            db.script(
                fmt::format("ALTER TABLE {} ADD COLUMN {} {}", column.table, column.name, column.definition).c_str());
}

AddedColumn::AddedColumn(const char* table, const char* name, const char* definition) {
    additions().push_back({table, name, definition});
}

}  // namespace server

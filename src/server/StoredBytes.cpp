#include "server/StoredBytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

namespace server {
namespace {

/// What SQLite spends on a row beside its values, about: so that many small rows cost their sender too.
constexpr int rowOverhead = 16;
/// The row of an address that counts what the accounts it made hold.
constexpr const char* madeAccounts = "*";

// By sender ("account 7", "address 127.0.0.1") and table, as last counted. The first form of the ledger, one row for
// each sender, is dropped.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS stored_bytes (
        sender TEXT, tbl TEXT, bytes INTEGER NOT NULL, PRIMARY KEY (sender, tbl)) WITHOUT ROWID;
    DROP TABLE IF EXISTS stored_by_account;
    DROP TABLE IF EXISTS stored_by_address;
    CREATE TABLE IF NOT EXISTS fill_mark (newest INTEGER NOT NULL);
)");

std::map<Handler, SpendsReserve::ActsFor>& reserveSpenders() {
    static std::map<Handler, SpendsReserve::ActsFor> all;
    return all;
}

/// By table, the column that names who stored a row, and what kind of sender it is; no column for the server's own.
std::map<std::string, std::pair<std::string, Owner::Kind>>& owners() {
    static std::map<std::string, std::pair<std::string, Owner::Kind>> all;
    return all;
}

struct Column {
    std::string name, type;
    bool key = false;
};

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

/// Rows are found by their sender through an index, which the table gets unless it has one already: its rowid, or an
/// index that begins with the column. `index` names the one that it makes.
void indexBy(Database& db, const std::string& table, const std::string& column, const std::vector<Column>& columns,
             const std::string& index) {
    const auto keys = std::count_if(columns.begin(), columns.end(), [](const Column& c) { return c.key; });
    const auto own = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == column; });
    std::string type = own->type;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    if (keys == 1 && own->key && type == "INTEGER") return;
    if (db.first("SELECT 1 FROM pragma_index_list(?1) AS list, pragma_index_info(list.name) AS info "
                 "WHERE info.seqno = 0 AND info.name = ?2",
                 table, column))
        return;
    db.script(
        fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", quoted(index), quoted(table), quoted(column)).c_str());
}

/// A row's values, and each again for every index that holds it; of the rows whose `column` is the sender, and that
/// `also` holds of.
std::string sumOf(Database& db, const std::string& table, const std::string& column, const std::vector<Column>& columns,
                  const std::string& also = "") {
    std::string row = std::to_string(rowOverhead);
    const auto add = [&](const std::string& name) {
        row += fmt::format(" + COALESCE(length(CAST({} AS BLOB)), 0)", quoted(name));
    };
    for (const Column& each : columns) add(each.name);
    for (const Row& indexed : db.query("SELECT info.name FROM pragma_index_list(?1) AS list, "
                                       "pragma_index_info(list.name) AS info WHERE info.name IS NOT NULL",
                                       table))
        add(indexed.text("name"));
    return fmt::format("SELECT COALESCE(SUM({}), 0) AS bytes FROM {} WHERE {} = ?{}", row, quoted(table),
                       quoted(column), also.empty() ? "" : " AND " + also);
}

std::string senderOf(std::int64_t account) {
    return "account " + std::to_string(account);
}

std::string senderOf(const std::string& address) {
    return "address " + address;
}

}  // namespace

StoredBytes StoredBytes::of(const Json& data) {
    const StoredBytes defaults;
    const Json bounds = data.value("storedBytes", Json::object());
    return {.account = bounds.value("account", defaults.account),
            .address = bounds.value("address", defaults.address),
            .statistics = bounds.value("statistics", defaults.statistics),
            .database = bounds.value("database", defaults.database)};
}

std::int64_t StoredBytes::allowance(std::int64_t bound, std::int64_t used) const {
    const std::int64_t half = database / 2, top = database - reserve();
    if (used <= half) return bound;
    const std::int64_t left = std::max<std::int64_t>(top - used, 0);
    return static_cast<std::int64_t>(static_cast<double>(bound) * static_cast<double>(left) /
                                     static_cast<double>(std::max<std::int64_t>(top - half, 1)));
}

SpendsReserve::SpendsReserve(Handler handler, ActsFor actsFor) {
    reserveSpenders().emplace(handler, actsFor);
}

std::optional<std::int64_t> SpendsReserve::spender(Handler handler, const Request& request,
                                                   const std::optional<std::int64_t>& sender) {
    const auto found = reserveSpenders().find(handler);
    if (found == reserveSpenders().end()) return std::nullopt;
    if (sender) return sender;
    return found->second ? found->second(request) : std::nullopt;
}

Owner::Owner(const char* table, const char* column, Kind kind) {
    owners()[table] = {column, kind};
}

Owner::Owner(Server, const char* table) {
    owners()[table] = {"", Account};
}

Ledger::Ledger(Database& db) : db_(db) {
    for (const Row& table : db.query("SELECT name, wr FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                                     "AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        const std::string name = table.text("name");
        std::vector<Column> columns;
        for (const Row& column : db.query("SELECT name, type, pk FROM pragma_table_info(?)", name))
            columns.push_back({column.text("name"), column.text("type"), column.number("pk") > 0});
        const auto has = [&](const std::string& column) {
            return std::any_of(columns.begin(), columns.end(), [&](const Column& c) { return c.name == column; });
        };
        std::pair<std::string, Owner::Kind> owner;
        if (const auto named = owners().find(name); named != owners().end())
            owner = named->second;
        else if (has("account"))
            owner = {"account", Owner::Account};
        else if (has("peer"))
            owner = {"peer", Owner::Address};
        if (owner.first.empty()) continue;
        if (!has(owner.first)) throw std::runtime_error(fmt::format("{} has no column {}", name, owner.first));
        const bool unreported = table.number("wr") != 0;
        // A table that both kinds of sender write to: a request without a token notes its address in the row, which
        // is then that address's rather than the account's that it names.
        const bool shared = !owners().contains(name) && owner.first == "account" && has("peer");
        indexBy(db, name, owner.first, columns, "sender_of_" + name);
        tables_.push_back({.name = name,
                           .kind = owner.second,
                           .unreported = unreported,
                           .sum = sumOf(db, name, owner.first, columns, shared ? "peer IS NULL" : "")});
        if (!shared) continue;
        indexBy(db, name, "peer", columns, "address_of_" + name);
        tables_.push_back(
            {.name = name, .kind = Owner::Address, .unreported = unreported, .sum = sumOf(db, name, "peer", columns)});
    }
}

bool Ledger::charge(const Request& request, std::optional<std::int64_t> account, const std::set<std::string>& written,
                    const StoredBytes& bounds, std::int64_t used, bool reserved) const {
    const Owner::Kind kind = account ? Owner::Account : Owner::Address;
    const std::string sender = account ? senderOf(*account) : senderOf(request.peer);
    // Only the tables that the request wrote to can hold more of its sender's than before.
    std::vector<std::pair<std::string, std::int64_t>> counted;
    std::int64_t more = 0;
    for (const Table& table : tables_) {
        if (table.kind != kind || !(table.unreported || written.contains(table.name))) continue;
        const std::int64_t now =
            (account ? db_.first(table.sum.c_str(), *account) : db_.first(table.sum.c_str(), request.peer))
                ->number("bytes");
        const auto was = db_.first("SELECT bytes FROM stored_bytes WHERE sender = ? AND tbl = ?", sender, table.name);
        if (now == (was ? was->number("bytes") : 0)) continue;
        more += now - (was ? was->number("bytes") : 0);
        counted.emplace_back(table.name, now);
    }
    if (counted.empty()) return true;
    // What an account stores counts against the address that made it too; accounts made before the server noted their
    // makers count against none.
    std::string address = request.peer;
    if (account) {
        const auto maker = db_.first("SELECT maker FROM accounts WHERE id = ?", *account);
        address = maker ? maker->text("maker") : "";
    }
    const auto share = [&](std::int64_t bound) { return reserved ? bound : bounds.allowance(bound, used); };
    if (more > 0) {
        if (account && holds(sender) + more > share(bounds.account)) return false;
        if (!address.empty() && holds(senderOf(address)) + more > share(bounds.address)) return false;
    }
    for (const auto& [table, bytes] : counted)
        db_.change("INSERT OR REPLACE INTO stored_bytes VALUES (?, ?, ?)", sender, table, bytes);
    if (account && !address.empty())
        db_.change(
            "INSERT INTO stored_bytes VALUES (?1, ?2, ?3) ON CONFLICT (sender, tbl) DO UPDATE SET bytes = bytes + ?3",
            senderOf(address), std::string(madeAccounts), more);
    return true;
}

bool Ledger::olderThanFill(std::int64_t account) const {
    return !db_.first("SELECT 1 FROM fill_mark WHERE newest < ?", account);
}

void Ledger::noteFill(const StoredBytes& bounds, std::int64_t used) const {
    // The mark stays while the database is past half, so that accounts made during a fill never reach the reserve.
    const bool past = used > bounds.database / 2, marked = db_.first("SELECT 1 FROM fill_mark").has_value();
    if (marked && !past) db_.change("DELETE FROM fill_mark");
    if (past && !marked) db_.change("INSERT INTO fill_mark SELECT COALESCE(MAX(id), 0) FROM accounts");
}

std::int64_t Ledger::holds(const std::string& sender) const {
    return db_.first("SELECT COALESCE(SUM(bytes), 0) AS bytes FROM stored_bytes WHERE sender = ?", sender)
        ->number("bytes");
}

}  // namespace server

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
constexpr const char* accountsLedger = "stored_by_account";
constexpr const char* addressesLedger = "stored_by_address";

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS stored_by_account (account INTEGER PRIMARY KEY, bytes INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS stored_by_address (
        peer TEXT PRIMARY KEY, accounts INTEGER NOT NULL DEFAULT 0, own INTEGER NOT NULL DEFAULT 0);
)");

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
/// index that begins with the column.
void indexBy(Database& db, const std::string& table, const std::string& column, const std::vector<Column>& columns) {
    const auto keys = std::count_if(columns.begin(), columns.end(), [](const Column& c) { return c.key; });
    const auto own = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == column; });
    std::string type = own->type;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    if (keys == 1 && own->key && type == "INTEGER") return;
    if (db.first("SELECT 1 FROM pragma_index_list(?1) AS list, pragma_index_info(list.name) AS info "
                 "WHERE info.seqno = 0 AND info.name = ?2",
                 table, column))
        return;
    db.script(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", quoted("sender_of_" + table), quoted(table),
                          quoted(column))
                  .c_str());
}

/// A row's values, and each again for every index that holds it.
std::string sumOf(Database& db, const std::string& table, const std::string& column,
                  const std::vector<Column>& columns) {
    std::string row = std::to_string(rowOverhead);
    const auto add = [&](const std::string& name) {
        row += fmt::format(" + COALESCE(length(CAST({} AS BLOB)), 0)", quoted(name));
    };
    for (const Column& each : columns) add(each.name);
    for (const Row& indexed : db.query("SELECT info.name FROM pragma_index_list(?1) AS list, "
                                       "pragma_index_info(list.name) AS info WHERE info.name IS NOT NULL",
                                       table))
        add(indexed.text("name"));
    return fmt::format("(SELECT COALESCE(SUM({}), 0) FROM {} WHERE {} = ?1)", row, quoted(table), quoted(column));
}

std::string statement(const std::vector<std::string>& sums) {
    std::string sql = "SELECT 0";
    for (const std::string& sum : sums) sql += " + " + sum;
    return sql + " AS bytes";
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
    const std::int64_t half = database / 2, left = std::max<std::int64_t>(database - used, 0);
    if (left >= half) return bound;
    return static_cast<std::int64_t>(static_cast<double>(bound) * static_cast<double>(left) /
                                     static_cast<double>(half));
}

Owner::Owner(const char* table, const char* column, Kind kind) {
    owners()[table] = {column, kind};
}

Owner::Owner(Server, const char* table) {
    owners()[table] = {"", Account};
}

Ledger::Ledger(Database& db) : db_(db) {
    std::vector<std::string> byAccount, byAddress;
    for (const Row& table : db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                     "ORDER BY name")) {
        const std::string name = table.text("name");
        if (name == accountsLedger || name == addressesLedger) continue;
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
        else
            continue;
        if (owner.first.empty()) continue;
        if (!has(owner.first)) throw std::runtime_error(fmt::format("{} has no column {}", name, owner.first));
        indexBy(db, name, owner.first, columns);
        (owner.second == Owner::Account ? byAccount : byAddress).push_back(sumOf(db, name, owner.first, columns));
    }
    accountBytes_ = statement(byAccount);
    addressBytes_ = statement(byAddress);
}

bool Ledger::charge(const Request& request, std::optional<std::int64_t> sender, const StoredBytes& bounds,
                    std::int64_t used) const {
    return sender ? chargeAccount(*sender, bounds, used) : chargeAddress(request.peer, bounds, used);
}

bool Ledger::chargeAccount(std::int64_t account, const StoredBytes& bounds, std::int64_t used) const {
    const std::int64_t now = db_.first(accountBytes_.c_str(), account)->number("bytes");
    const std::int64_t was = ofAccount(account);
    // Accounts made before the server knew their makers are charged to no address.
    const auto maker = db_.first("SELECT maker FROM accounts WHERE id = ?", account);
    const std::string address = maker ? maker->text("maker") : "";
    if (now > was) {
        if (now > bounds.allowance(bounds.account, used)) return false;
        if (!address.empty() && ofAddress(address) + now - was > bounds.allowance(bounds.address, used)) return false;
    }
    if (now == was) return true;
    db_.change("INSERT OR REPLACE INTO stored_by_account VALUES (?, ?)", account, now);
    if (!address.empty())
        db_.change(
            "INSERT INTO stored_by_address (peer, accounts) VALUES (?1, ?2) "
            "ON CONFLICT (peer) DO UPDATE SET accounts = accounts + ?2",
            address, now - was);
    return true;
}

bool Ledger::chargeAddress(const std::string& peer, const StoredBytes& bounds, std::int64_t used) const {
    const std::int64_t now = db_.first(addressBytes_.c_str(), peer)->number("bytes");
    const auto row = db_.first("SELECT accounts, own FROM stored_by_address WHERE peer = ?", peer);
    const std::int64_t was = row ? row->number("own") : 0, accounts = row ? row->number("accounts") : 0;
    if (now > was && accounts + now > bounds.allowance(bounds.address, used)) return false;
    if (now != was)
        db_.change(
            "INSERT INTO stored_by_address (peer, own) VALUES (?1, ?2) ON CONFLICT (peer) DO UPDATE SET own = ?2", peer,
            now);
    return true;
}

std::int64_t Ledger::ofAccount(std::int64_t account) const {
    const auto row = db_.first("SELECT bytes FROM stored_by_account WHERE account = ?", account);
    return row ? row->number("bytes") : 0;
}

std::int64_t Ledger::ofAddress(const std::string& address) const {
    const auto row = db_.first("SELECT accounts + own AS bytes FROM stored_by_address WHERE peer = ?", address);
    return row ? row->number("bytes") : 0;
}

}  // namespace server

/*
 * Opens an SQLite file, checks that it is sound, and runs statements on it, turning failed results
 * into exceptions. Calls with values go through `execute`, which gets a compiled statement from
 * `prepared`, binds the values, steps to the end and returns the rows as text. Error messages and
 * change counts are read from the one shared handle, so they must be taken before another
 * statement replaces them.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

constexpr int busyWaitMilliseconds = 2000;
/// Statements are written in the code, so there are only so many; past this, the kept ones are let go.
constexpr std::size_t mostPrepared = 512;

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // The text is fetched before its size, as fetching may convert the value and the size must
        // be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.columns[sqlite3_column_name(statement, i)] =
            text ? std::string(text, sqlite3_column_bytes(statement, i)) : "";
    }
    return row;
}

}  // namespace

// "" gives 0 and "12ab" gives 12; a column that the row does not have throws.
std::int64_t Row::number(const std::string& column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

Database::Database(const std::filesystem::path& file) {
    // A link is not followed: the database is written only where it is named.
    if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the reason and must be closed; it is
        // null when there was no memory for it.
        const std::string reason = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close(handle_);
        throw std::runtime_error(file.string() + ": " + reason);
    }
    sqlite3_busy_timeout(handle_, busyWaitMilliseconds);
    sqlite3_update_hook(
        handle_,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
            static_cast<Database*>(self)->written_.insert(table);
        },
        this);
    try {
        script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        const std::vector<Row> health = query("PRAGMA quick_check(1)");
        if (health.empty() || health.front().columns.begin()->second != "ok")
            throw std::runtime_error(health.empty() ? "no answer" : health.front().columns.begin()->second);
    } catch (const std::exception& failure) {
        // Read before the handle is closed. The low byte is the primary code: a failed read, 266,
        // becomes 10, SQLITE_IOERR. When the health check itself reports damage, no call has
        // failed, so none of the codes below match and `Damaged` is thrown.
        const int code = sqlite3_errcode(handle_) & 0xff;
        // The destructor does not run when the constructor throws.
        closeHandle();
        // A full disk or a failing device says nothing of the file, which must stay where it is with all it holds.
        if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY ||
            code == SQLITE_PERM || code == SQLITE_NOMEM)
            throw std::runtime_error(file.string() + ": " + failure.what());
        throw Damaged(file.string() + ": " + failure.what());
    }
}

Database::~Database() {
    closeHandle();
}

void Database::closeHandle() {
    // `sqlite3_close` refuses while statements are left open, so they go first.
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    prepared_.clear();
    sqlite3_close(handle_);
}

void Database::script(const char* sql) {
    check(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() {
    if (!sqlite3_get_autocommit(handle_)) script("ROLLBACK");
}

// With 100 pages of 4096 bytes, 20 of them free, this gives 80 * 4096 = 327680.
std::int64_t Database::bytesInUse() {
    const Row pages = first(
                          "SELECT page_count - freelist_count AS used, page_size FROM pragma_page_count(), "
                          "pragma_freelist_count(), pragma_page_size()")
                          .value();
    return pages.number("used") * pages.number("page_size");
}

sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
    if (prepared_.size() >= mostPrepared) {
        // None of these is in use, as `execute` is done with its statement before another is asked
        // for.
        for (const auto& [text, statement] : prepared_) sqlite3_finalize(statement);
        prepared_.clear();
    }
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr));
    prepared_.emplace(sql, statement);
    return statement;
}

std::vector<Row> Database::execute(const char* sql, const std::vector<Value>& values) {
    sqlite3_stmt* const statement = prepared(sql);
    // Ready for the next use, however this one ends; the values it was given are let go at once.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    // Marks count from 1, hence the increment before use. Texts are bound without a copy: `values`
    // outlives the run, and the bindings are cleared before this returns.
    int mark = 0;
    for (const Value& value : values) {
        if (const auto* text = std::get_if<std::string>(&value))
            check(sqlite3_bind_text(statement, ++mark, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        else
            check(sqlite3_bind_int64(statement, ++mark, std::get<std::int64_t>(value)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    check(result);
    return rows;
}

// Empties the set as it is read; a rollback does not take names out of it.
std::set<std::string> Database::written() {
    return std::exchange(written_, {});
}

std::int64_t Database::changesMade() const {
    return sqlite3_total_changes64(handle_);
}

int Database::changedRows() const {
    return sqlite3_changes(handle_);
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_));
}

}  // namespace server

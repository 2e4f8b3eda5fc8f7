#include "engine/storage/PrefsFile.h"

#include <sqlite3.h>

namespace {

void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // All statements here are valid, so a plain SQL error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw PrefsFile::Damaged(sqlite3_errmsg(database));
    throw Error(sqlite3_errmsg(database));
}

void execute(sqlite3* database, const char* sql) {
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, int value) { check(database_, sqlite3_bind_int(statement_, index, value)); }
    void bind(int index, float value) { check(database_, sqlite3_bind_double(statement_, index, value)); }
    void bind(int index, const std::string& value) {
        check(database_,
              sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read; after that the statement is ready to run again.
    bool step() {
        const int result = sqlite3_step(statement_);
        check(database_, result);
        if (result != SQLITE_ROW) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    std::string text(int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }
    PrefsFile::Value value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(statement_, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(statement_, column));
        default:
            return text(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    check(database, result);
    // With a write-ahead log a commit survives a kill without waiting for the disk.
    execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PrefsFile::Values PrefsFile::read() {
    Statement health(database_.get(), "PRAGMA quick_check(1)");
    if (health.step() && health.text(0) != "ok") throw Damaged(health.text(0));

    Values values;
    Statement rows(database_.get(), "SELECT key, value FROM prefs");
    while (rows.step()) values[rows.text(0)] = rows.value(1);
    return values;
}

void PrefsFile::write(const Keys& changed, const Values& values) {
    sqlite3* database = database_.get();
    execute(database, "BEGIN");
    try {
        Statement store(database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(database, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : store;
            statement.bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { store.bind(2, value); }, found->second);
            statement.step();
        }
        execute(database, "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

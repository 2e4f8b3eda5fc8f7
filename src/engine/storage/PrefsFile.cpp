/*
 * Stores values in a SQLite table with one row per key and turns SQLite's result codes into
 * exceptions. Opening sets up the log and the table, read() checks the file and loads the rows,
 * and write() applies a set of changes in one transaction. Secrets are sealed on the way in and
 * unsealed on the way out with the key from key(), so callers see plain text.
 */
#include "engine/storage/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/storage/DataFolder.h"

namespace {

/// The key that seals the secrets, beside the database.
const dataFolder::File keyFileName("secrets.key");

void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // All statements here are valid, so a plain SQL error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw PrefsFile::Damaged(sqlite3_errmsg(database));
    // Full disks, locks and refused access end here and not as `Damaged`, on which `prefs` would
    // set the file aside and begin anew.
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
        // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy: the string has to
        // stay alive and unchanged until step() has run.
        check(database_,
              sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    /// Only secrets are stored as blobs.
    void bind(int index, const PrefsFile::Secret& sealed) {
        check(database_, sqlite3_bind_blob64(statement_, index, sealed.text.data(), sealed.text.size(), SQLITE_STATIC));
    }

    /// True while there is a row to read; after that the statement is ready to run again.
    bool step() {
        const int result = sqlite3_step(statement_);
        check(database_, result);
        // Without the reset, binding the next key to this statement would fail as misuse.
        if (result != SQLITE_ROW) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    std::string text(int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The length comes from SQLite, so a zero byte inside a sealed blob does not cut it short.
        // SQL NULL gives an empty string.
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }
    PrefsFile::Value value(int column) {
        // The `value` column has no declared type, so SQLite converts nothing: a float 2.0 comes
        // back as a float, not as an integer.
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(statement_, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(statement_, column));
        case SQLITE_BLOB:
            return PrefsFile::Secret{text(column)};
        default:
            return text(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path)
    : keyFile_(path.parent_path() / keyFileName.name()), database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // Taken over before the check, since SQLite can hand back a handle even when opening fails,
    // and that has to be closed too.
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
    while (rows.step()) {
        Value value = rows.value(1);
        if (auto* secret = std::get_if<Secret>(&value)) {
            const auto plain = crypto::unseal(secret->text, key());
            if (!plain) continue;
            secret->text = *plain;
        }
        values[rows.text(0)] = std::move(value);
    }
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
            // A copy, because sealing overwrites the text and `values` has to keep it plain. For a
            // deleted key it is a mere int 0 that is not bound.
            Value stored = found == values.end() ? Value() : found->second;
            if (auto* secret = std::get_if<Secret>(&stored)) secret->text = crypto::seal(secret->text, this->key());
            if (found != values.end()) std::visit([&](const auto& value) { store.bind(2, value); }, stored);
            statement.step();
        }
        execute(database, "COMMIT");
    } catch (const Error&) {
        // The result is ignored: SQLite may have rolled back by itself, and the first error is the
        // one to pass on. Both statements are finalized by now, as they belong to the `try` block.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

const std::string& PrefsFile::key() {
    if (key_.empty() && std::filesystem::exists(keyFile_)) key_ = files::read(keyFile_);
    // A key file of the wrong length counts as lost, and a fresh key replaces it.
    if (key_.size() == crypto::sealKeySize) return key_;

    const std::string fresh = crypto::randomBytes(crypto::sealKeySize);
    unlink(keyFile_.c_str());
    // `O_EXCL` refuses a path that exists, even a link, hence the unlink() before it.
    const int file = ::open(keyFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool written = file >= 0 && ::write(file, fresh.data(), fresh.size()) == std::ssize(fresh);
    if (file >= 0) ::close(file);
    if (!written) fail("cannot write {}", keyFile_.string());
    // Cached only once it is written in full, so nothing is sealed under a key that failed to
    // reach the file.
    return key_ = fresh;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One result row, by column name. NULL reads as "" or 0.
struct Row {
    const std::string& text(const std::string& column) const { return columns.at(column); }
    std::int64_t number(const std::string& column) const;

    std::map<std::string, std::string> columns;
};

/// An SQLite database. Values only ever reach it bound to the "?" marks of a statement. Failures throw.
class Database {
public:
    /// The file is there but no sound database: set it aside and begin anew.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws `Damaged` for a damaged file, `std::runtime_error` for any other failure.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <class... Values>
    std::vector<Row> query(const char* sql, const Values&... values) {
        return execute(sql, {Value(values)...});
    }
    template <class... Values>
    std::optional<Row> first(const char* sql, const Values&... values) {
        std::vector<Row> rows = query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }
    /// Returns how many rows were changed.
    template <class... Values>
    int change(const char* sql, const Values&... values) {
        query(sql, values...);
        return changedRows();
    }
    /// Several statements without values.
    void script(const char* sql);
    /// Does nothing if a failure, such as a full disk, has ended the transaction already.
    void rollBack();
    /// How many rows all statements so far have changed, counted since the database was opened.
    std::int64_t changesMade() const;
    /// The tables that rows were written to since the last call, as SQLite reports them: not those WITHOUT ROWID.
    std::set<std::string> written();
    /// What its pages hold, not counting free ones; within a transaction, as the transaction has left it.
    std::int64_t bytesInUse();

private:
    using Value = std::variant<std::int64_t, std::string>;

    std::vector<Row> execute(const char* sql, const std::vector<Value>& values);
    sqlite3_stmt* prepared(const char* sql);
    void closeHandle();
    int changedRows() const;
    void check(int result) const;

    sqlite3* handle_ = nullptr;
    std::set<std::string> written_;
    /// Statements by their text, compiled once: the same few run again and again.
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

}  // namespace server

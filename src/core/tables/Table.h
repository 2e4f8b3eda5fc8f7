#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// A fault in a table. The message names the table, the row (from 1) and the column (from 0).
struct TableError : Error {
    TableError(const std::string& message, int line) : Error(message), line(line) {}

    int line;
};

/// One line of a table, split at its tabs. A missing or malformed cell throws `TableError`.
class TableRow {
public:
    TableRow(std::string_view table, int line, std::string_view text);

    int size() const { return cells_.size(); }
    const std::string& text(int column) const;
    int integer(int column) const { return integerIn(column, text(column)); }
    float decimal(int column) const;
    List<std::string> texts(int column, char separator) const;
    List<int> integers(int column, char separator) const;
    /// Parses a piece that the caller cut out of that column.
    int integerIn(int column, std::string_view piece) const;

    [[noreturn]] void reject(int column, std::string_view reason) const;

private:
    std::string table_;
    int line_;
    List<std::string> cells_;
};

/// The text assets of the configuration bundle, `GameTables::configurationAB`. Names are case-sensitive.
namespace tables {

/// The whole text without a byte-order mark; absent when there is no such asset or no open bundle.
std::optional<std::string> tryText(std::string_view name);
/// As above, but throws `TableError`.
std::string text(std::string_view name);

/// Every line that a line feed ends; what follows the last one is not read. There is no header row.
List<TableRow> rows(std::string_view name);

/// One record for each row, in file order.
template <class Read>
auto records(std::string_view name, Read read) {
    List<decltype(read(std::declval<const TableRow&>()))> result;
    for (const TableRow& row : rows(name)) result.add(read(row));
    return result;
}

}  // namespace tables

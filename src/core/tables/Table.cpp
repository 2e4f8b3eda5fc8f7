/*
 * Fetches a table's text from the open configuration bundle and cuts it into rows and cells.
 * `rows` calls `text`, which calls `tryText`; each line then becomes a `TableRow`, whose readers
 * get their cells through the bounds check in `text(column)`. Faults end in a `TableError` that
 * says where they are.
 */
#include "core/tables/Table.h"

#include "core/tables/GameTables.h"
#include "engine/base/Text.h"

// The row keeps its own copies of the table name and cells, so it may outlive the text it was cut
// from.
TableRow::TableRow(std::string_view table, int line, std::string_view text)
    : table_(table), line_(line), cells_(split(text, '\t')) {}

// The reference points into this row and is valid only as long as the row is.
const std::string& TableRow::text(int column) const {
    if (!cells_.hasIndex(column)) reject(column, fmt::format("the row ends at column {}", size() - 1));
    return cells_[column];
}

// `column` serves only the error message; the number comes from `piece`.
int TableRow::integerIn(int column, std::string_view piece) const {
    if (const std::optional<int> value = tryParseInt(piece)) return *value;
    reject(column, fmt::format("\"{}\" is not a whole number", piece));
}

float TableRow::decimal(int column) const {
    if (const std::optional<float> value = tryParseFloat(text(column))) return *value;
    reject(column, fmt::format("\"{}\" is not a number", text(column)));
}

List<std::string> TableRow::texts(int column, char separator) const {
    return split(text(column), separator);
}

// One bad piece fails the whole cell: "1_x_3" throws and gives no partial list.
List<int> TableRow::integers(int column, char separator) const {
    List<int> values;
    for (const std::string& piece : texts(column, separator)) values.add(integerIn(column, piece));
    return values;
}

void TableRow::reject(int column, std::string_view reason) const {
    // The line is also passed as a number, so that a catcher need not parse the message.
    throw TableError(fmt::format("table {}, row {}, column {}: {}", table_, line_, column, reason), line_);
}

namespace tables {

std::optional<std::string> tryText(std::string_view name) {
    const Bundle& bundle = GameTables::configurationAB;
    // Left to itself, a bundle would also take the name in other letter case.
    if (!bundle || !bundle.names().contains(std::string(name))) return std::nullopt;
    // Left in place, the mark would become part of the first cell, and an id there would not
    // parse.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string& text = bundle.text(name);
    return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

std::string text(std::string_view name) {
    if (std::optional<std::string> found = tryText(name)) return *found;
    const char* reason = GameTables::configurationAB ? "is missing" : "cannot be read: no configuration bundle is open";
    throw TableError(fmt::format("table {} {}", name, reason), 0);
}

List<TableRow> rows(std::string_view name) {
    // Carriage returns would otherwise stick to the last cell of each row.
    const List<std::string> lines = split(replace(text(name), "\r", ""), '\n');
    List<TableRow> result;
    // "a\nb\n" splits into "a", "b" and "", and the last piece is dropped, leaving two rows.
    // "a\nb" gives only the row "a". An empty line in between still counts as a row.
    for (int i = 0; i < lines.size() - 1; ++i) result.add(TableRow(name, i + 1, lines[i]));
    return result;
}

}  // namespace tables

/*
 * Reads a dialogue script from its table: the first row gives the id, and each later row appends
 * one element to every list of the script.
 */
#include "core/tables/DialogueConfig.h"

#include "core/tables/Table.h"
#include "engine/base/Text.h"

namespace {

// A cell of exactly "null" means nobody, so it must not reach the split, which would yield a
// character of that name.
List<std::string> entriesOf(const TableRow& row, int column) {
    return row.text(column) == "null" ? List<std::string>() : row.texts(column, ',');
}

// "Ann_-2.5_x" gives name Ann, offset -2.5 and facing x. Fewer than three parts or an unreadable
// offset rejects the cell.
List<DialogueEntrance> entrancesOf(const TableRow& row, int column) {
    List<DialogueEntrance> entrances;
    for (const std::string& entry : entriesOf(row, column)) {
        const List<std::string> parts = split(entry, '_');
        const std::optional<float> offset = parts.size() >= 3 ? tryParseFloat(parts[1]) : std::nullopt;
        if (!offset) row.reject(column, fmt::format("\"{}\" is not name_offset_facing", entry));
        entrances.add({.name = parts[0], .offset = *offset, .facing = parts[2]});
    }
    return entrances;
}

// Each list gets one element per call, even an empty one, which keeps the indexes aligned: table
// row i becomes element i - 1.
void addLine(DialogueConfig& script, const TableRow& row) {
    script.Direction.add(row.text(0));
    script.NPC.add(row.text(1));
    script.DuiBai.add(row.text(2));
    script.Animation.add(row.integer(3));
    script.PosOffset.add(row.decimal(4));
    script.Room.add(row.integer(5));
    script.Appear.add(entrancesOf(row, 6));
    script.Disappear.add(entriesOf(row, 7));
    script.GetNewMission.add(row.integer(8));
    script.AudioName.add(row.text(9));
}

}  // namespace

DialogueConfig DialogueConfigUtils::DialogueLoad(std::string_view DialogueName) {
    const std::string table = fmt::format("Duihua{}", DialogueName);
    const List<TableRow> rows = tables::rows(table);
    if (rows.size() < 2) throw TableError(fmt::format("table {} needs an id row and at least one line", table), 1);
    DialogueConfig script{.Id = rows.first().integer(0)};
    for (int i = 1; i < rows.size(); ++i) addLine(script, rows[i]);
    return script;
}

// The stand-in server knows what may be claimed from its data file; this keeps that in step with the game's tables.
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"

namespace {

/// One column of each row of a table's source.
List<std::string> columnOf(const std::string& table, int column) {
    List<std::string> names;
    for (const std::string& row : split(files::read(content::sourceDir() / "tables" / (table + ".txt")), '\n')) {
        const List<std::string> columns = split(trim(row), '\t');
        if (columns.size() > column && !columns[column].empty()) names.add(columns[column]);
    }
    return names;
}

void checkClaimable(ContentReport& report) {
    const auto file = content::sourceDir() / "server/server.json";
    const Json data = Json::parse(files::read(file));
    const std::pair<const char*, const char*> lists[] = {{"tasks", "Dailytasks"}, {"achievements", "RegionConfig"}};
    for (const auto& [key, table] : lists) {
        List<std::string> listed;
        for (const Json& name : data["claimable"][key].items()) listed.add(name.text().value_or(""));
        if (listed != columnOf(table, 1))
            report.fault(file, 0, fmt::format("\"claimable\".\"{}\" must name the rows of {}, in order", key, table));
    }
    List<std::string> rooms;
    for (const Json& room : data["harvestRooms"].items()) rooms.add(room.printed());
    if (rooms != columnOf("ShouCai", 0))
        report.fault(file, 0, "\"harvestRooms\" must list the rooms of ShouCai, in order");
}

const ContentCheck claimableCheck("server data", checkClaimable);

}  // namespace

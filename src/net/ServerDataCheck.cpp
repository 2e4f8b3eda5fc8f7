// The stand-in server knows what may be claimed from its data file; this keeps that in step with the game's tables.
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"

namespace {

/// The second column of each row of a table's source.
List<std::string> namesIn(const std::string& table) {
    List<std::string> names;
    for (const std::string& row : split(files::read(content::sourceDir() / "tables" / (table + ".txt")), '\n')) {
        const List<std::string> columns = split(trim(row), '\t');
        if (columns.size() > 1) names.add(columns[1]);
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
        if (listed != namesIn(table))
            report.fault(file, 0, fmt::format("\"claimable\".\"{}\" must name the rows of {}, in order", key, table));
    }
}

const ContentCheck claimableCheck("server data", checkClaimable);

}  // namespace

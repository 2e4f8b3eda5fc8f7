#include "events/shared/ShareLines.h"

#include "core/tables/Table.h"
#include "engine/base/List.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace ShareLines {

std::optional<ShareLine> pick(std::string_view text) {
    // The last line has no line feed after it, so a text that ends in one yields an empty piece: it holds no tab.
    List<std::string> lines = split(replace(std::string(text), "\r", ""), '\n');
    lines.removeIf([](const std::string& line) { return line.find('\t') == std::string::npos; });
    if (lines.empty()) return std::nullopt;
    const List<std::string> fields = split(lines[rng::range(0, lines.size())], '\t');
    return ShareLine{fields[0], fields[1]};
}

std::optional<ShareLine> pickFrom(std::string_view asset) {
    const std::optional<std::string> text = tables::tryText(asset);
    if (!text) {
        logs::warn("the share texts \"{}\" are missing", asset);
        return std::nullopt;
    }
    std::optional<ShareLine> line = pick(*text);
    if (!line) logs::warn("the share texts \"{}\" have no line with a title, a tab and a description", asset);
    return line;
}

}  // namespace ShareLines

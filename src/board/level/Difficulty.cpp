/*
 * Replaces a board's colour weights after repeated failures, and checks the table that supplies
 * them against the goals of the levels. Both sides use `parseWeights`, so a row that the check
 * cannot read is one that play ignores with a warning. `applyDifficulty` writes over `jewelinfo`,
 * so it belongs after the level's own weights are read.
 */
#include "board/level/Difficulty.h"

#include "board/level/LevelCheck.h"
#include "core/tables/LevelTables.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr int colourWeights = Colour::Eighth + 1;

/// Empty unless the text starts with eight numbers of which one is above 0.
List<int> parseWeights(const std::string& info) {
    const List<std::string> parts = split(info, ',');
    List<int> weights;
    for (int i = 0; i < colourWeights; ++i) {
        const std::optional<int> weight = parts.hasIndex(i) ? tryParseInt(parts[i]) : std::nullopt;
        if (!weight) return {};
        weights.add(*weight);
    }
    if (weights.indexIf([](int weight) { return weight > 0; }) < 0) return {};
    return weights;
}

/// A row also reaches every level that the player can enter meanwhile, and must not take away what those collect.
void checkRowsAgainst(ContentReport& report, const LevelFile& level, const std::filesystem::path& file) {
    const std::filesystem::path table = content::sourceDir() / "tables/DongTaiNanDu.txt";
    if (!std::filesystem::exists(table)) return;
    const bool isMain = file.parent_path().parent_path().filename() == "main";
    // A main level's name is its number, and rows for lower levels are skipped because the player
    // cannot enter it yet. For level 12 a row for 5 is skipped, while rows for 12 and 30 are
    // checked. Levels of the other sets get 0.
    const int opensAt = isMain ? tryParseInt(level.boards.first().name).value_or(0) : 0;

    int line = 0;
    for (const std::string& row : split(files::read(table), '\n')) {
        ++line;
        const List<std::string> cells = split(row, '\t');
        if (cells.size() < 3 || tryParseInt(cells[0]).value_or(0) < opensAt) continue;
        const List<int> weights = parseWeights(cells[2]);
        for (const Goal& goal : level.first().info)
            if (Colour::isOrdinary(goal.kind) && weights.hasIndex(goal.kind) && weights[goal.kind] == 0)
                return report.fault(
                    file, 0, fmt::format("row {} of DongTaiNanDu leaves out its goal colour {}", line, goal.kind));
    }
}

const ContentCheck difficultyCheck("difficulty", [](ContentReport& report) {
    forEachLevel(report, [&](const LevelFile& level, const std::filesystem::path& file) {
        checkRowsAgainst(report, level, file);
    });
});

}  // namespace

void applyDifficulty(Board& board, const List<DongTaiNanDuConfig>& table, int unlockedLevel) {
    if (prefs::getInt("FAILLEVELDATA", -1) != unlockedLevel) return;

    const int failures = prefs::getInt("FAILCOUNTDATA");
    std::string info;
    // The last match wins, so the rows of a level must stand in rising order of `failNum`. With
    // rows for 3 and 6, four failures take the first and seven the second.
    for (const DongTaiNanDuConfig& row : table)
        if (row.level == unlockedLevel && row.failNum <= failures) info = row.info;
    if (info.empty()) return;

    const List<int> weights = parseWeights(info);
    if (weights.empty()) {
        logs::warn("the difficulty row \"{}\" of level {} does not hold eight usable weights", info, unlockedLevel);
        return;
    }
    // Overwrites the first eight weights, and those after them keep the level's values.
    // `SetJewelFollowInfo` must follow, because the lists it fills would otherwise still hold the
    // old weights.
    std::copy(weights.begin(), weights.end(), board.jewelinfo.begin());
    SetJewelFollowInfo(board);
}

#include "board/level/Difficulty.h"

#include "board/level/LevelFile.h"
#include "core/tables/LevelTables.h"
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

}  // namespace

void applyDifficulty(Board& board, const List<DongTaiNanDuConfig>& table, int unlockedLevel) {
    if (prefs::getInt("FAILLEVELDATA", -1) != unlockedLevel) return;

    const int failures = prefs::getInt("FAILCOUNTDATA");
    std::string info;
    for (const DongTaiNanDuConfig& row : table)
        if (row.level == unlockedLevel && row.failNum <= failures) info = row.info;
    if (info.empty()) return;

    const List<int> weights = parseWeights(info);
    if (weights.empty()) {
        logs::warn("the difficulty row \"{}\" of level {} does not hold eight usable weights", info, unlockedLevel);
        return;
    }
    std::copy(weights.begin(), weights.end(), board.jewelinfo.begin());
    SetJewelFollowInfo(board);
}

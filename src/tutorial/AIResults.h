#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/base/List.h"

/// One run that the bot won.
struct AIGatherInfo {
    int levelID = 0;
    /// The number of the run, from 1.
    int count = 0;
    /// Moves, the highest cascade, and the number of cascades of six or more.
    std::array<int, 3> data{};
};

/// The bot's result file of one level.
namespace AIResults {

/// A row for each run, then the averages without each column's `discard` lowest and highest values.
std::string table(const List<AIGatherInfo>& runs, int discard);
/// Writes that to AIExportFile/<level>.txt in the data folder; nothing without a run. A failure is logged.
void saveFile(const std::filesystem::path& dataFolder, const List<AIGatherInfo>& runs, int discard);

}  // namespace AIResults

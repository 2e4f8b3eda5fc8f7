/*
 * Turns the won runs of one level into a tab-separated table with a closing row of averages, and
 * writes it to a file named after the level.
 */
#include "tutorial/AIResults.h"

#include <cmath>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

std::string trimmedAverage(List<int> values, int discard) {
    // Falls back to the full average when nothing would be left: with a discard of 2, five values
    // keep one, but four keep all four. An empty list would divide by zero; saveFile returns
    // before that.
    if (discard < 0 || values.size() <= 2 * discard) discard = 0;
    values.sort();
    float sum = 0;
    for (int i = discard; i < values.size() - discard; ++i) sum += values[i];
    const float average = sum / (values.size() - 2 * discard);
    // Rounds to two decimals, so 10 / 3 gives 3.33.
    return toText(std::nearbyint(average * 100.0) / 100);
}

}  // namespace

std::string AIResults::table(const List<AIGatherInfo>& runs, int discard) {
    std::string text = "次数\t步数\tcombo\t6连+combo\n";
    // Has as many columns as a run has figures; a new figure also needs a heading above.
    std::array<List<int>, std::tuple_size_v<decltype(AIGatherInfo::data)>> columns;
    for (const AIGatherInfo& run : runs) {
        text += toText(run.count);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            text += '\t' + toText(run.data[i]);
            columns[i].add(run.data[i]);
        }
        text += '\n';
    }
    text += "平均";
    for (const List<int>& column : columns) text += '\t' + trimmedAverage(column, discard);
    return text;
}

void AIResults::saveFile(const std::filesystem::path& dataFolder, const List<AIGatherInfo>& runs, int discard) {
    if (runs.empty()) return;
    // The first run names the file, so all runs must be of one level.
    const std::filesystem::path file = dataFolder / "AIExportFile" / (toText(runs.first().levelID) + ".txt");
    logs::guarded("the bot's results", [&] { files::write(file, table(runs, discard)); });
}

/*
 * Reads levels and their notes from the content sources, judges their win rates and writes changes
 * back. chosen turns command words into levels by way of readLevel; plan and band say how such a
 * level is to be played and how often it should be won. faultsAgainst sets the noted counts
 * against fresh ones. saveNotes and saveSteps write to the folder that readLevel reads, so their
 * output must stay readable there.
 */
#include "drive/campaign/CampaignLevel.h"

#include "board/level/LevelSource.h"
#include "core/tables/LevelTables.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"

namespace fs = std::filesystem;

namespace {

using Rows = List<List<std::string>>;

constexpr std::pair<const char*, const char*> setTables[] = {
    {"main", "Map"}, {"bar", "JiubaMap"}, {"jigsaw", "PintuMap"}};

// Both readNotes and saveNotes use these labels, so the two stay in step. The colon in `- Won: `
// keeps it from matching the line for kinder colours.
constexpr std::pair<std::string_view, int CampaignLevel::*> figures[] = {
    {"- Winning seed: ", &CampaignLevel::seed},
    {"- Runs: ", &CampaignLevel::runs},
    {"- Won: ", &CampaignLevel::won},
    {"- Won with kinder colours: ", &CampaignLevel::wonWithHelp}};

constexpr int lastTeachingLevel = 9, lastGentleLevel = 19;
constexpr int kindColumn = 10;
// Both count from 0, and the line is counted among those that are not empty, as rowsOf drops the
// rest.
constexpr int settingsLine = 9, stepsToken = 2;

/// From the sources: the game's own loaders would leave state behind for the processes that play.
Rows rowsOf(const fs::path& file) {
    Rows rows;
    for (const std::string& line : split(files::read(file), '\n'))
        if (!line.empty()) rows.add(split(line, '\t'));
    return rows;
}

Rows table(const std::string& name) {
    return rowsOf(content::sourceDir() / "tables" / (name + ".txt"));
}

fs::path folderOf(const CampaignLevel& level) {
    return content::sourceDir() / "levels" / level.set / toText(level.number);
}

CampaignLevel::Role roleOf(int number, int kind) {
    using enum CampaignLevel::Role;
    if (number <= lastTeachingLevel) return Teaching;
    return kind == Plat::hardLevel ? Hard : kind == Plat::newElementLevel ? NewElement : Ordinary;
}

void readNotes(CampaignLevel& level) {
    // Text lines are joined into one idea, and blank ones vanish in the trim. A figure without a
    // line keeps the value it had.
    for (const std::string& line : split(files::read(folderOf(level) / "notes.md"), '\n')) {
        if (line.starts_with("# "))
            level.title = line.substr(2);
        else if (!line.starts_with("- "))
            level.idea = trim(level.idea + " " + line);
        for (const auto& [label, figure] : figures)
            if (line.starts_with(label)) level.*figure = parseInt(line.substr(label.size()));
    }
}

CampaignLevel readLevel(const std::string& set, int number, const List<std::string>& row) {
    CampaignLevel level{.set = set, .number = number};
    const Bundle texts = LevelSource::fromFolder(folderOf(level));
    level.file = LevelFile::read(texts, toText(number));
    level.hasSolution = texts.findText(toText(number) + "_solution").has_value();
    readNotes(level);
    if (set != "main") return level;

    level.role = roleOf(number, parseInt(row[kindColumn]));
    // The first row for the level sets the number of losses; later ones are passed over once it is
    // set.
    for (const List<std::string>& help : table("DongTaiNanDu"))
        if (parseInt(help[0]) == number && level.failuresForHelp == 0) level.failuresForHelp = parseInt(help[1]);
    return level;
}

}  // namespace

List<CampaignLevel> CampaignLevel::chosen(const Arguments& words) {
    const std::string ranges = words.option("--levels", "");
    // No option means all sets, `--levels 3` alone means main, and `--set bar` alone means the
    // whole of bar.
    const std::string onlySet = words.option("--set", ranges.empty() ? "" : "main");
    List<CampaignLevel> levels;
    for (const auto& [set, tableName] : setTables) {
        if (!onlySet.empty() && onlySet != set) continue;
        const Rows rows = table(tableName);
        for (int number : parseLevels(ranges.empty() ? fmt::format("1-{}", rows.size()) : ranges)) {
            if (number > rows.size()) fail("there is no {} level {}; the last is {}", set, number, rows.size());
            levels.add(readLevel(set, number, rows[number - 1]));
        }
    }
    if (levels.empty()) fail("--set is main, bar or jigsaw");
    return levels;
}

std::string CampaignLevel::name() const {
    return fmt::format("{} level {}", set, number);
}

std::string CampaignLevel::options() const {
    // main can be left out because chosen assumes it when only --levels is given.
    return set == "main" ? fmt::format("--levels {}", number) : fmt::format("--set {} --levels {}", set, number);
}

BotPlan CampaignLevel::plan() const {
    constexpr int wellBeyondAnyBudget = 55;
    // A game not won within 55 moves ends as Unfinished, and so counts as a win for no budget.
    return {.set = set, .level = number, .byDrags = true, .maxMoves = wellBeyondAnyBudget};
}

WinBand CampaignLevel::band() const {
    if (hasSolution) return {100, 100, 100};
    // The rows are picked by the number of the role, so their order must follow that of Role.
    constexpr WinBand byRole[] = {{95, 100, 100}, {55, 86, 90}, {55, 72, 90}, {25, 38, 50}};
    const bool isGentle = set == "main" && role == Role::Ordinary && number <= lastGentleLevel;
    return byRole[static_cast<int>(isGentle ? Role::NewElement : role)];
}

List<std::string> CampaignLevel::faultsAgainst(const CampaignLevel& measured) const {
    const std::string remeasure = fmt::format(
        "If the level, the rules or the bot were meant to change, run `orchard-drive balance {}`.", options());
    if (runs == 0) return {fmt::format("{} has not been measured: run `orchard-drive balance {}`.", name(), options())};

    List<std::string> faults;
    const WinBand band = measured.band();
    if (!measured.isInBand())
        faults.add(
            fmt::format("{} is won in {} % of {} runs, but should be {} to {} %. Change it as docs/CONTENT.md "
                        "tells under Balancing.",
                        name(), measured.percent(measured.won), measured.runs, band.least, band.most));
    // Equal counts are asked for, so a level can lie in its band and still be reported.
    const auto compare = [&](int noted, int counted, const char* how) {
        if (noted != counted)
            faults.add(fmt::format("{}: its notes say {} of {} runs were won{}, but {} were. {}", name(), noted, runs,
                                   how, counted, remeasure));
    };
    compare(won, measured.won, "");
    compare(wonWithHelp, measured.wonWithHelp, " with kinder colours");
    return faults;
}

// The file is made anew from title, idea and figures; a figure of 0 gets no line.
void CampaignLevel::saveNotes() const {
    std::string text = fmt::format("# {}\n\n{}\n\n", title, idea);
    for (const auto& [label, figure] : figures)
        if (this->*figure > 0) text += fmt::format("{}{}\n", label, this->*figure);
    files::write(folderOf(*this) / "notes.md", text);
}

void CampaignLevel::saveSteps(int steps) {
    const fs::path path = folderOf(*this) / (toText(number) + ".txt");
    Rows rows = rowsOf(path);
    rows[settingsLine][stepsToken] = toText(steps);
    std::string text;
    // Tabs are put back between the tokens; blank lines of the old file are gone.
    for (const List<std::string>& row : rows) text += join(row, "\t") + "\n";
    files::write(path, text);
    // Keeps the copy in memory in step, since record counts wins against file.steps right after a
    // fit.
    file.steps = steps;
}

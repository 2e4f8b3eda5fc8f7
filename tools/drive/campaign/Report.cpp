#include "drive/campaign/Report.h"

#include <map>

#include "drive/Command.h"
#include "drive/campaign/CampaignLevel.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"

namespace {

constexpr const char* introduction = R"(# Levels

This page and its plot are made from the levels' folders; do not edit them. One command measures every level and remakes both:

    build/bin/orchard-drive balance

The win rate is that of the driver's bot, which plays by real drags, looks one move ahead and uses no boosters. It should be at
least 95 % on levels 1 to 9, 25 to 50 % on hard levels and 55 to 90 % on the others. A hard level's second rate is with the kinder
colours that it gets after a few failures. [CONTENT.md](CONTENT.md#balancing) tells how to change a level.

![The win rate of each main level](level-curve.svg)
)";

struct RoleLook {
    const char *word, *colour;
};
constexpr RoleLook roleLooks[] = {
    {"teaching", "#4fb530"}, {"new", "#2f8fe0"}, {"ordinary", "#d9853b"}, {"hard", "#e0306a"}};

const RoleLook& lookOf(const CampaignLevel& level) {
    return roleLooks[static_cast<int>(level.role)];
}

std::string goalName(int kind) {
    using enum PieceKind;
    constexpr std::array colours = {"strawberries", "lemons", "apples", "grapes", "droplets", "tangerines", "flowers"};
    static const std::map<int, std::string> others = {{codeOf(Ice), "ice"},        {codeOf(JewelIce), "honey"},
                                                      {codeOf(Honey_egg), "eggs"}, {codeOf(Soda), "sodas"},
                                                      {codeOf(Pot), "pots"},       {codeOf(Qiqiu), "balloons"},
                                                      {codeOf(Foam), "foam"},      {codeOf(A_To_B_Satrt), "hedgehogs"},
                                                      {codeOf(Basket), "chicks"},  {GoalKind::JamFloor, "jam"},
                                                      {GoalKind::CaoPing, "lawn"}, {GoalKind::IceFloor, "soap"}};
    if (Colour::isOrdinary(kind)) return colours[kind];
    if (GoalKind::isDrop(kind)) return "hens";
    if (GoalKind::isPlate(kind)) return "plates";
    if (!others.contains(kind)) fail("{} is no kind of goal", kind);
    return others.at(kind);
}

std::string goalsOf(const LevelFile& file) {
    List<std::string> boards;
    for (const LevelFile::NamedBoard& one : file.boards) {
        List<std::string> goals;
        for (const Goal& goal : one.board->info) goals.add(fmt::format("{} {}", goal.count, goalName(goal.kind)));
        if (one.board->Type == GameMode::AllClear) goals.add("clear the board");
        if (!goals.empty()) boards.add(join(goals, ", "));
    }
    return join(boards, "; then ");
}

std::string rateOf(const CampaignLevel& level) {
    if (level.runs == 0) return "not measured";
    if (level.hasSolution && level.isInBand()) return "solved";
    std::string rate = fmt::format("{} %", level.percent(level.won));
    if (level.failuresForHelp > 0) rate += fmt::format(" → {} %", level.percent(level.wonWithHelp));
    return level.isInBand() ? rate : rate + " **(out of range)**";
}

std::string tables(const List<CampaignLevel>& levels) {
    std::string text;
    for (const CampaignLevel& level : levels) {
        if (level.number == 1)
            text += fmt::format(
                "\n## The {} set\n\n| Level | Kind | Idea | Goals | Steps | Runs | Win rate "
                "|\n|--:|---|---|---|--:|--:|--:|\n",
                level.set);
        text += fmt::format("| {} | {} | **{}.** {} | {} | {} | {} | {} |\n", level.number,
                            level.role == CampaignLevel::Role::Ordinary ? "" : lookOf(level).word, level.title,
                            level.idea, goalsOf(level.file), level.file.steps, level.runs, rateOf(level));
    }
    return text;
}

std::string plot(const List<CampaignLevel>& levels) {
    const auto x = [](int number) { return 40 + 9 * number; };
    const auto y = [](int percent) { return 290 - percent * 5 / 2; };
    const auto label = [](int left, int baseline, const std::string& text, const char* colour = "#555") {
        return fmt::format("<text x='{}' y='{}' fill='{}'>{}</text>\n", left, baseline, colour, text);
    };

    std::string axes, line, dots;
    int right = 0;
    for (const CampaignLevel& level : levels) {
        if (level.set != "main") continue;
        const int height = y(level.percent(level.won));
        right = x(level.number + 1);
        line += fmt::format("{},{} ", x(level.number), height);
        dots +=
            fmt::format("<circle cx='{}' cy='{}' r='4' fill='{}'/>\n", x(level.number), height, lookOf(level).colour);
        if (level.number % 10 == 0) axes += label(x(level.number), y(0) + 20, toText(level.number));
    }
    for (int percent = 0; percent <= 100; percent += 25)
        axes += fmt::format("<path d='M{} {}H{}' stroke='#ddd'/>\n", x(0), y(percent), right) +
                label(20, y(percent) + 4, fmt::format("{}%", percent));
    for (int left = x(4); const RoleLook& look : roleLooks)
        axes += label(std::exchange(left, left + 90), 20, look.word, look.colour);

    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='320' font-family='sans-serif' font-size='13' "
        "text-anchor='middle'>\n<rect width='100%' height='100%' fill='#fff'/>\n{}"
        "<polyline points='{}' fill='none' stroke='#bbb'/>\n{}</svg>\n",
        right + 10, axes, line, dots);
}

using Pages = std::array<std::pair<const char*, std::string>, 2>;

Pages pagesOf(const List<CampaignLevel>& levels) {
    return {{{"LEVELS.md", introduction + tables(levels)}, {"level-curve.svg", plot(levels)}}};
}

void report(const DriverOptions&, const Arguments& words) {
    const std::filesystem::path docs = report::docsFolder();
    if (words.indexOf("--check") < 0) return report::write(docs, CampaignLevel::all());
    const List<std::string> stale = report::staleFiles(docs, CampaignLevel::all());
    if (!stale.empty())
        fail(
            "docs/{} not what the levels' notes make. Run `orchard-drive report` to remake docs/LEVELS.md and its "
            "plot from the notes, or `orchard-drive balance` if the levels have changed since they were measured.",
            join(stale, " and docs/") + (stale.size() > 1 ? " are" : " is"));
}

const DriverMode mode("report [--check]",
                      "remakes docs/LEVELS.md from what the levels' notes say; --check fails if it would change it",
                      report);

}  // namespace

std::filesystem::path report::docsFolder() {
    return std::filesystem::canonical(content::sourceDir()).parent_path() / "docs";
}

void report::write(const std::filesystem::path& docs, const List<CampaignLevel>& levels) {
    for (const auto& [name, text] : pagesOf(levels)) files::write(docs / name, text);
}

List<std::string> report::staleFiles(const std::filesystem::path& docs, const List<CampaignLevel>& levels) {
    List<std::string> stale;
    for (const auto& [name, text] : pagesOf(levels))
        if (!std::filesystem::exists(docs / name) || files::read(docs / name) != text) stale.add(name);
    return stale;
}

void writeCampaignReport() {
    report::write(report::docsFolder(), CampaignLevel::all());
}

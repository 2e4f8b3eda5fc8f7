// What the lessons need of the levels and tip tables that they run on.

#include "board/LevelCodes.h"
#include "board/level/LevelCheck.h"
#include "boosters/BarBoosters.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "multiboard/JigsawBoards.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

namespace fs = std::filesystem;

/// Empty for a file outside the main set.
std::optional<int> mainLevelOf(const fs::path& file) {
    // Looks two folders up: main/<folder>/<number> counts, a file directly in main does not.
    if (file.parent_path().parent_path().filename() != "main") return std::nullopt;
    return tryParseInt(file.stem().string());
}

// One step along one axis: (4, 4) and (4, 5) give 1, a diagonal pair gives 2 and the same square
// 0, so both of those fail.
bool areNeighbours(GridPos a, GridPos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Gathers every fault instead of stopping at the first, so one check reports all that a level
// needs. It looks at the first board only.
List<std::string> scriptFaults(const LevelFile& level, int swaps) {
    const ChildMap& board = level.first();
    List<std::string> faults;
    if (board.is_limit == 0) faults.add("the lesson needs its guided moves switched on");
    if (board.is_limitLine != 0) faults.add("a guided line would drop the lesson's guided moves");
    if (board.is_spawn <= 0) faults.add("the lesson's board must refill");
    // Each move takes two squares of the list: three swaps need a limitStep of at least 3 and six
    // squares.
    if (board.limitStep < swaps || board.LimitList.size() < 2 * swaps)
        faults.add(fmt::format("the lesson needs {} guided moves", swaps));
    // A list that is too short was reported above; the index test lets the complete pairs still be
    // checked. Move 1 reads squares 2 and 3.
    for (int move = 0; move < swaps && board.LimitList.hasIndex(2 * move + 1); ++move)
        if (!areNeighbours(board.LimitList[2 * move], board.LimitList[2 * move + 1]))
            faults.add(fmt::format("guided move {} does not swap two neighbours", move + 1));
    return faults;
}

List<std::string> hammerLessonFaults(const LevelFile& level, int type) {
    const ChildMap& board = level.first();
    // Asks the lesson itself for the square, so the check follows if the target moves.
    const GridPos target = PlayGuideCtrl::hammerTarget(type);
    List<std::string> faults;
    if (level.furtherCount() > 0 || !level.jigsawSet.empty()) faults.add("the hammer's lesson needs a single board");
    // Guided moves that are switched on but have no steps do not conflict.
    if (board.is_limit != 0 && board.limitStep > 0)
        faults.add("the hammer's lesson cannot share the board with guided moves");
    // Accepts the codes from 0 to Random, both included.
    if (const int code = board.JewelMap(target).Type; code < 0 || code > PieceCode::Random)
        faults.add(fmt::format("the hammer's lesson needs a plain piece on ({}, {})", target.x, target.y));
    return faults;
}

void checkLevels(ContentReport& report) {
    forEachLevel(report, [&](const LevelFile& level, const fs::path& file) {
        const std::optional<int> number = mainLevelOf(file);
        if (!number) return;
        List<std::string> faults;
        // Zero swaps means that the level has no scripted lesson.
        if (const int swaps = PlayGuideCtrl::scriptedSwaps(*number); swaps > 0) {
            faults = scriptFaults(level, swaps);
            // The level of the jigsaw lesson may have further boards or a jigsaw set, but its
            // guided moves are checked like the others.
            const bool keepsOneBoard = *number == JigsawBoards::lessonLevel;
            if (!keepsOneBoard && (level.furtherCount() > 0 || !level.jigsawSet.empty()))
                faults.add("the lesson needs a single board");
        }
        // Tested apart from the script, so a level that has both lessons gets the faults of both.
        if (*number == BarBooster::ofType(BarBooster::smallHammer).firstLevel)
            faults.addAll(hammerLessonFaults(level, BarBooster::smallHammer));
        for (const std::string& fault : faults) report.fault(file, 0, fault);
    });
}

/// A table keeps only the rows that end with a line feed.
void checkTips(ContentReport& report, int lesson, int rows) {
    const fs::path table = content::sourceDir() / "tables" / fmt::format("Prop_{}.txt", lesson);
    if (!fs::exists(table)) return report.fault(table, 0, "the booster lesson has no tips");
    std::string text = files::read(table);
    std::erase(text, '\r');
    // Counts line feeds, not rows of text: two rows of which the last is not ended count as one,
    // just as the table would load them.
    if (std::ranges::count(text, '\n') < rows)
        report.fault(table, 0, fmt::format("the booster lesson needs {} tips, each ending with a line feed", rows));
}

const ContentCheck lessonCheck("lessons", [](ContentReport& report) {
    checkLevels(report);
    checkTips(report, PlayGuideCtrl::multiBombLesson, PlayGuideCtrl::tipsOfMultiBomb);
    // All three hammers need their tips, though only the small one has its level checked.
    for (const int hammer : {BarBooster::smallHammer, BarBooster::crossHammer, BarBooster::scatterHammer})
        checkTips(report, BarBooster::ofType(hammer).lesson, PlayGuideCtrl::tipsOfHammer);
});

}  // namespace

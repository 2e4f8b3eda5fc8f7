/*
 * Sums up what a level asks for, or reports that it cannot be opened. MapReader reads the level
 * file and passes its boards in order to addGoalsOf, which merges their goals into one list. An
 * Error thrown on the way ends as a log line, a notice to the player and an empty result.
 */
#include "levelmap/LevelPreview.h"

#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "engine/base/Log.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"

namespace {

/// The goal of that mode and kind already listed, or null.
LevelGoal* listed(List<LevelGoal>& goals, GameMode mode, int kind) {
    for (LevelGoal& known : goals)
        if (known.mode == mode && known.goal.kind == kind) return &known;
    return nullptr;
}

void addGoalsOf(const std::shared_ptr<ChildMap>& board, List<LevelGoal>& goals) {
    if (board->Type != GameMode::Clear) {
        if (!listed(goals, board->Type, 0)) goals.add({board->Type, {}, board});
        return;
    }
    for (const Goal& goal : board->info) {
        // Boards asking for 10 and 15 of one kind give a single goal of 25 that keeps the first
        // board's look. The sum grows in the list's own copy.
        if (LevelGoal* known = listed(goals, GameMode::Clear, goal.kind))
            known->goal.count += goal.count;
        else
            goals.add({GameMode::Clear, goal, board});
    }
}

}  // namespace

std::optional<LevelPreview> LevelPreview::MapReader(const std::string& mapName, int type) {
    try {
        const LevelFile file = LevelFile::read(LevelSource::bundleOf(type), mapName);
        LevelPreview preview{file.first().Type, {}, file.furtherCount(), file.boards.first().board};
        const bool boardsInTurn = !file.isLongMap && file.jigsawSet.empty();
        for (const LevelFile::NamedBoard& named : file.boards) {
            addGoalsOf(named.board, preview.GameInfo);
            // The break comes after the first board, so a long map or a jigsaw set still lists
            // that board's goals.
            if (!boardsInTurn) break;
        }
        return preview;
    } catch (const Error& error) {
        logs::error("level {} cannot be read: {}", mapName, error.what());
        home().notices().showTip("关卡暂时无法打开", 2);
        return std::nullopt;
    }
}

/*
 * Turns one level's texts into the state of the play scene. The texts are read in full first; then
 * the first board becomes the live one, and its rules and steps go to the play controller. Further
 * boards are handed over as rows of a long board, as places in a jigsaw set or as a line of
 * separate boards. The last two ways fill the controller's ChildMapList, from which the waiting
 * boards are built at the end.
 */
#include "board/level/LevelReader.h"

#include "board/GribManager.h"
#include "board/cells/CellBuilder.h"
#include "board/cells/CellRules.h"
#include "board/cells/Hats.h"
#include "board/level/Difficulty.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "board/spawn/PieceBuilder.h"
#include "core/DataLoader.h"
#include "engine/storage/Prefs.h"
#include "multiboard/JigsawBoards.h"
#include "multiboard/StoredRows.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"
#include "tutorial/AIGame.h"

namespace {

/// This level teaches the direction keys, and guides its first move on every play.
constexpr std::string_view alwaysGuidedLevel = "44";

// Erases the guide from the board just read, so it has to run before takeRules copies these fields
// to the controller. A stored value of 0 keeps the guide.
void dropFinishedGuide(ChildMap& board, const std::string& mapName) {
    if (mapName == alwaysGuidedLevel || prefs::getInt("GUIDEMAP" + mapName) == 0) return;
    board.is_limit = board.limitStep = 0;
    board.LimitList.clear();
}

void takeSteps(int steps) {
    GameController& game = controller();
    game.MaxStep = game.GameStepForShow = steps;
    game.GameStep = AIGame::IsRunning() ? AIGame::getMaxGameStep() : steps;
    EffectSpawner::effect->SetStep(steps);
}

GribCellLogicInfo getCellLogicDataFormTxtData(const TxtCellObj& entry) {
    return {CellRules::SetCell(entry, {0, 0}), entry.Type, entry.ChildType, entry.AdditionalState};
}

/// The segments follow the first board downward. Its pieces are not stored, since they start in the window.
LongMap storeSegments(const LevelFile& level) {
    // Three boards of nine rows give 27 rows: the first board takes rows 18 to 26, the second 9 to
    // 17 and the third 0 to 8.
    const int rows = boardSize * level.boards.size();
    LongMap store{.longMapJewelData = TallGrid<std::optional<JewelLogicInfo>>(rows),
                  .longMapCellData = TallGrid<GribCellLogicInfo>(rows),
                  .curlongMapRow = rows - boardSize,
                  .longMapMaxRow = rows,
                  .LongMapSourceRow = level.LongMapSourceRow,
                  .LongMapTargetRow = level.LongMapTargetRow};
    for (int k = 0; k < level.boards.size(); ++k) {
        const Board& segment = *level.boards[k].board;
        for (GridPos pos : allSquares) {
            const int row = store.curlongMapRow - boardSize * k + pos.y;
            store.longMapCellData(pos.x, row) = getCellLogicDataFormTxtData(segment.CellMap(pos));
            if (k > 0)
                store.longMapJewelData(pos.x, row) = StoredRows::getJewelLogicDataFormTxtData(segment.JewelMap(pos));
        }
    }
    return store;
}

void layOutJigsawSet(const LevelFile& level) {
    GameController& game = controller();
    game.is_JiemiMap = true;
    game._childMap = level.jigsawSet;
    game.MapIndex = level.jigsawSet.indexOf(level.boards.first().name);
    game.MapLocation = JigsawBoards::GetChildMapPos(game.MapIndex);
    // Places of the set for which no board was read stay null, so a loop over the list has to test
    // each entry.
    game.ChildMapList.resize(level.jigsawSet.size());
    for (const auto& [name, board] : level.boards) {
        const int index = level.jigsawSet.indexOf(name);
        // A name outside the set is passed over, and of several boards with one name the first
        // keeps the place.
        if (index < 0 || game.ChildMapList[index]) continue;
        game.ChildMapList[index] = board;
        // Measured from the first board's own place, which leaves that board at offset zero.
        board->offset = (JigsawBoards::GetChildMapPos(index) - game.MapLocation) * boardSpacing;
    }
}

/// The last board starts in view, so that the opening slide passes all of them on its way to the first.
void layOutSequence(const LevelFile& level) {
    for (int k = 0; k < level.boards.size(); ++k) {
        // With three boards the offsets are -2, -1 and 0 times boardSpacing.
        level.boards[k].board->offset = {boardSpacing * (k - level.furtherCount()), 0};
        if (k > 0) controller().ChildMapList.add(level.boards[k].board);
    }
}

// CheckLineIns looks for neighbours among the placed pieces, so it has to follow JewelMapCreate.
void buildWaitingBoard(ChildMap& board) {
    CellBuilder::GribCreate(board);
    if (board.is_Maozi) Hats::SetMaoziCell(board);
    PieceBuilder::JewelMapCreate(board);
    PieceBuilder::CheckLineIns(board);
    CellRules::SetInterlockCell(board);
}

}  // namespace

void LevelReader::MapReader(const std::string& mapName) {
    const LevelFile level = LevelFile::read(LevelSource::bundle(), mapName);
    ChildMap& first = level.first();
    dropFinishedGuide(first, mapName);
    applyDifficulty(first, DataLoader::MyDongTaiNanDuData, DataLoader::player.Unlocklevel);

    GameController& game = controller();
    // Has to precede the building below, because PieceBuilder tells a waiting board from the live
    // one by comparing its address with that of liveBoard().
    setLiveBoard(level.boards.first().board);
    takeRules(first);
    game.is_limitLine = first.is_limitLine;
    game.limitLineInfo = first.limitLineInfo;
    takeSteps(level.steps);
    // With several plate goals the last one decides; with none, PanZiType keeps its earlier value.
    for (const Goal& goal : first.info)
        if (GoalKind::isPlate(goal.kind)) game.PanZiType = goal.kind;

    game.ChildMapList.clear();
    game.ChildMapCount = level.isLongMap ? 0 : level.furtherCount();
    game.LongMapCount = level.isLongMap ? level.furtherCount() : 0;
    GribManager::cell->isLongMap = level.isLongMap;
    if (level.isLongMap)
        GribManager::cell->longMap = storeSegments(level);
    else if (level.jigsawSet.empty())
        layOutSequence(level);
    else
        layOutJigsawSet(level);

    // A jigsaw set also lists the first board, which is skipped. The list has to be complete by
    // now, because the colour draw looks up a waiting board's goals in it. For a long map it is
    // empty.
    for (const auto& board : game.ChildMapList)
        if (board && board.get() != &first) buildWaitingBoard(*board);
}

void LevelReader::takeRules(const ChildMap& board) {
    GameController& game = controller();
    game.GameType = board.Type;
    game.GameInfo = board.info;
    game.whichMap = board.whichMap;
    game.is_limit = board.is_limit;
    game.limitStep = board.limitStep;
    game.LimitList = board.LimitList;
}

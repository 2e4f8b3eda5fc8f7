/*
 * Slides a row of boards past the view and makes the next one live after a win. IsNeedToMove only
 * raises `startMove`; FirstMapMove and PassMapMove each advance their slide by one frame per call
 * and place the boards through layRow. Both count in `steps_` and set it back to 0 at the end, so
 * that the next slide starts afresh. When a won board has slid out, PassMapMove discards it and
 * MapChange sets up its successor.
 */
#include "multiboard/SequentialBoards.h"

#include "board/cells/CellBuilder.h"
#include "board/cells/CellObj.h"
#include "board/cells/Plates.h"
#include "board/level/LevelReader.h"
#include "engine/scene/Fields.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "multiboard/BoardSlide.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"

COMPONENT(SequentialBoards) {}

namespace {

using BoardSlide::stepsPerBoard;

constexpr int passStepsPerFrame = 2;
constexpr float hintDelay = 0.5f;

/// Lays the live board `steps` to the left of home, and those from `ChildMapList[next]` on in a row behind it.
void layRow(int steps, int next) {
    // At 0 steps the live board is at home and `ChildMapList[next]` is one board to the right; at
    // `stepsPerBoard` steps that one has come home. A null entry is skipped but keeps its place in
    // the row.
    const auto& waiting = controller().ChildMapList;
    BoardSlide::place(liveBoard(), {BoardSlide::distanceOf(-steps), 0});
    for (int k = next; k < waiting.size(); ++k)
        if (waiting[k])
            BoardSlide::place(*waiting[k], {BoardSlide::distanceOf((k - next + 1) * stepsPerBoard - steps), 0});
}

/// What the board that was won still had coming is not owed to the next.
void forgetDebts(GameController& game) {
    game.FallCollectCount = game.diaoluo = 0;
    game.FallCollectType.clear();
    game.QiqiuMissList.clear();
}

bool keepsItsCollider(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Ice, Iron, Monster, Bubble, Thief, JewelLock, Honey_egg, Shaoping, Foam, Basket, Fangxiang,
                   MagicBox, ChainBox, ChainBox_B, A_To_B_Satrt, A_To_B_End);
}

void setPhysics(bool touchable) {
    // Hiding passes over the obstacles, while showing switches on every piece. The cell under an
    // obstacle is switched either way, but a cell without a piece is left alone.
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
        if (touchable || !keepsItsCollider(piece->jewel.Type)) piece->setTouchable(touchable);
        if (const Ref<CellObj>& cell = liveBoard().GribCellObj(piece->square())) cell->setTouchable(touchable);
    }
}

}  // namespace

void SequentialBoards::IsNeedToMove() {
    GameController& game = controller();
    if (game.ChildMapCount > 0 && !game.is_JiemiMap) game.startMove = true;
}

void SequentialBoards::FirstMapMove() {
    GameController& game = controller();
    const int length = game.ChildMapCount * stepsPerBoard;
    // The count runs backwards: with two waiting boards the slide opens one step short of showing
    // the last of them, and ends with 0 steps, the live board at home. The call after that does
    // the closing work.
    if (steps_ < length) return layRow(length - ++steps_, 0);

    steps_ = 0;
    game.startMove = false;
    Supporter::sp->setEnabled(true);
    Supporter::sp->RefreshTime(hintDelay);
}

void SequentialBoards::PassMapMove() {
    GameController& game = controller();
    if (steps_ == 0) BoardSlide::releasePieces();
    // `PassMapCount` must already include the won board, so 1 picks entry 0. The last step is
    // capped at a full board and shown for a frame before the old board is discarded.
    if (steps_ < stepsPerBoard) {
        steps_ = std::min(steps_ + passStepsPerFrame, stepsPerBoard);
        return layRow(steps_, game.PassMapCount - 1);
    }

    steps_ = 0;
    game.passMove = false;
    BoardSlide::discard(liveBoard());
    MapChange();
}

void SequentialBoards::MapChange() {
    GameController& game = controller();
    game.MoveStep = 0;
    game.boardCounted = game.isWin = false;
    forgetDebts(game);

    // The new board must be live before the steps below, since the rules and the plates are read
    // from `liveBoard()`. `GameState` returns to PLAYING last, when all is set up.
    setLiveBoard(game.ChildMapList[game.PassMapCount - 1]);
    LevelReader::takeRules(liveBoard());
    if (game.is_limit != 0) game.input().checkIsLimit();
    CellBuilder::InstantiateMask();
    Plates::CheckCellInfo(liveBoard());
    game.goals().ShowTarget();

    Supporter::sp->setEnabled(true);
    Supporter::sp->RefreshTime(hintDelay);
    // A board may have been dealt without a move, if none could be found.
    Supporter::sp->RefreshShortTime();
    game.GameState = PlayState::PLAYING;
}

void SequentialBoards::HideJewelPhysics() {
    setPhysics(false);
}

void SequentialBoards::ShowJewelPhysics() {
    setPhysics(true);
}

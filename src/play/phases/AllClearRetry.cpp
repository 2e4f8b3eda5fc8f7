/*
 * Replaces a stuck board in three timed stages: gather everything on the middle, rebuild the level
 * there out of sight of the player's input, then slide each object to its square. The controller
 * is off from the first stage to the last, and each wait covers the movement started just before
 * it.
 */
#include "play/phases/AllClearRetry.h"

#include <utility>

#include "board/GribManager.h"
#include "board/SpawnController.h"
#include "board/cells/CellBuilder.h"
#include "board/cells/CellObj.h"
#include "board/cells/CellRules.h"
#include "board/spawn/PieceBuilder.h"
#include "engine/anim/Tween.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/WinEffects.h"

namespace {

constexpr float gatherSeconds = 1.2f, dealSeconds = 0.35f;

/// Calls `visit` with the object and the square of every cell and piece.
void forEachOnBoard(const std::function<void(Object&, GridPos)>& visit) {
    const Board& board = liveBoard();
    for (GridPos pos : allSquares) {
        if (board.GribCellObj(pos)) visit(board.GribCellObj(pos)->object(), pos);
        if (board.JewelGribScript(pos)) visit(board.JewelGribScript(pos)->object(), pos);
    }
}

void setRetrying(bool retrying) {
    // One flag drives both ways, so whatever is hidden or stopped at the start is undone by the
    // same lines at the end.
    GribManager::cell->MaskParent->setActive(!retrying);
    controller().setEnabled(!retrying);
    controller().Is_stop = retrying;
    Timer::timer->Nomove->setActive(retrying);
    Timer::timer->Nomove2->setActive(retrying);
}

void gather(Vec2 middle) {
    List<Ref<Object>> objects;
    forEachOnBoard([&](Object& object, GridPos) { objects.add(object); });
    EffectSpawner::effect->celebration().JewelRearrange_back(objects, middle);
}

void rebuild(Vec2 middle) {
    // The old objects are reached through the board's grids, so they have to be destroyed before
    // the grids are emptied. Emptying comes before creation, or the new entries would be lost.
    forEachOnBoard([](Object& object, GridPos) { destroy(object); });

    Board& board = liveBoard();
    board.GribCellObj = {};
    board.JewelGribScript = {};
    // Cells and pieces are all created on the middle point, from where `deal` spreads them.
    CellBuilder::GribCreate(board, middle);
    PieceBuilder::JewelMapCreate(board, middle);
    CellRules::SetInterlockCell(board);
    CellBuilder::InstantiateMask();
}

void deal() {
    forEachOnBoard([](Object& object, GridPos pos) {
        // Only x and y come from the square; the object keeps its own depth, and with it its
        // drawing order.
        const Vec3 place = liveBoard().placeOf(pos, object.localPosition().z);
        tween::moveTo(object, place, dealSeconds, {.ease = Ease::Linear, .local = true});
    });
}

}  // namespace

Routine AllCleanRetry() {
    const Vec2 middle = SpawnController::spawn->GetMiddlePos();
    setRetrying(true);
    gather(middle);
    co_await waitSeconds(gatherSeconds);

    rebuild(middle);
    deal();
    co_await waitSeconds(dealSeconds);

    // The helper's no-move mark is cleared before the controller is switched on again, so play
    // doesn't resume with the old verdict.
    Supporter::sp->isNomove = false;
    Supporter::sp->setEnabled(true);
    controller().NoSelect->setActive(false);
    // The quit panel, if it was opened meanwhile, still needs its blocker.
    if (controller().GameState == PlayState::PLAYING) Timer::timer->NoSelect->setActive(false);
    setRetrying(false);
}

/*
 * Lets the obstacles take their turn after a move, starts the refill when play is free, and counts
 * what is left on the board. `AfterMove` runs the kinds in a fixed order and uses flags on the
 * game controller to skip some of them. `refillWhenFree` hands the waiting to a routine that
 * either drops the pieces or leaves that to a queued match. The counts read the live board, and
 * `CheckFall` also reads the rows of a long map outside it.
 */
#include "pieces/AfterMoveSequence.h"

#include "board/GribManager.h"
#include "core/sound/SoundController.h"
#include "engine/scene/Fields.h"
#include "match/Resolution.h"
#include "pieces/BoardQueries.h"
#include "pieces/obstacles/Balloons.h"
#include "pieces/obstacles/Foam.h"
#include "pieces/obstacles/MagicBoxObj.h"
#include "pieces/obstacles/Monsters.h"
#include "pieces/obstacles/Raiders.h"
#include "play/GameController.h"
#include "play/Settlement.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/WinEffects.h"

using BoardQueries::piecesOfKind;

COMPONENT(AfterMoveSequence) {}

void AfterMoveSequence::AfterMove() {
    GameController& game = controller();
    // Cleared before anything acts, so that the test near the end sees only what this turn has
    // set.
    game.is_Monster = false;

    // Each kind is looked up when its turn comes, so it is taken from the board as the earlier
    // kinds left it.
    for (const Ref<JewelObj>& thief : piecesOfKind(PieceKind::Thief)) Raiders::Thief(thief);
    if (!game.is_D_dark)
        for (const Ref<JewelObj>& monster : piecesOfKind(PieceKind::Monster)) Monsters::Monster(monster);
    if (!game.is_D_Foam) Foam::FoamAdd(piecesOfKind(PieceKind::Foam));
    Balloons::riseAll(piecesOfKind(PieceKind::Qiqiu));
    for (const Ref<JewelObj>& mouse : piecesOfKind(PieceKind::Mouse)) Raiders::Mouse(mouse);
    if (!game.isWin)
        for (const Ref<MagicBoxObj>& box : MagicBoxObj::all()) box->ChangeTimes();

    if (game.is_Monster) sounds().DarknessCreate();
    // These flags skip the monsters or the foam for one turn only.
    game.is_D_dark = game.is_D_Foam = false;
}

void AfterMoveSequence::refillWhenFree() {
    controller().unsettle();
    // Repeated calls before the refill share one waiting routine.
    if (!std::exchange(refillOwed_, true)) start(awaitRefill());
}

Routine AfterMoveSequence::awaitRefill() {
    // Waits at least one frame, even when nothing holds play.
    do co_await nextFrame();
    while (controller().isHeld());
    // Cleared before the pieces drop, so that a request made during the drop starts a new wait.
    refillOwed_ = false;

    // A queued match names its squares, so nothing may fall before it is cleared. Its wave asks for the refill.
    GameController& game = controller();
    game.Is_stop = true;
    game.Is_stable = !game.destroyList.empty();
    if (!game.Is_stable) game.resolution().dropjewel();
}

int AfterMoveSequence::CheckQiqiu() const {
    return piecesOfKind(PieceKind::Qiqiu).size();
}

int AfterMoveSequence::CheckFall() const {
    int count = piecesOfKind(PieceKind::Fall).size() + piecesOfKind(PieceKind::Fall_B).size();
    if (!GribManager::cell->isLongMap) return count;

    const LongMap& store = GribManager::cell->longMap;
    for (int row = 0; row < store.longMapMaxRow; ++row) {
        // Rows in the visible window are on the board and already counted. With `curlongMapRow` at
        // 4, rows 4 to 3 + `boardSize` are skipped.
        if (row >= store.curlongMapRow && row < store.curlongMapRow + boardSize) continue;
        for (int x = 0; x < boardSize; ++x) {
            const std::optional<JewelLogicInfo>& stored = store.longMapJewelData(x, row);
            if (!stored) continue;
            // A stored square that was built once is judged by its piece's type, one that never
            // was by its code from the level.
            count += stored->wasBuilt ? isDropTarget(stored->jewel.Type)
                                      : isAnyOf(stored->txtId, PieceCode::Fall, PieceCode::Fall_B);
        }
    }
    return count;
}

int AfterMoveSequence::CheckSoapBubbleCount() const {
    return piecesOfKind(PieceKind::SoapBubble).size();
}

bool AfterMoveSequence::checkJewelExit(int type) const {
    if (controller().MagicOrSixChooseType.contains(type)) return false;
    // A locked jewel counts for its colour too, though `isJewel` alone need not cover it.
    for (const Ref<JewelObj>& piece : liveBoard().pieces())
        if (piece->jewel.JewelType == type && (isJewel(piece->jewel.Type) || piece->is(PieceKind::JewelLock)))
            return true;
    return false;
}

void AfterMoveSequence::AddGold(int count, Ref<JewelObj> obj) {
    GameController& game = controller();
    // Skipping has paid for the specials that were still to fire.
    if (!game.isWin || game.tiaoguo) return;
    EffectSpawner::effect->celebration().AddGoldAni(obj->square());
    // Added before the displays are updated, since `SetGold` is given the new total, not the
    // increase.
    game.GoldGet += count;
    game.settlement().showGold();
    EffectSpawner::effect->SetGold(game.GoldGet);
}

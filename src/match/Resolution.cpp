/*
 * Drives the board from a swap through its cascade to rest. Matches are queued, cleared as a wave,
 * and followed by a refill; when no refill is armed and the pieces have landed, the board is
 * reported stable, and only then do the closing steps run. The steps do not call each other in a
 * chain but meet through lists and flags of the game controller, and through whether the spawn
 * controller is enabled.
 */
#include "match/Resolution.h"

#include "board/GribManager.h"
#include "board/MultiCell.h"
#include "board/SpawnController.h"
#include "board/cells/Hats.h"
#include "core/sound/SoundController.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "match/MatchClearing.h"
#include "match/Supporter.h"
#include "match/clears/ColourClears.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/PlayCharacters.h"
#include "play/effects/EffectSpawner.h"
#include "tutorial/AIGame.h"
#include "tutorial/FingerCtrl.h"

COMPONENT(Resolution) {}

namespace {

constexpr float lateDropDelay = 0.2f;
/// From this wave on the character cheers.
constexpr int longCascade = 4;

void fireColourClearer(Ref<JewelObj> special, const Jewel& partner) {
    // Set before the effect starts, so that `Matcher::canMatch` already refuses the piece.
    special->jewel.is_DestroyAnim = true;
    if (special->jewel.JewelPower == Power::MAGIC)
        controller().colours().PDestroyType(partner.JewelType, special, partner.JewelPower);
    else
        controller().colours().PSixDestroy(partner.JewelType, special, partner.JewelPower);
}

// In collecting play, belts are not due while `GameStep` is 0. They are never due once the level
// is won or they have finished.
bool areBeltsDue(const GameController& game) {
    return game.isMove && (game.GameStep != 0 || !game.Is_CollectPlay) && !game.isWin && !game.isLvdaiend &&
           !game.LvdaiList.empty();
}

/// Deals with a board that has no move left. True if a reshuffle has started.
bool reshuffleIfStuck() {
    const GameController& game = controller();
    // A true result of `CheckisNoMoreMove` ends the attempt, so it is read here as "a move is
    // left", whatever its name suggests.
    if (Supporter::sp->CheckisNoMoreMove() || game.GameState != PlayState::PLAYING || game.is_limit != 0) return false;
    if (game.GameType == GameMode::AllClear) {
        // The full search sets `isNomove`, on which the play controller starts the board again.
        Supporter::sp->isNoMoreMove();
        return false;
    }
    SpawnController::spawn->NomoremoveAnim(false);
    return true;
}

}  // namespace

void Resolution::JewelProcess(List<MatchingGraphInfo> list) {
    if (list.empty()) return;
    controller().destroyList.addAll(std::move(list));
    controller().Is_stable = true;
}

void Resolution::JewelProcess(List<MatchingGraphInfo> list, Ref<JewelObj> obj1, Ref<JewelObj> obj2) {
    // If both pieces clear colours, the first one fires and takes the second as its partner.
    const bool firstFires = isColourClearer(obj1->jewel.JewelPower);
    if (firstFires || isColourClearer(obj2->jewel.JewelPower)) {
        if (liveBoard().cellIs(obj2->square(), CellKind::Caiping)) Lawn::PuCaoPing(obj1->square());
        fireColourClearer(firstFires ? obj1 : obj2, firstFires ? obj2->jewel : obj1->jewel);
        // This path queues no match, and `clearWave` counts only waves with queued matches, so the
        // move has to be counted here.
        countWave();
        return;
    }
    for (MatchingGraphInfo& match : list) {
        match.fTime = JewelObj::DELAY;
        // Keeps the pieces out of other matches until `MatchClearing::clear` lifts the mark. Every
        // square of the matches must hold a piece.
        for (GridPos square : match.allPos) liveBoard().JewelGribScript(square)->is_Indestroy = true;
    }
    JewelProcess(std::move(list));
}

void Resolution::countWave() {
    GameController& game = controller();
    // Only the first wave of a cascade is a step: the combo goes from 0 to 1 and both counters
    // rise, while from 1 to 2 they stay. The combo must be back at 0 before the next move for that
    // one to count.
    if (game.combo++ > 0) return;
    ++game.Step;
    ++game.MoveStep;
}

// Only queues the bombs with one life left; the next `clearWave` destroys them.
void Resolution::CheckBoomPower() {
    for (const Ref<JewelObj>& piece : liveBoard().JewelGribScript)
        if (piece && piece->jewel.JewelPower == Power::BOOM && piece->jewel.JewelLife == 1)
            controller().boomDestroyList.add(piece);
}

void Resolution::DestroyJewelList() {
    const GameController& game = controller();
    // Queued clears come first, so the closing steps wait for a call that finds both lists empty.
    if (!game.destroyList.empty() || !game.boomDestroyList.empty())
        clearWave();
    else if (game.Is_stop)
        endResolution();
    else if (game.isLvdaiend)
        reshuffleIfStuck();

    for (const Ref<ShaopingObj>& flask : liveBoard().ShaopingList)
        if (flask) flask->is_change = false;
}

void Resolution::clearWave() {
    GameController& game = controller();
    game.unsettle();
    // The list is emptied before the first bomb goes. Bombs queued by its blast then stay for the
    // next wave, and the loop does not run over a changing list.
    for (const Ref<JewelObj>& bomb : std::exchange(game.boomDestroyList, {})) bomb->Destroy(1, false, 0, true, false);

    // A wave of bombs alone raises neither the combo nor the steps.
    if (!game.destroyList.empty()) {
        if (game.fingerScript && game.fingerScript->is_move) FingerCtrl::dismiss();
        // Counted before the loop, so all matches of one wave share a number: two matches in the
        // second wave both sound as combo 2. `CheckCombo` needs it too, as it ignores a combo of
        // 0.
        countWave();
        CheckCombo();
    }
    for (const MatchingGraphInfo& match : game.destroyList) {
        MatchClearing::clear(match);
        EffectSpawner::effect->ComBoInc();
        sounds().combo(game.combo);
        if (AIGame::IsRunning()) AIGame::SetCombo(game.combo);
    }
    game.destroyList.clear();
    dropjewel();
}

void Resolution::endResolution() {
    GameController& game = controller();
    // A drop target may have been collected earlier in this very frame, and a timed clear may have yet to strike.
    if (!game.Is_stable || game.runningBlasts > 0 || game.Is_MagicOrSixPlay) return;
    // The last piece of an earlier refill may land while the holes of a later clear still wait for theirs.
    if (SpawnController::spawn->enabled()) return;

    // The order matters, since `reshuffleIfStuck` acts as well as answers: it must not run at the
    // start or while belts are due.
    const bool reshuffles = !game.is_start && !areBeltsDue(game) && reshuffleIfStuck();
    if (liveBoard().is_Maozi && !game.is_start) Hats::SetMaoziCell(liveBoard());
    // During a reshuffle the flag stays set, so that `DestroyJewelList` comes back here for the
    // new board.
    if (!reshuffles) game.Is_stop = false;
}

void Resolution::dropjewel() {
    armRefill(GameController::DROP_DELAY);
}

void Resolution::dropjewelLate() {
    armRefill(lateDropDelay);
}

void Resolution::armRefill(float delay) {
    // A refused request is not remembered; the refill has to be asked for again once the
    // combination or blasts are over.
    if (controller().Is_Combination || controller().runningBlasts > 0) return;
    SpawnController& drop = *SpawnController::spawn;
    drop.DELAY = delay;
    drop.Is_Ban = false;
    drop.setEnabled(true);
}

void Resolution::CheckJewelStable() {
    // A clear during a fall leaves gaps that only the armed refill will find. That ends with this check too.
    if (SpawnController::spawn->enabled()) return;
    const Board& board = liveBoard();
    // Empty squares do not hold this up; only a piece that has not yet landed does.
    for (const Ref<JewelObj>& piece : board.JewelGribScript)
        if (piece && !piece->jewel.is_Stable) return;

    GameController& game = controller();
    const bool refills = game.GameType != GameMode::AllClear && board.is_spawn > 0;
    // On a board that refills, stability also waits for `CheckIsEmpty` to be false. Without a
    // refill, holes may stay and landed pieces are enough.
    if (!refills || !SpawnController::spawn->CheckIsEmpty()) game.Is_stable = true;
    GribManager::cell->MaskParent->setActive(false);
}

void Resolution::CheckCombo() {
    using State = PlayRuleCtrl::StateList;
    const GameController& game = controller();
    if (game.GameState != PlayState::PLAYING || game.combo < 1 || !game.NPC) return;

    // The first three waves show one of two flourishes with equal chance; from the fourth on the
    // draw is still made, but the cheer replaces it.
    const State flourish = rng::cosmetic().range(0, 2) == 0 ? State::teshu1 : State::teshu2;
    game.NPC->require<PlayRuleCtrl>()->SetState(game.combo >= longCascade ? State::shengli : flourish);
}

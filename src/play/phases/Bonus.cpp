/*
 * Runs the bonus after a win: leftover steps become specials one at a time, then the specials
 * found on the board are queued for the controller to destroy. The controller is disabled during
 * the conversion and enabled at its end. When a search finds no special left, a flag marks the
 * bonus as over, and a separate call stops the machinery and reports the win.
 */
#include "play/phases/Bonus.h"

#include <numeric>

#include "board/SpawnController.h"
#include "board/spawn/PowerVisuals.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/Settlement.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"
#include "play/screen/LevelFlow.h"
#include "tutorial/AIGame.h"

COMPONENT(Bonus) {}

namespace {

constexpr float firstWait = 0.28f, waitFactor = 0.8f, shortestWait = 0.05f, restAfterLastStep = 0.7f;
constexpr float transformSeconds = 0.46f;
constexpr int triesToFindPiece = 99;

/// Absent when chance finds none.
Ref<JewelObj> drawPlainPiece() {
    const Board& board = liveBoard();
    // Squares are drawn blindly, so on a board with few plain pieces all tries may miss. The step
    // is spent even so.
    for (int attempt = 0; attempt < triesToFindPiece; ++attempt) {
        const GridPos pos{rng::range(0, boardSize), rng::range(0, boardSize)};
        const Jewel* jewel = board.jewelAt(pos);
        const Cell* cell = board.cellAt(pos);
        if (jewel && jewel->isPlain() && jewel->JewelType != Colour::Magic && cell &&
            cell->CellEffect == CellEffects::None)
            return board.JewelGribScript(pos);
    }
    return {};
}

void AddBonusPower() {
    const Ref<JewelObj> piece = drawPlainPiece();
    if (!piece) return;

    Jewel& jewel = piece->jewel;
    // The upper bound of `range` is exclusive; the + 1 lets `S_BOOM` be drawn too.
    jewel.JewelPower = static_cast<Power>(rng::range(codeOf(Power::BOOM), codeOf(Power::S_BOOM) + 1));
    if (jewel.JewelPower == Power::BOOM) jewel.JewelLife = 2;
    // `CheckPower` passes over a marked special unless it is a line, so a mark left from before
    // would keep a new bomb from being fired.
    jewel.is_DestroyAnim = false;
    EffectSpawner::effect->specials().AddPowerAnim(jewel.JewelType, piece->square());
    PowerVisuals::dress(piece);
    sounds().Jiesuanstart();

    const Ref<Object> look = piece->object().child(0);
    // The dressed piece stays hidden for 0.46 s while the landing effect plays over it.
    look->setActive(false);
    Func::DelayedSetable(transformSeconds, look, true);
}

/// The specials that are still to be fired.
Pieces CheckPower() {
    Pieces specials = liveBoard().pieces();
    specials.removeIf([](const Ref<JewelObj>& piece) {
        const Jewel& jewel = piece->jewel;
        return !isJewel(jewel.Type) || jewel.JewelPower == Power::None ||
               (jewel.is_DestroyAnim && !isLine(jewel.JewelPower));
    });
    return specials;
}

/// Adds the lowest missing colour, with the mean weight.
void AddJewelType(Board& board) {
    List<int>& weights = board.JewelTypeProportion;
    for (int colour = 0; colour < Colour::ordinaryCount && !weights.empty(); ++colour) {
        if (board.JewelTypeList.contains(colour)) continue;
        board.JewelTypeList.add(colour);
        // Type and weight are added together to keep the two lists parallel. The mean is a whole
        // number: weights 10, 20 and 16 give 46 / 3 = 15.
        weights.add(std::accumulate(weights.begin(), weights.end(), 0) / weights.size());
        return;
    }
}

}  // namespace

void Bonus::convertSteps() {
    controller().setEnabled(false);
    start(AddStepPowerTime());
}

Routine Bonus::AddStepPowerTime() {
    GameController& game = controller();
    float wait = firstWait;
    while (game.GameStep >= 1 && !game.tiaoguo) {
        AddBonusPower();
        // The count drops before the wait, so the display already shows the new number while the
        // piece transforms. Setting `tiaoguo` ends the loop with the remaining steps unconverted.
        EffectSpawner::effect->SetStep(--game.GameStep);
        co_await waitSeconds(wait);
        wait = std::max(wait * waitFactor, shortestWait);
    }
    co_await waitSeconds(restAfterLastStep);
    game.setEnabled(true);
}

void Bonus::queueSpecials() {
    GameController& game = controller();
    const Pieces specials = CheckPower();
    if (specials.empty()) {
        game.Is_ShowTimeEnd = true;
        return;
    }
    game.settlement().showVacuum();
    game.PowerJewelDestroyList.addAll(specials);
    // Queueing alone isn't enough: the controller is also told that the board is no longer
    // settled.
    game.unsettle();
}

void Bonus::AfterWin() {
    GameController& game = controller();
    game.isNeedToGetSupporter = false;
    game.isOver = true;
    SpawnController::spawn->DELAY = GameController::DROP_DELAY;
    SpawnController::spawn->setEnabled(false);
    Supporter::sp->setEnabled(false);
    game.setEnabled(false);
    if (AIGame::IsRunning())
        AIGame::OnGameOver(true);
    else
        Timer::timer->flow().Win();
}

void Bonus::addColourForCombo(int combo) {
    // Each cascade length counts once: a second combo of 3 adds nothing, a first combo of 4 adds
    // another colour.
    if (combo < 1 || comboUse_.contains(combo)) return;
    comboUse_.add(combo);
    AddJewelType(liveBoard());
}

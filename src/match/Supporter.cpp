/*
 * Runs three countdowns while the component is enabled: one to the puzzled bubble, one to the
 * check for a board without a move, one to the hint. The check and the hint share the full search,
 * which stores the swap it found in the public fields. The animation methods read those fields to
 * know which pieces to wobble or stop, so a running wobble has to be stopped before a new search
 * overwrites them.
 */
#include "match/Supporter.h"

#include "board/SpawnController.h"
#include "core/player/PLayerInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Matcher.h"
#include "match/MoveSearch.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/PlayCharacters.h"
#include "play/Timer.h"
#include "tutorial/AIGame.h"

COMPONENT(Supporter) {}

namespace {

/// With this many steps or fewer, the character is amazed and no longer puzzled.
constexpr int fewSteps = 3;

// A bubble that is already up keeps its mood; it has to be hidden before another can show.
void showBubble(Fuhaocontral::StateList mood) {
    if (controller().fuhao->active()) return;
    controller().fuhao->setActive(true);
    if (Fuhaocontral::fuhao) Fuhaocontral::fuhao->SetFuhaoState(mood);
}

bool isCharacterSurprised() {
    const Ref<Object>& character = controller().NPC;
    const Ref<PlayRuleCtrl> rule = character ? character->get<PlayRuleCtrl>() : nullptr;
    return rule && rule->state == PlayRuleCtrl::StateList::chijing;
}

}  // namespace

void Supporter::onCreate() {
    sp = this;
    setEnabled(false);
}

void Supporter::onUpdate() {
    const GameController& game = controller();
    if (!AIGame::IsRunning()) updateBubble();
    // Refilling the clock in each of these frames means that a full `patience` passes after hints
    // are allowed again. The return also holds back the check below.
    if (!game.isNeedToGetSupporter || AIGame::IsRunning()) return RefreshTime();

    // A hammer or an obstacle can unsettle the board outside a move; a search would then see it half empty.
    const bool atRest = game.Is_stable && !game.Is_stop && !game.Is_MagicOrSixPlay;
    // The clock runs down even while pieces move, but the check waits for rest. `isCheck` then
    // limits it to one run until `RefreshShortTime`.
    if (SP_DELAY_short > 0)
        SP_DELAY_short -= frame::deltaTime();
    else if (!isCheck && atRest && game.GameState == PlayState::PLAYING)
        EveryStepCheckNoMore();

    if (isNomove || game.GameState != PlayState::PLAYING) return;
    if (SP_DELAY > 0) {
        SP_DELAY -= frame::deltaTime();
    } else if (atRest) {
        // Restarting the clock repeats the hint every 5 seconds. The search runs anew each time,
        // as the board may have changed since the last one.
        RefreshTime();
        isNoMoreMove();
        PlaySuggestionAnim();
    }
}

void Supporter::updateBubble() {
    const GameController& game = controller();
    const bool playing = game.GameState == PlayState::PLAYING;
    const bool plenty = game.GameStep > fewSteps;

    // With 1 to 3 steps left the bubble may show amazement. With 4 or more, or with none, it stays
    // hidden until the puzzled clock runs out.
    if (playing && game.GameStep > 0 && !plenty) {
        if (isCharacterSurprised()) showBubble(Fuhaocontral::StateList::Amazed);
    } else if (playing && WhyAppearTime > 0) {
        game.fuhao->setActive(false);
    }
    if (input::pointerPressed() && game.GameStep > 0) {
        WhyAppearTime = patience;
        game.fuhao->setActive(false);
    }
    // This clock runs only during play with more than 3 steps. Once it has run out, the branch
    // above no longer hides the bubble, which stays until a press refills the clock.
    if (plenty && WhyAppearTime <= 0)
        showBubble(Fuhaocontral::StateList::Puzzled);
    else if (plenty && playing)
        WhyAppearTime -= frame::deltaTime();
}

void Supporter::EveryStepCheckNoMore() {
    isCheck = true;
    const GameController& game = controller();
    if (isNoMoreMove() || game.isWin || game.GameState != PlayState::PLAYING) return;
    if (PLayerInfo::MODE != PLayerInfo::mapMode) return;
    // The play controller retries an all-clear board by itself.
    if (game.GameType == GameMode::AllClear) return;
    // `SwapInput::JewelSelecter` takes no input while this object is shown.
    Timer::timer->NoSelect->setActive(true);
    SpawnController::spawn->NomoremoveAnim(false);
}

bool Supporter::isNoMoreMove() {
    // Must come first: it finds the wobbling pieces through the fields that are replaced below.
    StopSuggestionAnim();
    const Board& board = liveBoard();
    const std::optional<MoveSearch::SupportPos> move = MoveSearch(board).hint();
    isNomove = !move;
    AvaiableObj = {};
    DestroyList = move ? move->_destroyList : SquareSet();
    is_TwoPowerORMAGIC = move && move->twoPowerORMAGIC;
    // `AvaiableMove` still holds the squares of the previous hint here, so read it only when
    // `isNomove` is false.
    if (!move) return false;

    AvaiableMove = {move->m_grid0, move->m_grid1};
    AvaiableObj = {board.JewelGribScript(move->m_grid0), board.JewelGribScript(move->m_grid1)};
    // The piece that completes the match wobbles toward it. A swap of two specials drawn among the small moves
    // keeps its order, whatever it matches as well.
    const bool drawn = DestroyList.size() < Matcher::smallestMatch;
    if (DestroyList.empty() || (drawn && is_TwoPowerORMAGIC)) return true;
    const Jewel* matched = board.jewelAt(DestroyList.first());
    // If the match is of colour 4 and the first piece has colour 2, the pieces trade places in
    // `AvaiableObj`. `AvaiableMove` keeps its order, so the two arrays may then run opposite ways.
    if (!matched || matched->JewelType != AvaiableObj[0]->jewel.JewelType) std::swap(AvaiableObj[0], AvaiableObj[1]);
    return true;
}

bool Supporter::CheckisNoMoreMove() {
    StopSuggestionAnim();
    return isNoMoreMove(liveBoard());
}

bool Supporter::isNoMoreMove(Board& board) {
    return MoveSearch(board).anyMove();
}

void Supporter::RefreshTime(float time) {
    SP_DELAY = time;
}

void Supporter::RefreshShortTime() {
    SP_DELAY_short = patience;
    isCheck = false;
}

void Supporter::PlaySuggestionAnim() {
    const auto& [mover, partner] = AvaiableObj;
    if (!mover || !partner) return;

    // With the mover at (3, 4) and its partner at (4, 4), the mover wobbles right and the rest of
    // the match wobbles left to meet it.
    const Direction toward = directionTo(mover->square(), partner->square());
    mover->SupportAnim(toward);
    if (is_TwoPowerORMAGIC) return partner->SupportAnim(opposite(toward));
    for (GridPos square : DestroyList) {
        const Ref<JewelObj> piece = liveBoard().JewelGribScript(square);
        if (piece && piece != mover && !piece->is(PieceKind::JewelLock)) piece->SupportAnim(opposite(toward));
    }
}

// `DestroyList` holds squares, not pieces, so call this while the hinted pieces still stand on
// them.
void Supporter::StopSuggestionAnim() {
    for (const Ref<JewelObj>& piece : AvaiableObj)
        if (piece) piece->JewelSupportAnimStop();
    for (GridPos square : DestroyList)
        if (const Ref<JewelObj>& piece = liveBoard().JewelGribScript(square)) piece->JewelSupportAnimStop();
}

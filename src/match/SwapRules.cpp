// What a swap does: the half of SwapInput that the bot shares with the player.

#include "core/sound/SoundController.h"
#include "core/timers/Ulti.h"
#include "engine/ui/Button.h"
#include "match/Matcher.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "match/clears/PairClears.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "play/effects/EffectSpawner.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

constexpr float slideSeconds = 0.12f;

/// The matches around two pieces that have just been exchanged. A region that holds both is matched once.
List<MatchingGraphInfo> matchesAround(const Board& board, const JewelObj& first, const JewelObj& second) {
    const auto regionOf = [&](const JewelObj& piece) {
        return Matcher::GetSameTypeJewelPos(board, piece.jewel.JewelType, piece.square(), false);
    };
    const List<GridPos> region = regionOf(first);
    List<MatchingGraphInfo> matches = Matcher::MatchingGraph(board, region, first.square());
    if (!region.contains(second.square()))
        matches.addAll(Matcher::MatchingGraph(board, regionOf(second), second.square()));
    return matches;
}

// Such a swap is legal without a match. The test looks one way only, so `RuleChecker` asks it for
// both orders.
bool clearsColourOf(const Jewel& special, const Jewel& other) {
    return isColourClearer(special.JewelPower) && other.JewelType <= Colour::Six &&
           !isAnyOf(other.Type, PieceKind::Qiqiu, PieceKind::Pinggai, PieceKind::Guanzi);
}

bool areBothSpecial(const Jewel& a, const Jewel& b) {
    return a.JewelPower != Power::None && b.JewelPower != Power::None;
}

// Moves only the picture, to the square that the piece already has, so call it after the exchange
// on the board.
void slideToSquare(const JewelObj& piece) {
    Ulti::MoveTo(piece.object(), Vec2(liveBoard().placeOf(piece.square())), slideSeconds);
}

}  // namespace

// The exchange is made on the board first, because matches are searched around the new squares;
// `refuse` undoes it when the swap turns out not to be legal.
void SwapInput::RuleChecker(Ref<JewelObj> obj1, Ref<JewelObj> obj2) {
    GameController& game = controller();
    const Jewel &a = obj1->jewel, &b = obj2->jewel;
    game.combo = 0;

    Matcher::SwapJewelPosition(liveBoard(), obj1, obj2);
    List<MatchingGraphInfo> matches = matchesAround(liveBoard(), *obj1, *obj2);
    if (matches.empty() && !areBothSpecial(a, b) && !clearsColourOf(a, b) && !clearsColourOf(b, a))
        return refuse(obj1, obj2);

    game.isNeedToGetSupporter = false;
    game.unsettle();
    if (PlayGuideCtrl::_guide && PlayGuideCtrl::_guide->enabled()) PlayGuideCtrl::_guide->GotoNext();
    slideToSquare(*obj1);
    slideToSquare(*obj2);

    // Pairs are two colour clearers, or two specials of which neither is one. A colour clearer
    // with another special goes on to `JewelProcess` instead.
    if (areBothSpecial(a, b) && isColourClearer(a.JewelPower) == isColourClearer(b.JewelPower))
        return startPair(obj1, obj2);

    acceptMove();
    // `matches` is given away here and must not be read afterwards.
    game.resolution().JewelProcess(std::move(matches), obj1, obj2);
    // Checked with the first wave, so that its column cannot fall before the queued squares are cleared.
    for (const Ref<JewelObj>& piece : {obj1, obj2})
        if (isDropTarget(piece->jewel.Type)) game.CheckRuleList.add(piece);
}

// The way back is animated while the pieces still have their exchanged squares; the second
// exchange then restores the board. No step is spent, as `acceptMove` is not reached.
void SwapInput::refuse(Ref<JewelObj> obj1, Ref<JewelObj> obj2) {
    sounds().Error();
    obj1->SetBackAnimation(obj2);
    obj2->SetBackAnimation(obj1);
    Matcher::SwapJewelPosition(liveBoard(), obj1, obj2);
}

void SwapInput::startPair(Ref<JewelObj> obj1, Ref<JewelObj> obj2) {
    GameController& game = controller();
    // Two colour clearers show their step, and spread the lawn, only once they have merged.
    const bool showsNow = !isColourClearer(obj1->jewel.JewelPower);
    // Set before the pair fires, since `dropjewel` must not arm the refill while a combination
    // runs.
    game.Is_Combination = true;
    if (showsNow) {
        acceptMove();
        // After the exchange `obj1` stands where it was moved to and `obj2` where it came from, so
        // the lawn spreads from the square left to the square reached.
        if (liveBoard().cellIs(obj2->square(), CellKind::Caiping)) Lawn::PuCaoPing(obj1->square());
    }
    game.pairs().combine(obj1, obj2);
    // A pair bypasses `JewelProcess`, so its wave is counted here.
    game.resolution().countWave();
    if (showsNow) game.resolution().CheckCombo();
}

// Changes the shown number only: with `GameStep` 12 the display goes to 11 and `GameStep` stays
// 12. The last step also ends the warning.
void SwapInput::acceptMove() {
    GameController& game = controller();
    if (game.GameStep <= 1) game.steps().stopWarning();
    game.GameStepForShow = game.GameStep - 1;
    EffectSpawner::effect->SetStep(game.GameStepForShow);
    if (game.LineMode_btn) game.LineMode_btn->require<Button>()->setEnabled(false);
    Supporter::sp->setEnabled(false);
    sounds().Move();
    // Closes `JewelSelecter` to further swaps while it is set.
    game.isMove = true;
}

// The light is a child of the piece, so it follows the slide, and it is removed after half a
// second.
void SwapInput::MoveJewelLight(Ref<JewelObj> jewel) {
    const Ref<Object> light = instantiate(loadTemplate(EffectSpawner::path + "ChangeLight"), jewel->object());
    light->setLocalPosition(Vec3(0, 0.058f, -1));
    light->setLocalScale(Vec3(1.1f, 1.1f, 1));
    destroy(light, 0.5f);
}

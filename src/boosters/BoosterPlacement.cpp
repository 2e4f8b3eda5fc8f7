/*
 * Turns the play controller's waiting flags into extra steps and special pieces. `PopUse` does so
 * at the start of a try, and `placeWaiting` tries again later; both send each booster through
 * `apply`. That checks for room, clears the flag, charges the inventory and schedules the
 * placement, while a booster refused for lack of room keeps its flag for the next attempt. Between
 * the charge and the choice of a piece, `due_` reserves the room, so that boosters applied
 * together do not count the same pieces twice.
 */
#include "boosters/BoosterPlacement.h"

#include <utility>

#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PowerVisuals.h"
#include "boosters/BoosterUse.h"
#include "core/DataLoader.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "match/Supporter.h"
#include "match/clears/Strikes.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(BoosterPlacement) {}

struct BoosterPlacement::Booster {
    // A reference to the controller's static flag, so that `apply` can clear it through a const
    // entry.
    bool& waiting;
    // A member pointer, because the flag belongs to the controller instance, which is looked up at
    // the time of use.
    bool GameController::* inUse;
    List<Special> places;
    /// What it costs, and its name in the analytics. A bonus costs nothing.
    std::optional<BoosterKind> kind = {};
    const char* name = "";
};

namespace {

using Special = BoosterPlacement::Special;
using Booster = BoosterPlacement::Booster;
using Game = GameController;

const Booster magic{Game::is_PopMagic, &Game::is_magicuse, {Special::Magic}, BoosterKind::Magic, "五消魔法"};
const Booster six{Game::is_PopSix, &Game::is_sixuse, {Special::Six}, BoosterKind::Six, "六消魔法"};
const Booster multiBomb{
    Game::is_PopBoomAndHV, &Game::is_boomlineuse, {Special::Bomb, Special::AnyLine}, BoosterKind::BoomHv, "多重炸弹"};
const Booster bonuses[] = {
    {Game::Is_Adboom, &Game::is_Adboomuse, {Special::Bomb}},
    {Game::Is_Adsmallboom, &Game::is_Adsmallboomuse, {Special::SmallBomb}},
    {Game::Is_Adrow, &Game::is_Adrowuse, {Special::Row}},
    {Game::Is_Adcollumn, &Game::is_Adcollumnuse, {Special::Column}},
};

constexpr int fewestPlainPieces = 12, extraSteps = 3;
constexpr float waitForExtraSteps = 0.5f, arrivalSeconds = 0.4f, inUseSeconds = 0.8f;

/// Nothing is spent on a booster whose timed copy has expired since it was chosen.
bool spend(BoosterKind kind, const char* name) {
    if (boosterStock::total(DataLoader::player, kind) < 1) return false;
    boosterStock::spend(DataLoader::player, kind);
    BoosterUse::countForTasks();
    BoosterUse::report(name);
    return true;
}

Pieces plainPieces() {
    Pieces pieces = liveBoard().pieces();
    pieces.removeIf([](const Ref<JewelObj>& piece) { return !piece->is(PieceKind::Jewel) || !piece->jewel.isPlain(); });
    return pieces;
}

Pieces candidates() {
    Pieces pieces = plainPieces();
    // A plain piece on a cell with an effect still counts for `CheckMapJewel`, but it cannot be
    // chosen.
    pieces.removeIf([](const Ref<JewelObj>& piece) {
        const Cell* cell = liveBoard().cellAt(piece->square());
        return !cell || cell->CellEffect != CellEffects::None;
    });
    return pieces;
}

Power drawPower(Special type) {
    // clang-format off
    switch (type) {
        case Special::Bomb: return Power::BOOM;
        // The upper bound is exclusive, as the index drawn in `AddPowerByPopAnim` relies on, so
        // this gives 0 or 1: even odds for row and column.
        case Special::AnyLine: return rng::range(0, 2) == 0 ? Power::ROW_LIGHTING : Power::COLLUMN_LIGHTING;
        case Special::Magic: return Power::MAGIC;
        case Special::Six: return Power::SIX;
        case Special::SmallBomb: return Power::S_BOOM;
        case Special::Column: return Power::COLLUMN_LIGHTING;
        case Special::Row: return Power::ROW_LIGHTING;
    }
    // clang-format on
    return Power::None;
}

void replaceByClearer(JewelObj& piece, int colour) {
    const GridPos square = piece.square();
    const Jewel state{
        .Type = PieceKind::Jewel, .JewelType = colour, .JewelPosition = square, .JewelPower = piece.jewel.JewelPower};
    // The new piece takes over the square before the old object is destroyed, so the board does
    // not keep pointing at a destroyed piece.
    liveBoard().put(PieceBuilder::instantiateFromState(state, 0), square);
    destroy(piece.object());
}

void beginPlay() {
    controller().GameState = PlayState::PLAYING;
    PlayGuideCtrl::_guide->beginPlay();
}

}  // namespace

void BoosterPlacement::PopUse() {
    int steps = 0;
    // The flag is cleared even when `spend` refuses, so an expired booster is dropped and not
    // retried. Bought and granted steps add up: both together give 6 in a single call.
    if (std::exchange(Game::is_Addstep, false) && spend(BoosterKind::AddStep, "加3步")) steps += extraSteps;
    if (std::exchange(Game::Is_Adaddstep, false)) steps += extraSteps;
    BoosterUse::AddStep(steps);

    const float delay = steps > 0 ? waitForExtraSteps : 0;
    for (const Booster* chosen : {&magic, &six, &multiBomb}) apply(*chosen, delay);
    for (const Booster& bonus : bonuses) apply(bonus, delay);
    TimeMgr::Wait(delay, beginPlay);
}

void BoosterPlacement::placeWaiting(float fTime) {
    // Closing the move may yet set belts and obstacles going.
    if (controller().isMove || controller().isProp) return;
    // The order decides who gets scarce room. With two candidates left and nothing due, the
    // multiple bomb takes both, and the magic piece then needs 2 + 1 and keeps waiting.
    for (const Booster* chosen : {&multiBomb, &magic, &six}) apply(*chosen, fTime);
    for (const Booster& bonus : bonuses) apply(bonus, fTime);
}

bool BoosterPlacement::CheckMapJewel() {
    return plainPieces().size() >= fewestPlainPieces;
}

void BoosterPlacement::apply(const Booster& booster, float fTime) {
    if (!booster.waiting || BoosterUse::guidedMovesRemain() || !CheckMapJewel()) return;
    // With 3 candidates and 2 already due, a booster of one piece needs 3 and passes; the multiple
    // bomb needs 4 and waits.
    if (candidates().size() < due_ + booster.places.size()) return;
    // Cleared before the charge, so that a later `placeWaiting` cannot apply the same booster
    // twice.
    booster.waiting = false;
    if (booster.kind && !spend(*booster.kind, booster.name)) return;

    controller().*booster.inUse = true;
    due_ += booster.places.size();
    // The callbacks hold a reference to the entry, which must therefore outlive the wait, as the
    // constants above do.
    TimeMgr::Wait(fTime, [this, &booster] {
        due_ -= booster.places.size();
        for (const Special type : booster.places) AddPowerByPop(type);
    });
    TimeMgr::Wait(fTime + inUseSeconds, [&booster] { controller().*booster.inUse = false; });
}

void BoosterPlacement::AddPowerByPop(Special type) {
    start(AddPowerByPopAnim(type));
}

Routine BoosterPlacement::AddPowerByPopAnim(Special type) {
    const Pieces choice = candidates();
    // The board may have changed during the wait, so the candidates are collected again and may
    // have run out.
    if (choice.empty()) co_return;
    const Ref<JewelObj> piece = choice[rng::range(0, choice.size())];
    const Power power = drawPower(type);

    // The record changes at once, so that no other placement picks this piece; the look follows the effect.
    Jewel& jewel = piece->jewel;
    jewel.JewelPower = power;
    if (power == Power::BOOM) jewel.JewelLife = 2;
    const int colour = power == Power::MAGIC ? Colour::Magic : power == Power::SIX ? Colour::Six : jewel.JewelType;
    Supporter::sp->StopSuggestionAnim();
    Supporter::sp->RefreshTime();
    EffectSpawner::effect->specials().PopUseAnim(colour, piece->square(), power);

    co_await waitSeconds(arrivalSeconds);
    // The piece may have been cleared while the effect was flying. `jewel` refers into the piece,
    // so the board test has to come first.
    if (!Strikes::isOnBoard(piece) || jewel.is_DestroyAnim) co_return;
    if (isColourClearer(power))
        replaceByClearer(*piece, colour);
    else
        PowerVisuals::dress(piece);
}

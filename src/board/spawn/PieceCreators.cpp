/*
 * Puts new pieces on the live board during play. Each creator fills in a record, lets
 * `PieceBuilder` make the piece and enters it in the grid before it is seen to arrive, so flights
 * and delays only move or reveal pictures. The old piece is marked as leaving and destroyed, in
 * some cases later. The slower creators hold the controller and release it from a timer or
 * routine, and each hold must meet exactly one release.
 */
#include "board/spawn/PieceCreators.h"

#include "board/BoardTemplates.h"
#include "board/MultiCell.h"
#include "board/spawn/ColourDraw.h"
#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PieceCodes.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/TargetObj.h"
#include "play/effects/EffectSpawner.h"

namespace {

constexpr float foamSeconds = 0.35f;
constexpr float castSeconds = 1.28f, darkFlightSeconds = 0.25f, darkSettleSeconds = 0.5f, darkenedLastsSeconds = 1.5f;
constexpr float throwSeconds = 0.3f, throwHoldSeconds = 0.35f;
constexpr int thrownPieces = 4, triesPerThrow = 99;

/// What stood on the square is left to the caller.
Ref<JewelObj> enter(Jewel state, GridPos pos, int txtId = 0) {
    state.JewelPosition = pos;
    const Ref<JewelObj> piece = PieceBuilder::instantiateFromState(state, txtId);
    liveBoard().put(piece, pos);
    return piece;
}

// This leaves the grid alone: replacing the entry is up to `enter`. A null piece is allowed, so
// callers can pass on whatever the lookup of an empty square gives.
void dismiss(Ref<JewelObj> piece, float delay = 0) {
    if (!piece) return;
    piece->isLeaving = true;
    destroy(piece->object(), delay);
}

Ref<JewelObj> replace(GridPos pos, const Jewel& state, int txtId = 0) {
    dismiss(liveBoard().JewelGribScript(pos));
    return enter(state, pos, txtId);
}

void fly(Ref<JewelObj> piece, Vec2 from, float seconds) {
    piece->object().setLocalPosition(from);
    tween::moveTo(piece->object(), Vec3(piece->square(), 0), seconds, {.ease = Ease::Linear, .local = true});
}

void raiseOpenFoamGoals() {
    List<Goal>& goals = controller().Target;
    for (int i = 0; i < goals.size(); ++i) {
        if (goals[i].kind != codeOf(PieceKind::Foam) || goals[i].count < 1) continue;
        ++goals[i].count;
        if (TargetObj::target) TargetObj::target->countText(i)->text = std::to_string(goals[i].count);
    }
}

// Draws up to four different squares, each with a plain piece on it or empty and able to hold one.
// A throw that finds none in 99 tries is dropped, so a crowded board gives fewer targets or none,
// and the loop still ends.
List<GridPos> chooseThrowTargets(const Board& board) {
    List<GridPos> targets;
    for (int thrown = 0; thrown < thrownPieces; ++thrown) {
        for (int tries = 0; tries < triesPerThrow; ++tries) {
            const GridPos pos{rng::range(0, boardSize), rng::range(0, boardSize)};
            const Jewel* jewel = board.jewelAt(pos);
            if (targets.contains(pos) || !(jewel ? jewel->isPlain() : board.canHoldPiece(pos))) continue;
            targets.add(pos);
            break;
        }
    }
    return targets;
}

}  // namespace

COMPONENT(PieceCreators) {}

Ref<JewelObj> PieceCreators::SpawnJewelPower(int type, Power power, GridPos pos) {
    const Ref<JewelObj> old = liveBoard().JewelGribScript(pos);
    const int lives = power == Power::BOOM ? 2 : 1;
    const Ref<JewelObj> piece = enter(
        {.Type = PieceKind::Jewel, .JewelType = type, .JewelLife = lives, .JewelPower = power, .is_NewInit = true},
        pos);
    piece->setTouchable(false);
    if (old) {
        old->isLeaving = true;
        old->hechengDestroy(99, false, 0);
    }
    controller().Is_NewInit.add(piece);
    return piece;
}

Ref<JewelObj> PieceCreators::FollowInstantiate(GridPos pos, PieceKind type) {
    return replace(pos, {.Type = type, .JewelType = Colour::None});
}

Ref<JewelObj> PieceCreators::QiqiuInstantiate(GridPos pos) {
    // The colour is drawn before `replace` runs, thus while the old piece is still in the grid.
    return replace(pos, {.Type = PieceKind::Qiqiu, .JewelType = ColourDraw::ordinaryColour(liveBoard(), pos)});
}

Ref<JewelObj> PieceCreators::MouseInstantiate(GridPos pos) {
    return replace(pos, PieceCodes::recordOf(PieceCode::Mouse), PieceCode::Mouse);
}

Ref<JewelObj> PieceCreators::FoamInstantiate(Ref<JewelObj> jewel) {
    controller().hold();
    // The square changes hands in the grid at once and on screen later: the foam is entered
    // inactive, and the old piece's object lasts the same 0.35 s as the effect.
    dismiss(jewel, foamSeconds);
    const Ref<JewelObj> foam = enter(PieceCodes::recordOf(PieceCode::Foam), jewel->square(), PieceCode::Foam);
    foam->object().setActive(false);
    TimeMgr::Wait(foamSeconds, [foam] {
        if (foam) foam->object().setActive(true);
        controller().release();
        raiseOpenFoamGoals();
    });
    EffectSpawner::effect->spawn("FoamNewpre", Vec3(foam->square(), 0), foamSeconds);
    return foam;
}

void PieceCreators::DarkInstantiate(GridPos pos, Ref<JewelObj> monster) {
    controller().is_Monster = true;
    start(DarkInstantiateAnim(pos, monster));
}

Routine PieceCreators::DarkInstantiateAnim(GridPos pos, Ref<JewelObj> monster) {
    controller().hold();
    const Ref<JewelObj> darkened = liveBoard().JewelGribScript(pos);
    // As iron it neither falls nor matches while it waits.
    if (darkened) darkened->jewel.Type = PieceKind::Iron;
    // The 1.5 s outlast the 1.28 s cast, so the old piece stays until 0.22 s into the 0.25 s
    // flight of the darkness.
    dismiss(darkened, darkenedLastsSeconds);

    const Ref<Object> resting = monster->find("Blue_Owl2(Clone)");
    destroy(instantiateOnBoard("Blue_Owl1", monster->object()), castSeconds);
    if (resting) resting->setActive(false);
    co_await waitSeconds(castSeconds);

    if (resting) resting->setActive(true);
    // Another piece may have taken the square during the cast and has to go. If `darkened` is
    // still there, it is already leaving, and a second `dismiss` without a delay would cut its
    // time short.
    if (liveBoard().JewelGribScript(pos) != darkened) dismiss(liveBoard().JewelGribScript(pos));
    const Ref<JewelObj> dark = enter({.Type = PieceKind::Bubble, .JewelType = Colour::None}, pos);
    fly(dark, monster->square(), darkFlightSeconds);
    co_await waitSeconds(darkSettleSeconds);

    controller().release();
}

void PieceCreators::JewelInstantiateByShaoping(Ref<ShaopingObj> shaoping) {
    shaoping->State = 0;
    const List<GridPos> targets = chooseThrowTargets(liveBoard());
    if (targets.empty()) return;

    // Taken only after the early return, so that the hold has its release. The 0.35 s until then
    // cover the 0.3 s flight.
    controller().hold();
    for (GridPos pos : targets)
        fly(replace(pos, PieceCodes::recordOf(PieceCode::Eighth), PieceCode::Eighth), shaoping->middle(), throwSeconds);
    TimeMgr::Wait(throwHoldSeconds, [] { controller().release(); });
}

/*
 * Peels honey and opens honey and locks, turning a cover into what it holds. The contents live in
 * the cover's own `Jewel`: `Type` names the cover, while `JewelType`, `JewelPower` and
 * `JewelShowLife` describe the piece inside. `peelHoney` shows that piece when two lives are left,
 * and `open` later makes it real through `release`. Most contents reuse the same object, but a
 * colour clearer is built anew, so the cover must not be used after `release`.
 */
#include "pieces/damage/Covers.h"

#include "board/spawn/ColourDraw.h"
#include "board/spawn/MaterialsPool.h"
#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PowerVisuals.h"
#include "core/sound/SoundController.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/Shapes.h"
#include "pieces/damage/Damage.h"
#include "pieces/damage/GoalCounting.h"
#include "play/GameController.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"

namespace {

using Variant = MaterialsPool::Variant;

const Material& lookOf(const Jewel& jewel) {
    return pieceMaterials().jewel(jewel.JewelType, isBomb(jewel.JewelPower) ? Variant::Bomb : Variant::Plain);
}

/// One that completes no line and no square, if the draws find one.
int quietColour(const JewelObj& cover) {
    // Bounds the search on a board where every colour would complete something. After the last
    // draw its colour is returned even if it makes a match.
    constexpr int maxDraws = 1000;
    const GridPos at = cover.square();
    int colour = 0;
    for (int draw = 0; draw < maxDraws; ++draw) {
        colour = ColourDraw::ordinaryColour(liveBoard(), at);
        if (Shapes::GetRow(cover, at, colour, {}, false).empty() &&
            Shapes::GetCollumn(cover, at, colour, {}, false).empty() &&
            Shapes::GetFourfold(cover, at, colour, {}, false).empty())
            break;
    }
    return colour;
}

void showThrough(Ref<JewelObj> cover) {
    Jewel& jewel = cover->jewel;
    if (isColourClearer(jewel.JewelPower)) return;
    // For an obstacle, `JewelType` holds the code of a kind instead of a colour. The stage counts
    // from 1, so stage 3 uses look 2.
    if (jewel.JewelType == codeOf(PieceKind::JamBottle))
        return cover->setInnerLook(pieceMaterials().JamBottle[jewel.JewelShowLife - 1]);

    // Must come before `lookOf`, which reads the colour. The draw is stored, so the piece that is
    // released later keeps the colour shown now.
    if (jewel.JewelPower == Power::None) jewel.JewelType = quietColour(*cover);
    cover->setInnerLook(lookOf(jewel));
    if (jewel.JewelPower == Power::BOOM) PowerVisuals::InstantiateBoomEffect(cover);
    if (jewel.JewelPower == Power::S_BOOM) PowerVisuals::InstantiateSmallBoomEffect(cover);
    if (isLine(jewel.JewelPower)) PowerVisuals::InstantiateHVEffect(cover);
}

/// These two have templates of their own, so a new piece takes the cover's place.
void releaseColourClearer(Ref<JewelObj> cover) {
    const Power power = cover->jewel.JewelPower;
    // Copied first, so that nothing is read from the cover after `takeAway` has destroyed its
    // object.
    const Jewel state{
        .Type = PieceKind::Jewel, .JewelType = codeOf(power), .JewelPosition = cover->square(), .JewelPower = power};
    Damage::takeAway(cover);
    const int code = power == Power::MAGIC ? PieceCode::Magic : PieceCode::Six;
    liveBoard().put(PieceBuilder::instantiateFromState(state, code), state.JewelPosition);
}

void releaseObstacle(JewelObj& piece) {
    Jewel& jewel = piece.jewel;
    const MaterialsPool& looks = pieceMaterials();
    // Both fields are emptied as they are read, so the obstacle does not keep the cover's stage or
    // kind code as its own; the cases below put the stage back where it is needed.
    const int stage = std::exchange(jewel.JewelShowLife, 0);
    jewel.Type = static_cast<PieceKind>(std::exchange(jewel.JewelType, Colour::None));
    switch (jewel.Type) {
    case PieceKind::Yaoshi:
        return piece.setLook(looks.Yaosi);
    case PieceKind::Pot:
        return piece.setLook(looks.Guo);
    case PieceKind::Guanzi:
        return piece.setLook(looks.Guanzi.first());
    case PieceKind::Soda:
        jewel.JewelLife = stage;
        return piece.setLook(looks.Soda[stage - 1]);
    case PieceKind::JamBottle:
        jewel.JewelLife = stage;
        return piece.setLook(looks.JamBottle[stage - 1]);
    case PieceKind::Pinggai:
        // The stage of this kind is the number of moves it grants, which `grantSteps` reads from
        // `JewelType`.
        jewel.JewelType = stage;
        return piece.setLook(looks.PinggaiMaterial[stage - 1]);
    default:
        fail("a cover cannot hold a piece of kind {}", codeOf(jewel.Type));
    }
}

void release(Ref<JewelObj> piece) {
    Jewel& jewel = piece->jewel;
    if (isColourClearer(jewel.JewelPower)) return releaseColourClearer(piece);

    // This draw is not tested for matches as `quietColour` is, so the new piece may complete one;
    // `open` has queued the check.
    if (jewel.JewelType == Colour::None) jewel.JewelType = ColourDraw::ordinaryColour(liveBoard(), piece->square());
    // A bomb blasts twice, once with one life left and once with none.
    if (jewel.JewelPower == Power::BOOM) jewel.JewelLife = 2;
    if (Colour::canMatch(jewel.JewelType))
        piece->setLook(lookOf(jewel));
    else
        releaseObstacle(*piece);
    piece->play("bounce");
}

}  // namespace

void Covers::peelHoney(Ref<JewelObj> cover, bool withSound) {
    const int life = cover->jewel.JewelLife;
    EffectSpawner::effect->breaks().HonnyCash(Damage::placeOf(cover), life);
    if (withSound) sounds().Icebreak();
    // `life` is what remains after the hit and must be at least 2: three lives use look 1, two use
    // look 0.
    cover->setLook(pieceMaterials().HoneyMaterial[life - 2]);
    if (life == 2) showThrough(cover);
}

void Covers::open(Ref<JewelObj> cover) {
    // Goals are counted while `Type` still names the cover; once it becomes `Jewel` below, the
    // held piece's colour would be counted instead.
    if (controller().GameType == GameMode::Clear) GoalCounting::TargetCheck(cover, {}, cover->WaitTime);
    cover->queueMatchCheck();

    BreakEffects& breaks = EffectSpawner::effect->breaks();
    if (cover->is(PieceKind::JewelIce)) {
        sounds().Icebreak();
        breaks.HonnyCash(Damage::placeOf(cover), 1);
    } else {
        sounds().DestoryMesh();
        breaks.JewellockBreaked(cover->square());
    }

    cover->jewel.Type = PieceKind::Jewel;
    cover->setTouchable(true);
    cover->render->object().setLocalPosition(Vec2(0));
    cover->hideInnerLook();
    // Comes last, since it may destroy the cover and put a new piece on the square.
    release(cover);
}

// What one hit does to each kind of piece.

#include "board/cells/CellObj.h"
#include "board/spawn/MaterialsPool.h"
#include "boosters/ContinueOffer.h"
#include "core/sound/SoundController.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Supporter.h"
#include "match/clears/BombClears.h"
#include "match/clears/LineClears.h"
#include "match/clears/LinearElimination.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/damage/Covers.h"
#include "pieces/damage/Damage.h"
#include "pieces/damage/GoalCounting.h"
#include "pieces/damage/Neighbours.h"
#include "pieces/obstacles/AToBObj.h"
#include "pieces/obstacles/Baskets.h"
#include "pieces/obstacles/ChainBoxes.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "pieces/obstacles/MagicBoxObj.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "play/Timer.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"
#include "social/museum/MuseumMissions.h"

namespace {

using Damage::placeOf;

EffectSpawner& effects() {
    return *EffectSpawner::effect;
}

void fireLine(JewelObj& piece, bool isRow) {
    const GridPos at = piece.square();
    LineClears& lines = controller().lines();
    sounds().Fire();
    // The clear runs first, because the effect needs the list of pieces it struck.
    const Pieces struck = isRow ? lines.PDestroyRow(at.x, at.y, 1, false, false, false, 0, piece.is_drop)
                                : lines.PDestroyCollumn(at.x, at.y, 1, false, false, false, 0, piece.is_drop);
    effects().lineDriver().Line(at.x, at.y, isRow, struck, piece.jewel.JewelType);
}

/// Colour and six pieces are fired by their own clears.
void PowerProcess(Ref<JewelObj> piece) {
    const Power power = piece->jewel.JewelPower;
    if (isColourClearer(power)) return;

    // Keeps the bomb out of new lines, since `joins` refuses a piece with this flag.
    if (power == Power::BOOM) piece->jewel.is_DestroyAnim = true;
    // The hit's life is already taken, so a bomb goes from 2 to 1 for its first blast and to 0 for
    // its second. Gold is paid at the second, hence once for both.
    const bool isFirstBlast = power == Power::BOOM && piece->jewel.JewelLife == 1;
    if (!piece->is_magic && !isFirstBlast) controller().afterMove().AddGold(GetGoldType(power), piece);

    if (isLine(power))
        fireLine(*piece, power == Power::ROW_LIGHTING);
    else
        controller().bombs().PBoom(piece->square().x, piece->square().y, piece->is_drop, piece->jewel.JewelType);
    effects().shakeBoard("JewelDoudong");
}

// Fires a special, or passes the hit to the object that counts its own hits. It changes `hit`, so
// that `breakJewel` knows the piece fired by itself.
void takeHit(Ref<JewelObj> piece, Hit& hit) {
    if (isJewel(piece->jewel.Type) && piece->jewel.JewelPower != Power::None) {
        PowerProcess(piece);
        // `hechengDestroy` and `ReGroup` do not set this flag, so a second blast through them
        // finds it true.
        piece->is_drop = true;
        hit.is_PowerSelf = true;
    } else if (piece->is(PieceKind::Basket)) {
        Baskets::BasketBrokenAround(piece, piece->WaitTime);
    } else if (piece && piece->is(PieceKind::MagicBox)) {
        piece->object().require<MagicBoxObj>()->NeedToShow();
    } else if (piece && piece->is(PieceKind::A_To_B_Satrt)) {
        piece->object().require<AToBObj>()->charge(AToBObj::directHit);
    }
}

/// The look of a bomb between its two blasts.
void showArmed(JewelObj& bomb) {
    const Vec3 inFront(0, 0, -1);
    const std::string glow = "jewelBoomType" + toText(bomb.jewel.JewelType);
    effects().spawn(glow, inFront, 0, bomb.object())->setLocalScale(Vec3(1.4f, 1.4f, 1));
    // The bomb's own picture is hidden, so the glow stands in for it.
    bomb.render->object().setActive(false);
    effects().spawn("Fx_exphold", inFront, 0, bomb.object());
}

void peelLayer(Ref<JewelObj> piece, const Hit& hit) {
    // Lives left after the hit, at least 1 here, because `JewelDestroy` sends a piece with none to
    // `finalBreak`. Looks count from 0, so two lives use look 1.
    const int life = piece->jewel.JewelLife;
    const MaterialsPool& looks = pieceMaterials();
    BreakEffects& breaks = effects().breaks();
    switch (piece->jewel.Type) {
    case PieceKind::Ice:
        breaks.PizzaBreaked(piece, life);
        piece->setLook(looks.IceMaterial[life - 1]);
        break;
    case PieceKind::ChainBox:
    case PieceKind::ChainBox_B:
        ChainBoxes::showLife(piece);
        break;
    case PieceKind::Honey_egg:
        // A hit of 0, as `react` sends it, makes no sound.
        if (hit.n > 0) sounds().Icebreak();
        breaks.HonnyCash(placeOf(piece), 1);
        piece->setLook(looks.HoneyEggMaterial[life - 1]);
        break;
    case PieceKind::MoveIce:
    case PieceKind::Soda:
        breaks.SodaBreaked(piece->square(), life);
        piece->setLook(looks.Soda[life - 1]);
        break;
    case PieceKind::JamBottle:
        breaks.JamBottleBreaked(piece->square(), life);
        piece->setLook(looks.JamBottle[life - 1]);
        break;
    case PieceKind::JewelIce:
        // With one life left there is no layer to draw; `JewelDestroy` opens the cover next.
        if (life >= 2) Covers::peelHoney(piece, hit.n > 0);
        break;
    default:
        return;
    }
    // A cover on its last life skips this animation, because `release` plays "bounce" when the
    // cover is opened.
    if (life >= 2 || !isCover(piece->jewel.Type)) piece->play("Struck");
}

void grantSteps(JewelObj& cap) {
    GameController& game = controller();
    // For this kind `JewelType` is a number of moves, not a colour.
    const int steps = cap.jewel.JewelType;
    // Once the level is won no moves are added, though the effects below still play. Both counters
    // rise together, so the shown number keeps its distance from the real one.
    if (game.GameState != PlayState::WIN) {
        game.steps().stopWarning();
        game.GameStep += steps;
        game.GameStepForShow += steps;
    }
    if (cap.alive()) Timer::timer->continueOffer().InsAddStepEffect(cap.object(), steps);
    effects().breaks().PinggaiCrash(cap.square(), steps);
}

void breakJewel(Ref<JewelObj> piece, const Hit& hit) {
    const int colour = piece->jewel.JewelType;
    // `JewelDestroy` has already reset `JewelPower`, so these two are told by their colour code.
    if (isAnyOf(colour, Colour::Magic, Colour::Six)) {
        if (piece) effects().spawn("Magic_End", piece->object().localPosition(), 1.5f)->setLocalScale(1.3f);
    } else if (hit.is_Anim && piece->is(PieceKind::SoapBubble)) {
        effects().breaks().BubbleSoapCash(placeOf(piece), colour);
    } else if (hit.is_Anim) {
        effects().breaks().JewelCash(placeOf(piece), colour);
    }
    effects().ContinueCombo();
    if (piece) piece->stopAllRoutines();

    // A plain piece struck by a special's effect leaves its neighbours alone. One broken by a
    // match, or a special that fired itself, strikes them; a spent bomb reaches just the chain
    // boxes, as its blast was played in `takeHit`.
    if (hit.is_PowerSelf || !hit.is_power) {
        if (hit.is_Boom)
            Neighbours::CheckAroundChainbox(*piece);
        else
            Neighbours::CheckAround(*piece);
    }
    // Foam is checked after every broken jewel, whatever struck it.
    Neighbours::CheckedAroundFoam(*piece);
}

void breakByKind(Ref<JewelObj> piece, const Hit& hit) {
    BreakEffects& breaks = effects().breaks();
    const Vec2 square = piece->square();
    switch (piece->jewel.Type) {
    case PieceKind::Jewel:
    case PieceKind::SoapBubble:
        return breakJewel(piece, hit);
    case PieceKind::Pinggai:
        return grantSteps(*piece);
    case PieceKind::Foam:
        controller().is_D_Foam = true;
        if (hit.n > 0) sounds().Paomo();
        return breaks.FoamBreaked(square);
    case PieceKind::Honey_egg:
        if (hit.n > 0) sounds().JewelCrash();
        return breaks.HonnyCash(placeOf(piece), 1);
    case PieceKind::Ice:
        return breaks.PizzaBreaked(piece, piece->jewel.JewelLife);
    case PieceKind::ChainBox:
        return ChainBoxes::showLife(piece);
    case PieceKind::ChainBox_B:
        ChainBoxes::showLife(piece);
        return ChainBoxes::ChainBox_BBrokenAround(*piece);
    case PieceKind::Bubble:
        controller().is_D_dark = true;
        return breaks.DarkCrash(square);
    case PieceKind::Soda:
        // Zero tells the effect that no layer is left, where `peelLayer` passes the lives that
        // remain.
        return breaks.SodaBreaked(square, 0);
    case PieceKind::JamBottle:
        return breaks.JamBottleBreaked(square, 0);
    case PieceKind::Pot:
        return breaks.PotBreaked(square);
    case PieceKind::Qiqiu:
        breaks.QiqiuBreaked(square);
        // Unlike a jewel, this kind strikes its neighbours whether or not a special's effect broke
        // it.
        return Neighbours::CheckAround(*piece);
    case PieceKind::Yaoshi:
        return FangxiangObj::CheckFangxiangLock(breaks.YaoshiCollect(square));
    case PieceKind::Guanzi:
        return breaks.GuanziBreak(square);
    default:
        return;
    }
}

void peelCell(GridPos square) {
    const Ref<CellObj>& cell = liveBoard().GribCellObj.orEmpty(square);
    // A square without a cell object has nothing to redraw.
    if (!cell) return;
    if (cell->cell.Type == CellKind::SoapWater)
        cell->SetSprite();
    else if (cell->cell.Type == CellKind::Jam)
        cell->SetJamSprite();
}

/// A piece that is struck again after it broke counts nothing, but peels its cell once more.
void finalBreak(Ref<JewelObj> piece, const Hit& hit) {
    if (!piece->jewel.is_destroy) {
        // Set before anything is counted or broken, so a delayed second hit skips this block and
        // counts no goal twice.
        piece->jewel.is_destroy = true;
        if (controller().GameType == GameMode::Clear) GoalCounting::TargetCheck(piece, {}, piece->WaitTime);
        if (piece->is(PieceKind::Jewel) && Colour::canMatch(piece->jewel.JewelType))
            MuseumMissions::count(MissionDeed::PieceCleared, piece->jewel.JewelType);
        breakByKind(piece, hit);
    }
    if (isJewel(piece->jewel.Type)) peelCell(piece->square());
    Supporter::sp->RefreshShortTime();
    // Comes last: the steps above still need the piece's square, kind and object.
    Damage::takeAway(piece);
}

}  // namespace

void Damage::JewelDestroy(Ref<JewelObj> piece, Hit hit) {
    // Must run before the power is cleared below, or a special would break without firing.
    takeHit(piece, hit);

    Jewel& jewel = piece->jewel;
    if (jewel.JewelLife < 1) {
        // Noted before the next line wipes the power, since `breakJewel` needs to know that a bomb
        // was spent.
        hit.is_Boom = jewel.JewelPower == Power::BOOM;
        jewel.JewelPower = Power::None;
        finalBreak(piece, hit);
    } else if (piece) {
        if (piece->is(PieceKind::Jewel) && jewel.JewelPower == Power::BOOM) showArmed(*piece);
        peelLayer(piece, hit);
        // Honey with three lives is peeled at 2, where its piece shows through, and opened at 1.
        // `open` may destroy the cover, so `jewel` is not read after it.
        if (isCover(jewel.Type) && jewel.JewelLife == 1) Covers::open(piece);
    }
    GoalCounting::checkAllClear();
}

/*
 * Passes the clearing of one piece on to the pieces at its four sides. Three entry points share
 * one walk, which hands each neighbour to a visitor and then runs the win test; they differ in
 * which kinds may react. A reaction takes lives directly, goes through Destroy, or is left to the
 * obstacle's own handler.
 */
#include "pieces/damage/Neighbours.h"

#include "board/Board.h"
#include "board/cells/CellObj.h"
#include "core/sound/SoundController.h"
#include "pieces/damage/Damage.h"
#include "pieces/damage/GoalCounting.h"
#include "pieces/obstacles/AToBObj.h"
#include "pieces/obstacles/Baskets.h"
#include "pieces/obstacles/ChainBoxes.h"
#include "pieces/obstacles/Flasks.h"

namespace {

template <class Visit>
void visitSides(const JewelObj& cleared, Visit visit) {
    // Each neighbour is looked up when its turn comes, so one that an earlier visit took off the
    // board is not visited.
    for (Direction side : sides) {
        if (const Ref<JewelObj> neighbour = liveBoard().JewelGribScript.orEmpty(cleared.square() + stepOf(side)))
            visit(neighbour);
    }
    GoalCounting::checkAllClear();
}

void strike(JewelObj& obstacle, bool is_power) {
    if (!obstacle.jewel.is_destroy && obstacle.jewel.JewelLife > 0) obstacle.Destroy(1, is_power, 0, true, false);
}

// Lives may drop below zero: a mouse with 1 life left ends at -1. The reaction comes second
// because it must see the reduced count.
void wear(JewelObj& obstacle, int lives) {
    obstacle.jewel.JewelLife -= lives;
    Damage::react(obstacle);
}

void reactTo(const JewelObj& cleared, Ref<JewelObj> obj) {
    using enum PieceKind;
    switch (obj->jewel.Type) {
    case Soda:
    case MoveIce:
    case JamBottle:
        sounds().Icebreak();
        return wear(*obj, 1);
    case Bubble:
        sounds().DarknessClean();
        return wear(*obj, 1);
    case Mouse:
        obj->play("Struck");
        return wear(*obj, 2);
    case Ice:
    case Honey_egg:
    case JewelIce:
        return strike(*obj, false);
    case Pinggai:
    case MagicBox:
    case Guanzi:
        return strike(*obj, true);
    case ChainBox:
        // The box is worn by itself only when no group was queued for the cleared colour.
        if (!ChainBoxes::queueGroupOfColour(*obj, cleared.jewel.JewelType)) wear(*obj, 1);
        return;
    case ChainBox_B:
        return wear(*obj, 1);
    case Shaoping:
        return Flasks::ShaopingBrokenAround(*obj);
    case Basket:
        return Baskets::BasketBrokenAround(obj, cleared.WaitTime);
    case A_To_B_Satrt:
        return obj->object().require<AToBObj>()->A_To_BCaahAround();
    // Foam ends here, so running both this walk and the foam walk for one clear strikes it once.
    default:
        return;
    }
}

}  // namespace

void Neighbours::CheckAround(const JewelObj& cleared) {
    visitSides(cleared, [&](const Ref<JewelObj>& obj) { reactTo(cleared, obj); });
}

void Neighbours::CheckAroundChainbox(const JewelObj& bomb) {
    visitSides(bomb, [&](const Ref<JewelObj>& obj) {
        // Unlike after a match, a box whose group is not queued loses nothing.
        if (obj->is(PieceKind::ChainBox)) ChainBoxes::queueGroupOfColour(*obj, bomb.jewel.JewelType);
    });
}

void Neighbours::CheckedAroundFoam(const JewelObj& cleared) {
    visitSides(cleared, [](const Ref<JewelObj>& obj) {
        if (obj->is(PieceKind::Foam)) strike(*obj, true);
    });
}

void Neighbours::CellRemoveEffect(GridPos pos) {
    for (Direction side : {Direction::Left, Direction::Right, Direction::Down, Direction::Up})
        if (const Ref<CellObj> cell = liveBoard().GribCellObj.orEmpty(pos + stepOf(side))) cell->RemoveEffect();
}

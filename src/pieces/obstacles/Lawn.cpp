/*
 * Answers where lawn is and where it may spread, and lays it on cells of the live board. Laying
 * changes the cell's type and counts towards the goal at once, while the picture follows later
 * under the spreading effect.
 */
#include "pieces/obstacles/Lawn.h"

#include "board/GribManager.h"
#include "board/cells/CellObj.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "play/effects/EffectSpawner.h"

bool Lawn::CheckIsCaoPing(const List<GridPos>& allpos) {
    return allpos.indexIf([](GridPos pos) { return liveBoard().cellIs(pos, CellKind::Caiping); }) >= 0;
}

bool Lawn::CheckItCouldPuCP(GridPos pos) {
    const Jewel* jewel = liveBoard().jewelAt(pos);
    // An empty square lets lawn in too.
    if (!jewel || isJewel(jewel->Type) || isDropTarget(jewel->Type) || jewel->Type == PieceKind::Randomjewel)
        return true;
    return jewel->Type == PieceKind::JewelLock && jewel->JewelLife == 2 && Colour::canMatch(jewel->JewelType);
}

void Lawn::PuCaoPing(const List<GridPos>& allpos) {
    for (GridPos pos : allpos) PuCaoPing(pos);
}

void Lawn::PuCaoPing(GridPos pos) {
    constexpr float growSeconds = 0.5f, effectSeconds = 1.5f;
    // The type changes right below, so a square that is listed twice is laid and counted once.
    if (!liveBoard().cellIs(pos, CellKind::Normal)) return;

    const Ref<CellObj> cell = liveBoard().GribCellObj(pos);
    cell->cell.Type = CellKind::Caiping;
    cell->SetSprite(codeOf(CellKind::Caiping));
    cell->TargetCellCheck(cell->cell, GoalKind::CaoPing);

    // The base stays hidden for the first 0.5 of the effect's 1.5 seconds.
    cell->showBase(false);
    sounds().Paomo();
    EffectSpawner::effect->spawn("CaoPing_Spread", Vec3(Vec2(pos), -0.01f), effectSeconds,
                                 GribManager::cell->GribParent);
    TimeMgr::Wait(growSeconds, [cell] {
        if (cell) cell->showBase(true);
    });
}

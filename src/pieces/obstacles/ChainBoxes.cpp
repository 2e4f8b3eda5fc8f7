/*
 * Gathers joined boxes into groups when one is set off, and later breaks the queued groups box by
 * box. The ChainBoxes functions put a group on a list of the game controller and raise a flag; the
 * AfterMoveSequence methods take the whole list and schedule the breaks. The flag stays up until
 * the last break is past, and play is held while the breaks run.
 */
#include "pieces/obstacles/ChainBoxes.h"

#include "board/spawn/MaterialsPool.h"
#include "core/timers/TimeMgr.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/damage/Damage.h"
#include "play/GameController.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"

namespace {

using Group = List<GridPos>;

/// Depth first, so that a group breaks along its chain. Vine-linked boxes all have the same colour: none.
void gather(const Jewel& like, GridPos pos, Group& group) {
    const Ref<JewelObj>& box = liveBoard().JewelGribScript.orEmpty(pos);
    // A square that is already in the group ends the recursion, so a ring of boxes is walked once.
    if (!box || group.contains(pos) || box->is_Indestroy || box->jewel.is_DestroyAnim) return;
    if (!box->is(like.Type) || box->jewel.JewelType != like.JewelType || box->jewel.JewelLife < 1) return;
    group.add(pos);
    for (Direction side : sides) gather(like, pos + stepOf(side), group);
}

/// The groups start together, and the gap between two boxes shrinks with every box.
void breakGroups(List<Group> groups, PieceKind kind, bool& isBreaking) {
    // The gap is not reset between groups. In the first group the boxes break at 0, 0.225 and
    // about 0.394 seconds, and so on down to gaps of 0.05.
    float gap = 0.3f, total = 0;
    for (const Group& group : groups) {
        float time = 0;
        for (GridPos pos : group) {
            const Ref<JewelObj> box = liveBoard().JewelGribScript(pos);
            if (!box || !box->is(kind) || box->jewel.JewelLife < 1) continue;
            // Set now and not when the wait ends, so a box that is in two groups is scheduled
            // once.
            box->jewel.JewelLife = 0;
            TimeMgr::Wait(time, [box] { Damage::react(*box); });
            gap = std::max(0.05f, gap * 0.75f);
            time += gap;
        }
        total = std::max(total, time);
    }

    isBreaking = true;
    controller().hold();
    controller().afterMove().refillWhenFree();
    TimeMgr::Wait(total, [&isBreaking] {
        isBreaking = false;
        controller().release();
    });
}

}  // namespace

bool ChainBoxes::queueGroupOfColour(const JewelObj& box, int colour) {
    if (box.jewel.JewelType != colour) return false;
    Group group;
    gather(box.jewel, box.square(), group);
    controller().Is_ChainBoxCash = true;
    controller().ChainBoxCashList.add(group);
    return true;
}

void ChainBoxes::ChainBox_BBrokenAround(const JewelObj& box) {
    Group group;
    for (Direction side : sides) gather(box.jewel, box.square() + stepOf(side), group);
    controller().Is_ChainBox_BCash = true;
    controller().ChainBox_BCashList.add(group);
}

void ChainBoxes::showLife(Ref<JewelObj> box) {
    constexpr int livesPerColour = 5;
    const int colour = box->jewel.JewelType, life = box->jewel.JewelLife;
    BreakEffects& breaks = EffectSpawner::effect->breaks();
    if (box->is(PieceKind::ChainBox)) {
        breaks.ChainboxCash(box->square(), colour, life);
        // Each colour has five looks in a row: colour 2 with 3 lives takes index 2 * 5 + 3 - 1 =
        // 12.
        if (life > 0) box->setLook(pieceMaterials().ChainMaterial[colour * livesPerColour + life - 1]);
    } else {
        breaks.Chainbox_BCash(box);
        if (life > 0) box->setLook(pieceMaterials().Chain_BMaterial[life - 1]);
    }
}

void AfterMoveSequence::ChainBoxCashListGoOn() {
    GameController& game = controller();
    // The list is emptied first, so a group queued during the breaks goes into the next batch.
    breakGroups(std::exchange(game.ChainBoxCashList, {}), PieceKind::ChainBox, game.Is_ChainBoxCash);
}

void AfterMoveSequence::ChainBox_BCashListGoOn() {
    GameController& game = controller();
    breakGroups(std::exchange(game.ChainBox_BCashList, {}), PieceKind::ChainBox_B, game.Is_ChainBox_BCash);
}

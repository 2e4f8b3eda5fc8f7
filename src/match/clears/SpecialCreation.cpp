/*
 * Hides a newly made special piece for 0.1 s and plays a burst at 0.25 s, each on its own timer.
 * Hiding switches off the piece's children and leaves the object itself active, so reveal has to
 * switch them back on.
 */
#include "match/clears/SpecialCreation.h"

#include "board/JewelSpawner.h"
#include "board/spawn/PieceCreators.h"
#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"

COMPONENT(SpecialCreation) {}

namespace {

constexpr float revealDelay = 0.1f, burstDelay = 0.25f;

void reveal(const Ref<JewelObj>& piece) {
    // The piece may be gone when the timer runs.
    if (!piece) return;
    // "show" is the layer inside a cover, which a new special does not have.
    for (const Ref<Object>& child : piece->object().children())
        if (child->name != "show") child->setActive(true);
    // Last, so the loop cannot undo what it sets.
    piece->RuleChecker();
}

}  // namespace

void SpecialCreation::JewelCrash(GridPos pos, int type) {
    if (isAnyOf(type, Colour::Magic, Colour::Six)) return;
    TimeMgr::Wait(burstDelay, [=] { EffectSpawner::effect->breaks().JewelCash(pos, type); });
}

void SpecialCreation::SpawnJewelPower(int type, Power power, GridPos pos) {
    const Ref<JewelObj> piece = JewelSpawner::spawn->creators().SpawnJewelPower(type, power, pos);
    for (const Ref<Object>& child : piece->object().children()) child->setActive(false);
    piece->setTouchable(true);
    TimeMgr::Wait(revealDelay, [piece] { reveal(piece); });
}

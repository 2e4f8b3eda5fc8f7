/*
 * Schedules the sights and sounds of a colour or six clear with timers. Each beam waits for its
 * start, flies for beamFlightTime, and then leaves a marker on its target and in CoverList, from
 * which the caller can later destroy it. The strikes are not made here. Since a piece can vanish
 * during any wait, every timer tests its reference again before using it.
 */
#include "match/clears/ColourBeams.h"

#include "board/spawn/PowerVisuals.h"
#include "core/motion/SmallMotions.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "pieces/damage/GoalCounting.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"

namespace {

constexpr float beamFlightTime = 0.9f, flashLifetime = 0.5f;
constexpr float glowScale = 1.3f, magicSwell = 1.2f, sixSwell = 1.3f;
constexpr float spinUp = 10;

Ref<Object> attach(const std::string& effect, JewelObj& piece, float scale) {
    Ref<Object> made = EffectSpawner::effect->spawn(effect, Vec3(0), 0, piece.object());
    if (made) made->setLocalScale(scale);
    return made;
}

void swellAndSpin(JewelObj& piece, float swell) {
    if (const Ref<MagicRotate> halo = piece.object().getInChildren<MagicRotate>()) halo->ChangeSpeed(spinUp);
    piece.object().setLocalScale(Vec3(swell, swell, 1));
}

// The marker stays until the owner of CoverList removes it, while the flash is given a lifetime of
// its own.
void mark(JewelObj& piece, const std::string& marker, float scale, const ColourBeams::Markers& CoverList) {
    CoverList->add(attach(marker, piece, scale));
    EffectSpawner::effect->spawn("Fx_4", {0, 0, -1}, flashLifetime, piece.object());
}

/// Whatever held the piece, a lock, a bubble or a balloon, goes.
void dressAsSpecial(const Ref<JewelObj>& piece) {
    // Nothing replaces this balloon, so its goal could not be met without it.
    if (piece->is(PieceKind::Qiqiu)) GoalCounting::TargetCheck(piece, {}, 0);
    // Changed only after the balloon test above, which needs the old kind.
    piece->jewel.Type = PieceKind::Jewel;
    piece->hideInnerLook();
    PowerVisuals::dress(piece);
}

}  // namespace

namespace ColourBeams {

void DestroyTypeBegin(Ref<JewelObj> jewel) {
    TimeMgr::Wait(0, [jewel] {
        if (!jewel) return;
        sounds().MagicStart();
        attach("Magic_Start", *jewel, glowScale);
        swellAndSpin(*jewel, magicSwell);
    });
}

void DestroySixTypeBegin(Ref<JewelObj> jewel) {
    attach("Magic_Start", *jewel, glowScale);
    TimeMgr::Wait(0, [jewel] {
        if (!jewel) return;
        sounds().SixStart();
        attach("Fx_2", *jewel, 1);
        swellAndSpin(*jewel, sixSwell);
    });
}

void DestroyTypeSelectLV1(float fTime, Markers CoverList, Ref<JewelObj> selector, Ref<JewelObj> jewel) {
    // Read when the beam is scheduled, so the caller must hand out powers before calling this.
    const Power power = selector->jewel.JewelPower;
    TimeMgr::Wait(fTime, [=] {
        if (!selector) return;
        sounds().MagicMiddle();
        // If the source piece has gone, only the beam is left out; the target is still marked
        // below.
        if (jewel) EffectSpawner::effect->specials().MGE(jewel->object().localPosition(), selector->square());
        TimeMgr::Wait(beamFlightTime, [=] {
            if (!selector) return;
            mark(*selector, "SelectTips", glowScale, CoverList);
            // The piece may have lost or changed its power while the beam was under way, and then
            // it keeps its present look.
            if (power != Power::None && selector->jewel.JewelPower == power) dressAsSpecial(selector);
        });
    });
}

void DestroyTypeSelectLV2(float fTime, Markers CoverList, Ref<JewelObj> selector, Vec2 _pos) {
    TimeMgr::Wait(fTime, [=] {
        if (!selector) return;
        sounds().SixMiddle();
        EffectSpawner::effect->specials().MGENext(_pos, selector->square());
        TimeMgr::Wait(beamFlightTime, [=] {
            if (selector) mark(*selector, "Cover_boom", 1, CoverList);
        });
    });
}

}  // namespace ColourBeams

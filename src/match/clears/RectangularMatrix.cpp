/*
 * Sets up a whole large blast in one call, as timers counted from that moment. SingleDeath plans
 * one piece and returns its strike time; Boom takes the latest of these for the closing step,
 * which strikes the centre, clears the effects and closes the blast. Each openBlast needs that
 * closing step, as the refill waits until then. SpawnedFx is shared, so the first blast to end
 * also removes the effects of others still playing.
 */
#include "match/clears/RectangularMatrix.h"

#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "match/clears/Strikes.h"
#include "play/GameController.h"

namespace {

constexpr float ChargeTime = 0.5f, BlankTime = 0.1f;
constexpr float burstTime = ChargeTime - BlankTime;
/// The ripple takes twice this for each square.
constexpr float NoteIntv = 0.1f;
constexpr float StrechLengthFix = 0.09f, StrechLengthFixRelax = 4.8f;
constexpr float Out_StrechTime = 0.2f, Out_StrechAccr = 1.9f;
constexpr float returnTime = 0.3f, In_StrechAccr = 1.4f;
/// A piece is struck this long before the ripple shows on its square.
constexpr float strikeLead = 0.1f;
constexpr float smallFlashLifetime = 1, markerHideDelay = 0.05f;

// 0.4 + 0.2 + 0.3 s to push and return, then 0.2 s for each square: at distance 2 the ripple shows
// at 1.3 s and the strike falls at 1.2 s.
float rippleTime(float distance) {
    return burstTime + Out_StrechTime + returnTime + 2 * NoteIntv * distance;
}

float pushLength(float distance) {
    // Distances below 2 count as ring 1, which also avoids a division by zero. Ring 1 is pushed
    // about 2.5 squares and ring 2 about 0.63.
    const float ring = std::max(std::trunc(distance), 1.f);
    return StrechLengthFix * std::pow(1 + 1 / ring, StrechLengthFixRelax);
}

void shift(float delay, Ref<Object> object, Vec2 offset, float duration, float accr) {
    Func::LinearMove(delay, object, object, Vec3(offset, 0), duration, accr, false, false);
}

}  // namespace

void RectangularMatrix::Boom(GridPos CorePos, const Pieces& Notes) {
    sounds().BigBoom();
    Strikes::openBlast();
    const Ref<JewelObj> Middle = liveBoard().JewelGribScript(CorePos);
    if (Middle) Middle->jewel.is_destroy = true;
    const int colour = Middle ? Middle->jewel.JewelType : Colour::None;
    SpawnedFx.add("EffectPref/Boom/TwinExplosion_Charge", CorePos, 0, colour);
    SpawnedFx.add("EffectPref/Boom/TwinExplosion_Burst", CorePos, burstTime, colour);

    // With no pieces to strike, the centre still waits 0.9 - 0.1 = 0.8 s.
    float lastStrike = rippleTime(0) - strikeLead;
    for (const Ref<JewelObj>& note : Notes) lastStrike = std::max(lastStrike, SingleDeath(note, CorePos, colour));

    TimeMgr::Wait(lastStrike, [this, Middle] {
        if (Strikes::isOnBoard(Middle)) Middle->Destroy(1, false, 0, false, false);
        ClearFx();
        Strikes::closeBlast();
    });
}

float RectangularMatrix::SingleDeath(Ref<JewelObj> jewel, GridPos CorePos, int colour) {
    const GridPos square = jewel->square();
    const Vec2 outward = square - CorePos;
    const float distance = glm::length(outward);
    const Vec2 push = normalized(outward) * pushLength(distance);
    shift(burstTime, jewel->object(), push, Out_StrechTime, Out_StrechAccr);
    shift(burstTime + Out_StrechTime, jewel->object(), -push, returnTime, In_StrechAccr);

    const float ripple = rippleTime(distance);
    // Rounding in the two shifts could otherwise leave the piece slightly off its square.
    TimeMgr::Wait(ripple, [jewel] { Strikes::putBackOnSquare(jewel); });
    const bool onCross = square.x == CorePos.x || square.y == CorePos.y;
    const char* note = onCross ? "EffectPref/Boom/TwinExplosion_OnNoteCross" : "EffectPref/Boom/TwinExplosion_OnNote";
    ClearEffects::aim(*SpawnedFx.add(note, square, ripple, colour), -outward);

    TimeMgr::Wait(ripple - strikeLead, [jewel] { Strikes::hit(jewel, 1, false); });
    return ripple - strikeLead;
}

void RectangularMatrix::BoomSmall(GridPos Middle, int colour) {
    sounds().Boom();
    // Removing it on its own spares the flash of a large blast's centre, which goes off just before `ClearFx`.
    destroy(ClearEffects::make("EffectPref/Boom/JiuKaplosion_Burst", Middle, colour), smallFlashLifetime);
    Func::DelayedSetable(markerHideDelay, controller().posList(Middle), false);
}

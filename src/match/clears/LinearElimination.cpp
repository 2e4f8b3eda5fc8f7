/*
 * Sends two heads flying apart from one square along a row or column, timed by timers. Line and
 * CentreThreeDeath pick the end squares and SideRocket does the flight; ThreeLine shows a charge
 * and a burst without heads. What they spawn gathers in one shared SpawnedFx, but the jar flash is
 * made outside it and removes itself, so no line's clean-up can cut it short.
 */
#include "match/clears/LinearElimination.h"

#include "core/timers/Func.h"
#include "core/timers/MotionTimers.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

COMPONENT(LinearElimination) {}

namespace {

constexpr float ChargeTime = 0.5f, BlankTime = 0.1f;
constexpr float RocketFlightTime = 0.24f, RocketAccr = 1.3f;
/// Squares: enough to leave the screen from anywhere.
constexpr int freeFlight = 16;
constexpr float lineLifetime = 2, threeLineLifetime = 3, hitLifetime = 1;

std::array<GridPos, 2> headings(bool isHori) {
    if (isHori) return {stepOf(Direction::Right), stepOf(Direction::Left)};
    return {stepOf(Direction::Down), stepOf(Direction::Up)};
}

/// The square of the struck jar that lies that way, or `noPos`.
GridPos jarToward(GridPos origin, GridPos heading, const Pieces& struck) {
    // The signs match only on the same line and side: from (3, 4) a jar at (6, 4) gives (1, 0),
    // while one on the origin gives (0, 0) and matches no heading. The first match wins, so the
    // list must run outward for the nearest jar to be found.
    for (const Ref<JewelObj>& piece : struck)
        if (piece && piece->is(PieceKind::Guanzi) && glm::sign(piece->square() - origin) == heading)
            return piece->square();
    return noPos;
}

}  // namespace

void LinearElimination::Line(int x, int y, bool isHori, Pieces jewellist, int colour) {
    const GridPos Middle{x, y};
    const Ref<Object> burst = SpawnedFx.add("EffectPref/Line/SingleLine_Burst", Middle, 0, colour);
    if (rng::cosmetic().range(0, 2) == 0) burst->setLocalRotation({0, 0, -90});

    for (GridPos heading : headings(isHori)) {
        const GridPos jar = jarToward(Middle, heading, jewellist);
        // From (3, 4) with no jar to the right, the head ends at (19, 4).
        SideRocket(jar == noPos ? Middle + heading * freeFlight : jar, 0, Middle, colour);
        // A flight takes the same time at any distance, so this one delay fits every jar.
        if (jar != noPos) TimeMgr::Wait(RocketFlightTime, [jar] { showHit(jar); });
    }
    TimeMgr::Wait(lineLifetime, [this] { ClearFx(); });
}

float LinearElimination::ThreeLine(int x, int y, int colour) {
    const GridPos Middle{x, y};
    // 0.5 - 0.1 = 0.4 s: the charge is switched off just as the burst appears.
    const float burstTime = ChargeTime - BlankTime;
    Func::DelayedSetable(burstTime, SpawnedFx.add("EffectPref/Line/TripleLine_Charge", Middle, 0, colour), false);
    SpawnedFx.add("EffectPref/Line/TripleLine_Burst", Middle, burstTime, colour);
    TimeMgr::Wait(threeLineLifetime, [this] { ClearFx(); });
    return burstTime;
}

void LinearElimination::CentreThreeDeath(GridPos BoomNote, float MasterDelay, bool isHori) {
    for (GridPos heading : headings(isHori))
        SideRocket(BoomNote - heading * freeFlight, MasterDelay, BoomNote, Colour::None);
}

void LinearElimination::showHit(GridPos jar) {
    destroy(ClearEffects::make("EffectPref/Line/SingleLine_Hit", jar), hitLifetime);
}

void LinearElimination::SideRocket(GridPos EndPos, float MasterDelay, GridPos Middle, int colour) {
    const Ref<Object> head = SpawnedFx.add("EffectPref/Line/SingleLine_Head", Middle, MasterDelay, colour);
    ClearEffects::aim(*head, EndPos - Middle);
    // Keeps the head's own depth, as the end square has none.
    const Vec3 end(EndPos, head->localPosition().z);
    TimeMgr::Wait(MasterDelay,
                  [=] { TimeMgr::run<LinearLocalMoveTimer>(head, nullptr, end, RocketFlightTime, RocketAccr); });
    Func::HaltPs(MasterDelay + RocketFlightTime, head);
}

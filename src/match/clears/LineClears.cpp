/*
 * Fires rows and columns, alone or in sets of three. A LineSweep strikes each line and returns the
 * pieces it will hit, and the line driver draws from that list. The three-lane clears wait,
 * charge, and then fire the lanes on either side of the centre along with the middle one. Their
 * callers supply what happens after firing, which is where the refill is released or the blast
 * closed.
 */
#include "match/clears/LineClears.h"

#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "match/clears/LineSweep.h"
#include "match/clears/LinearElimination.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

COMPONENT(LineClears) {}

namespace {

constexpr float firstChargeDelay = 0.1f, secondChargeDelay = 0.8f;
constexpr float laneHitDelay = 0.2f;
/// From the last lanes' start to the refill.
constexpr float threeLineTail = 0.2f, bigLineTail = 0.3f;

// Firing comes first by necessity: the driver needs the pieces that fire returns at once, although
// they are struck only after `fTime`.
void fireAndDraw(const LineSweep& sweep, float fTime, int colour) {
    EffectSpawner::effect->lineDriver().Line(sweep.origin.x, sweep.origin.y, sweep.isHori, sweep.fire(fTime), colour);
}

/// The middle one of three lanes. Rows always leave the end of the move to their caller.
LineSweep middleLane(GridPos centre, bool isHori, bool is_drop) {
    return {.origin = centre,
            .isHori = isHori,
            .is_ban = isHori,
            .is_PuCaoPing = Strikes::isLawn(centre),
            .is_drop = is_drop};
}

void fireLanes(const LineSweep& middle, int colour) {
    // Rows are stacked upward and columns sideways, so the lanes lie next to each other and do not
    // overlap.
    const GridPos across = stepOf(middle.isHori ? Direction::Up : Direction::Right);
    for (const int offset : {-1, 0, 1}) {
        LineSweep lane = middle;
        lane.origin += across * offset;
        // At the edge of the board only two lanes fire: a row clear centred on the bottom row has
        // no lane below it.
        if (!onBoard(lane.origin)) continue;

        const Ref<JewelObj> crossing = liveBoard().JewelGribScript(lane.origin);
        // A Guanzi on the lane's starting square takes a single hit, and that lane does not fire
        // at all.
        if (crossing && crossing->is(PieceKind::Guanzi)) {
            LinearElimination::showHit(lane.origin);
            crossing->Destroy(1, true, 0, true, false);
        } else {
            fireAndDraw(lane, laneHitDelay, colour);
        }
    }
}

/// Charges after `delay`, then fires three lanes and calls `afterFiring`.
void chargeLanes(float delay, LineSweep middle, int colour, std::function<void()> afterFiring) {
    // Done before the wait, so the board does not count as settled while the charge is still to
    // come.
    controller().unsettle();
    // Everything is captured by value, since the caller has returned long before either timer
    // fires.
    TimeMgr::Wait(delay, [=] {
        sounds().ThreeHV();
        const float charge = EffectSpawner::effect->lineDriver().ThreeLine(middle.origin.x, middle.origin.y, colour);
        TimeMgr::Wait(charge, [=] {
            fireLanes(middle, colour);
            afterFiring();
        });
    });
}

void clearThreeLines(GridPos centre, bool isHori, int colour) {
    chargeLanes(firstChargeDelay, middleLane(centre, isHori, true), colour,
                [] { TimeMgr::Wait(threeLineTail, Strikes::releaseRefill); });
}

}  // namespace

Pieces LineClears::PDestroyRow(int x, int y, int damage, bool is_ban, bool Is_middle, bool is_CP, float fTime,
                               bool is_drop) {
    return LineSweep{{x, y}, true, damage, is_ban, Is_middle, is_CP, is_drop}.fire(fTime);
}

Pieces LineClears::PDestroyCollumn(int x, int y, int damage, bool is_ban, bool Is_middle, bool is_CP, float fTime,
                                   bool is_drop) {
    return LineSweep{{x, y}, false, damage, is_ban, Is_middle, is_CP, is_drop}.fire(fTime);
}

void LineClears::DestroyCollumn(GridPos pos, int type) {
    sounds().Fire();
    // Both lines start from the same square with no delay, and the refill is asked for once, after
    // both.
    for (const bool isHori : {true, false}) fireAndDraw({.origin = pos, .isHori = isHori}, 0, type);
    Strikes::releaseRefill();
}

void LineClears::DestroyThreeCollumn(int x, int y, int type) {
    clearThreeLines({x, y}, false, type);
}

void LineClears::DestroyThreeRow(int x, int y, int type) {
    clearThreeLines({x, y}, true, type);
}

void LineClears::BigDestroyCollumn(int x, int y, int type) {
    // The columns end the combination, and nothing that they set off may settle the board before the rows.
    Strikes::openBlast();
    // With is_drop false the columns end the combination but do not release the refill, which is
    // left to closeBlast.
    chargeLanes(firstChargeDelay, middleLane({x, y}, false, false), type, [] {});
    // The rows begin charging 0.7 s after the columns do. Their lanes strike 0.2 s after firing
    // and the blast closes at 0.3 s, so the hits land while it is still open.
    chargeLanes(secondChargeDelay, middleLane({x, y}, true, false), type,
                [] { TimeMgr::Wait(bigLineTail, Strikes::closeBlast); });
}

/*
 * Lays out a whole-board clear as one timetable. Cleaner copies the piece grid into a Run, starts
 * the charge and burst effects, and queues a sweep for each ring together with that ring's
 * strikes. sweepRing pushes pieces outward; finish, timed with the last ring, stops the pushes,
 * returns the survivors to their squares and closes the blast that Cleaner opened. The timers
 * share the Run, so it outlives the call that made it.
 */
#include "match/clears/AllCleaner.h"

#include "board/Board.h"
#include "core/timers/Func.h"
#include "core/timers/MotionTimers.h"
#include "match/Supporter.h"
#include "match/clears/Strikes.h"

struct AllCleaner::Run {
    /// The pieces as they stood at the start.
    Grid<Ref<JewelObj>> Notes;
    GridPos centre;
    Pieces stayList, stayDestroyList;
    List<std::shared_ptr<MotionTimer>> pushes;
    Pieces pushed;
};

namespace {

constexpr float ChargeTime = 0.7f, BlankTime = 0.3f;
constexpr float burstTime = ChargeTime + BlankTime;
constexpr float OnEach_Wait = 0.025f, OnEach_Intv = 0.05f;
/// From corner to corner.
constexpr int OnEach_Radius = 2 * (boardSize - 1);
constexpr float OnEach_OrgDel = 0.15f, Push_Length = 1.5f, Push_Accr = 1.2f;

float ringTime(int ring) {
    return burstTime + OnEach_Wait + OnEach_Intv * static_cast<float>(ring - 1);
}

/// The squares that are `steps` away along rows and columns, off the board too.
List<GridPos> ringAround(GridPos centre, int steps) {
    List<GridPos> squares;
    for (int dx = 0; dx <= steps; ++dx) {
        const int dy = steps - dx;
        // When dx or dy is 0 the four offsets fall together in pairs, and without the check a
        // piece there would be struck twice. One step gives 4 squares, two steps give 8.
        for (GridPos offset : {GridPos(-dx, dy), GridPos(-dx, -dy), GridPos(dx, dy), GridPos(dx, -dy)})
            if (!squares.contains(centre + offset)) squares.add(centre + offset);
    }
    return squares;
}

/// Unlike a blast's hit, this one also takes claimed pieces.
void strikeAt(float time, const Ref<JewelObj>& piece) {
    Func::JewelDestroy(time, piece->object(), 1, true);
}

}  // namespace

void AllCleaner::Cleaner(GridPos centre, Pieces stayList, Pieces stayDestroyList) {
    Strikes::openBlast();
    const auto run = std::make_shared<Run>(
        Run{liveBoard().JewelGribScript, centre, std::move(stayList), std::move(stayDestroyList), {}, {}});

    SpawnedFx.add("EffectPref/Boom/Megaplosion_Pre", centre);
    Func::DelayedSetable(burstTime, SpawnedFx.add("EffectPref/Boom/Megaplosion_Charge", centre, ChargeTime), false);
    SpawnedFx.add("EffectPref/Boom/Megaplosion_Burst", centre, burstTime);

    // The middle piece is struck with the burst whichever list it is in, as the lists are
    // consulted from ring 1 on.
    if (const Ref<JewelObj> middle = run->Notes.orEmpty(centre)) strikeAt(burstTime, middle);
    // Each ring is pushed before it is struck, in the same pass.
    for (int ring = 1; ring <= OnEach_Radius; ++ring) {
        TimeMgr::Wait(ringTime(ring), [this, run, ring] { sweepRing(*run, ring); });
        for (GridPos square : ringAround(centre, ring)) {
            const Ref<JewelObj> piece = run->Notes.orEmpty(square);
            if (piece && (!run->stayList.contains(piece) || run->stayDestroyList.contains(piece)))
                strikeAt(ringTime(ring), piece);
        }
    }
    TimeMgr::Wait(ringTime(OnEach_Radius), [this, run] { finish(*run); });
}

void AllCleaner::sweepRing(Run& run, int ring) {
    for (GridPos square : ringAround(run.centre, ring)) {
        const Ref<JewelObj> piece = run.Notes.orEmpty(square);
        if (!piece) continue;
        const Ref<Object> object = piece->object();
        const bool stays = run.stayList.contains(piece);
        if (!stays) {
            // Rings start at 1, so the vector is never zero and can be normalized. The push has
            // the same length at any distance from the centre.
            const Vec3 push(normalized(Vec2(square - run.centre)) * Push_Length, 0);
            run.pushes.add(TimeMgr::run<LinearMoveTimer>(object, object, push, OnEach_OrgDel, Push_Accr, false, false));
            run.pushed.add(piece);
        }
        const int colour = piece->jewel.JewelType;
        Func::Follow(0, SpawnedFx.add("EffectPref/Boom/Megaplosion_OnEach_Charge", square, 0, colour), object, 0);
    }
}

void AllCleaner::finish(Run& run) {
    // The pushes stop first, or they could carry a piece off again after it is put back.
    for (const auto& push : run.pushes) push->isTicking = false;
    for (const Ref<JewelObj>& piece : run.pushed)
        if (Strikes::isOnBoard(piece)) Strikes::putBackOnSquare(piece);

    Supporter::sp->setEnabled(true);
    SpawnedFx.removeAll();
    Strikes::closeBlast();
}

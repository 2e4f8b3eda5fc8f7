/*
 * Keeps one list of running timers and advances it in passes. Removal takes two steps: finished
 * timers go on RemoveTimers, and GoUpdate sweeps them out after its loop, so indices stay valid
 * while timers run.
 */
#include "core/timers/TimeMgr.h"

#include "engine/base/List.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

namespace {

List<std::shared_ptr<ArtFunCtionTimer>> Timers;
List<const ArtFunCtionTimer*> RemoveTimers;

}  // namespace

void ArtFunCtionTimer::GoUpdate(float DeltaTime) {
    if (!isTicking) return;
    CurrentTime += DeltaTime;
    if (CurrentTime <= TargetTime) return;
    // Cleared before Event, so an Event that throws cannot fire a second time.
    isTicking = false;
    Event();
    TimeMgr::RemoveTimer(*this);
}

namespace TimeMgr {

void Wait(float fTime, ArtFunCtionTimer::EventHandler DoSomething) {
    run<ArtFunCtionTimer>(fTime)->Event = std::move(DoSomething);
}

void AddTimer(std::shared_ptr<ArtFunCtionTimer> SomeTimer) {
    Timers.add(std::move(SomeTimer));
}

void RemoveTimer(const ArtFunCtionTimer& SomeTimer) {
    RemoveTimers.add(&SomeTimer);
}

void RemoveAll() {
    Timers.clear();
    RemoveTimers.clear();
}

void GoUpdate(float DeltaTime) {
    // The size is read anew at each step because a callback may add timers, which then run in this
    // pass. The shared_ptr copy keeps a timer alive if its callback calls RemoveAll.
    for (int i = 0; i < Timers.size(); ++i) {
        const std::shared_ptr<ArtFunCtionTimer> timer = Timers[i];
        if (!logs::guarded("timer", [&] { timer->GoUpdate(DeltaTime); })) RemoveTimer(*timer);
    }
    if (RemoveTimers.empty()) return;
    Timers.removeIf([](const auto& timer) { return RemoveTimers.contains(timer.get()); });
    RemoveTimers.clear();
}

int timerCount() {
    return Timers.size();
}

}  // namespace TimeMgr

namespace {

const statics::Reset resetTimeMgrState(statics::Order::Features, statics::restore(Timers, RemoveTimers));

}  // namespace

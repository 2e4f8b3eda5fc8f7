/*
 * Counts frame time and fires a callback at intervals, then a completion callback. isStart sets
 * the intervals and begin resets the run; onUpdate then fires at most one tick a frame, and calls
 * complete in the frame of the last tick.
 */
#include "core/timers/TimingCounter.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(TimingCounter) {}

namespace {

// By value: the callback may start a new run, which replaces the stored one.
void callIfSet(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

Ref<TimingCounter> TimingCounter::createTimer(std::string gobjName) {
    return Object::create(std::move(gobjName))->add<TimingCounter>();
}

void TimingCounter::isStart(float t, UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend, Isend _end) {
    timeCD = t;
    // Without this, tick would go on taking intervals from an earlier list.
    arry.clear();
    begin(std::move(_evens), _iscontinuous, _num, _isend, std::move(_end));
}

void TimingCounter::isStart(List<float> _arry, UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend,
                            Isend _end) {
    if (!_arry.empty()) {
        arry = std::move(_arry);
        timeCD = arry[0];
    }
    begin(std::move(_evens), _iscontinuous, _num, _isend, std::move(_end));
}

void TimingCounter::begin(UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend, Isend _end) {
    count = 0;
    num = _num;
    timeEvens = timeNows = 0;
    evens = std::move(_evens);
    isevents = evens != nullptr;
    iscontinuous = _iscontinuous;
    isTimers = true;
    isend = _isend;
    end = std::move(_end);
}

void TimingCounter::onUpdate() {
    if (isTimers) {
        timeNows += frame::deltaTime();
        if (isevents && timeNows - timeEvens >= timeCD && count < num) tick();
    }
    if (isover) complete();
}

void TimingCounter::tick() {
    callIfSet(evens);
    const int fired = count++;
    // Overshoot is not carried over: with an interval of 1 and a tick at 1.25, the next is due at
    // 2.25.
    timeEvens = timeNows;
    isevents = iscontinuous;
    // The index reaches num - 1, so the list needs at least num entries.
    if (iscontinuous && !arry.empty()) timeCD = arry[fired];
    if (count >= num) {
        isevents = false;
        isover = true;
    }
}

void TimingCounter::complete() {
    if (isend) {
        // Lowered before the callback runs, so that a run started from inside it keeps its armed
        // tick.
        isevents = isover = false;
        callIfSet(end);
        if (isend) return;
    }
    callIfSet(isback);
    isend = true;
    isover = false;
}

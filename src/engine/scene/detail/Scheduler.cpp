/*
 * Runs coroutines as tasks that belong to components. A started routine runs at once up to its
 * first wait, which parks it in its task with a wake time or a condition. Later passes over the
 * shared task list resume it: one pass serves waits on time and conditions, the other the end of
 * the frame. Ended tasks stay listed until that second pass is over, so indices hold while
 * routines start and stop one another.
 */
#include "engine/scene/detail/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Frame.h"

struct RoutineTask {
    Ref<Component> owner;
    std::string name;
    Routine::Frame outermost;
    /// The routine that waits; those above it each await the one below.
    Routine::Frame innermost;
    Wait wait;
    long parkedInFrame = 0;
    double wakeTime = 0;
    // While this is set, a stop only marks the task as ended, since a coroutine's frame must not
    // be destroyed while it runs.
    bool executing = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& tasks() {
    static auto* instance = new std::vector<std::shared_ptr<RoutineTask>>;
    return *instance;
}

void report(const RoutineTask& task, const std::exception& failure) {
    logs::error("routine {}{}of {}: {}", task.name, task.name.empty() ? "" : " ", task.owner->type().name,
                failure.what());
}

bool isDue(const RoutineTask& task) {
    // A routine parked in this frame waits for a later one at least, so even waitSeconds(0) does
    // not go on in the same pass.
    if (task.parkedInFrame == frame::count()) return false;
    switch (task.wait.kind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::Seconds:
        return frame::time() >= task.wakeTime;
    case Wait::Kind::RealSeconds:
        return frame::realTime() >= task.wakeTime;
    case Wait::Kind::Until:
        return task.wait.condition();
    case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
}

/// The outermost routine of the task that is tied to something destroyed since, if any.
Routine::Frame outlived(const RoutineTask& task) {
    Routine::Frame found;
    for (Routine::Frame frame = task.innermost; frame; frame = frame.promise().caller)
        if (frame.promise().outlivesItsWork()) found = frame;
    return found;
}

}  // namespace

StartedRoutine Scheduler::start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.object().activeInTree()) {
        logs::info("{} is inactive and runs no routine", owner.object().path());
        return {};
    }
    if (routine.frame_.promise().outlivesItsWork()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->name = name;
    // The task takes over the frame; the emptied handle keeps ~Routine from destroying it as well.
    task->outermost = std::exchange(routine.frame_, {});
    task->innermost = task->outermost;
    task->outermost.promise().task = task.get();
    ++owner.routines_;
    // Listed before its first run, so that the routine can already be stopped by name from within.
    tasks().push_back(task);
    resume(*task);
    return StartedRoutine(task);
}

void Scheduler::resume(RoutineTask& task) {
    task.executing = true;
    task.innermost.resume();
    task.executing = false;
    // By now the routine has parked again, run to its end, or been stopped from within, which set
    // `ended` and left the clean-up to this call.
    if (!task.outermost.done() && !task.ended) return;
    try {
        if (const auto failure = task.outermost.promise().failure) std::rethrow_exception(failure);
    } catch (const std::exception& failure) {
        report(task, failure);
    }
    finish(task);
}

bool Scheduler::endOutlived(RoutineTask& task) {
    const Routine::Frame ending = outlived(task);
    if (!ending) return false;
    logs::info("routine {}{}of {} ends, since what it works on is gone", task.name, task.name.empty() ? "" : " ",
               task.owner->type().name);
    if (ending == task.outermost) {
        finish(task);
    } else {
        // The awaiting routine goes on from its `co_await`, whose end destroys the frame of the one that ended.
        task.innermost = ending.promise().caller;
        resume(task);
    }
    return true;
}

void Scheduler::finish(RoutineTask& task) {
    task.ended = true;
    --task.owner->routines_;
    std::exchange(task.outermost, {}).destroy();
}

void Scheduler::stop(RoutineTask& task) {
    // A second stop does nothing; otherwise finish would lower `routines_` twice for one task.
    if (std::exchange(task.ended, true)) return;
    if (!task.executing) finish(task);
}

void Scheduler::stop(Component& owner, std::string_view name) {
    // The size is read afresh each time, since destroying a frame runs destructors, which may
    // start a routine and grow the list.
    for (std::size_t i = 0; i < tasks().size() && owner.routines_ > 0; ++i)
        if (tasks()[i]->owner == &owner && tasks()[i]->name == name) stop(*tasks()[i]);
}

void Scheduler::stopAll(Component& owner) {
    for (std::size_t i = 0; owner.routines_ > 0 && i < tasks().size(); ++i)
        if (tasks()[i]->owner == &owner) stop(*tasks()[i]);
}

void Scheduler::resumeDue() {
    // Routines started during the pass lie beyond `count`; start has already run them to their
    // first wait.
    for (std::size_t i = 0, count = tasks().size(); i < count; ++i) {
        RoutineTask& task = *tasks()[i];
        try {
            // The condition that isDue calls may itself stop the task, hence the second look at
            // `ended`.
            if (!task.ended && !endOutlived(task) && isDue(task) && !task.ended) resume(task);
        } catch (const std::exception& failedCondition) {
            report(task, failedCondition);
            stop(task);
        }
    }
}

void Scheduler::resumeEndOfFrame() {
    for (std::size_t i = 0, count = tasks().size(); i < count; ++i)
        if (RoutineTask& task = *tasks()[i];
            !task.ended && !endOutlived(task) && task.wait.kind == Wait::Kind::EndOfFrame)
            resume(task);
    std::erase_if(tasks(), [](const auto& task) { return task->ended; });
}

void Wait::park(RoutineTask& task, std::coroutine_handle<> waiting) {
    // With routines awaiting one another, the one that parks is the one to resume, not the
    // outermost.
    task.innermost = Routine::Frame::from_address(waiting.address());
    task.parkedInFrame = frame::count();
    // At time 10 a wait of 1 second gives 10.99999, so rounding in the summed frame times does not
    // cost an extra frame.
    task.wakeTime =
        (kind == Kind::RealSeconds ? frame::realTime() : frame::time()) + seconds - Scheduler::timeTolerance;
    // A copy, so that a condition which stops its own task, and so destroys the coroutine's frame,
    // does not destroy itself while it runs.
    task.wait = *this;
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait waitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait waitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait waitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // The caller goes on at once, as if the awaited routine had finished.
    if (frame_.promise().outlivesItsWork()) return caller;
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // Hands a failure up one level, where the awaiting routine may catch it; one that reaches the
    // outermost routine is logged by Scheduler::resume.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller) return frame.promise().caller;
    // Without a caller, control returns to Scheduler::resume, which then finds the outermost
    // routine done.
    return std::noop_coroutine();
}

bool StartedRoutine::running() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void StartedRoutine::stop() const {
    if (const auto task = task_.lock()) Scheduler::stop(*task);
}

Wait StartedRoutine::finished() const {
    // The condition holds its own copy of the handle, which can outlive this one and does not keep
    // the task alive.
    return waitUntil([routine = *this] { return !routine.running(); });
}

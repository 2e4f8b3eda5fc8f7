#pragma once

#include <functional>
#include <memory>

/// One entry of the timer list: a countdown, and the base of the motion timers.
class ArtFunCtionTimer {
public:
    using EventHandler = std::function<void()>;

    explicit ArtFunCtionTimer(float fTime = 0) : TargetTime(fTime) {}
    virtual ~ArtFunCtionTimer() = default;

    virtual void GoUpdate(float DeltaTime);

    float TargetTime;
    float CurrentTime = 0;
    bool isTicking = true;
    EventHandler Event;
};

/// The list of delayed calls and motions. The scene's `Cinematic` advances it, and empties it when the scene ends.
namespace TimeMgr {

/// Calls `DoSomething` in the first pass at which strictly more than `fTime` scaled seconds have gone by; that may be
/// the pass that is running. Calls due in one pass run in the order they were scheduled. None can be cancelled.
void Wait(float fTime, ArtFunCtionTimer::EventHandler DoSomething);

void AddTimer(std::shared_ptr<ArtFunCtionTimer> SomeTimer);
/// Takes effect at the end of this pass, or of the next when none is running.
void RemoveTimer(const ArtFunCtionTimer& SomeTimer);
void RemoveAll();
void GoUpdate(float DeltaTime);
int timerCount();

/// Makes a timer and puts it on the list: `TimeMgr::run<FollowTimer>(spark, piece, 1.f)`.
template <class Timer, class... Args>
std::shared_ptr<Timer> run(Args&&... args) {
    auto timer = std::make_shared<Timer>(std::forward<Args>(args)...);
    AddTimer(timer);
    return timer;
}

}  // namespace TimeMgr

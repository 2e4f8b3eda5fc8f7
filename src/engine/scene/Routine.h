#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

struct RoutineTask;

/// What a routine can `co_await`. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        park(*waiting.promise().task, waiting);
    }
    void await_resume() const {}

private:
    void park(RoutineTask& task, std::coroutine_handle<> waiting);
};

Wait nextFrame();
Wait endOfFrame();
/// Scaled time. Always takes at least one frame.
Wait waitSeconds(float seconds);
Wait waitRealSeconds(float seconds);
/// Tests at once and then every frame. Name the lambda first: g++ 12 miscompiles one written inside the `co_await`.
Wait waitUntil(std::function<bool()> condition);

/// The return type of a resumable routine. It does nothing until `Component::start` runs it or another routine awaits
/// it. Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Ties the routine to an object or component that it works on without owning it, such as a piece of the house
    /// that a panel holds up: once that is destroyed (or if it is absent already), the routine ends at its wait,
    /// quietly, and the routine that awaits it goes on as if it had returned. So the awaiting one, or the component
    /// that started it, is where whatever the routine leaves half done is put right.
    ///
    ///     co_await present(piece).endsWith(piece);
    template <class T>
    Routine endsWith(const Ref<T>& target) && {
        frame_.promise().ties.push_back(Ref<Entity>(target));
        return std::move(*this);
    }

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
        /// See `endsWith`.
        std::vector<Ref<Entity>> ties;

        bool outlivesItsWork() const {
            for (const Ref<Entity>& tie : ties)
                if (!tie) return true;
            return false;
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A routine that has been started.
class StartedRoutine {
public:
    StartedRoutine() = default;
    explicit StartedRoutine(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    void stop() const;
    /// `co_await start(Other()).finished();`
    Wait finished() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

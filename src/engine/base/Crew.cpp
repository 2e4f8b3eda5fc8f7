/*
 * Runs numbered tasks on helper threads, with the waiting caller taking tasks too, so it works
 * even with no helpers. `start` publishes a job under the mutex and wakes the helpers, `takeOne`
 * claims and runs the next index, and `finish` and `waitFor` sleep on `done_` while others run
 * what they wait for.
 */
#include "engine/base/Crew.h"

Crew::Crew(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { work(); });
}

Crew::~Crew() {
    finish();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void Crew::run(int count, const std::function<void(int)>& task) noexcept {
    start(count, task);
    finish();
}

long Crew::start(int count, const std::function<void(int)>& task) noexcept {
    finish();
    long job = 0;
    {
        const std::lock_guard lock(mutex_);
        // Only the address is kept, so the task must live until `finish` returns.
        task_ = &task;
        count_ = count;
        next_ = 0;
        unfinished_ = count;
        finished_.assign(count, false);
        job = ++job_;
    }
    wake_.notify_all();
    return job;
}

bool Crew::takeOne(std::unique_lock<std::mutex>& lock) {
    if (next_ >= count_) return false;
    const int index = next_++;
    const std::function<void(int)>& task = *task_;
    // Unlocked so that tasks can run side by side.
    lock.unlock();
    task(index);
    lock.lock();
    finished_[index] = true;
    --unfinished_;
    done_.notify_all();
    return true;
}

void Crew::waitFor(long job, int index) noexcept {
    // Another job number means that this job is over, since `start` finishes the last one first.
    std::unique_lock lock(mutex_);
    // Tasks after that one are left to the crew, so as to return as soon as it is done.
    while (job == job_ && index < count_ && !finished_[index])
        if (next_ > index || !takeOne(lock)) done_.wait(lock);
}

void Crew::finish() noexcept {
    std::unique_lock lock(mutex_);
    while (unfinished_ > 0)
        if (!takeOne(lock)) done_.wait(lock);
}

void Crew::work() {
    long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing with `seen` keeps a helper asleep once its job has nothing left to claim.
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        while (takeOne(lock)) {
        }
    }
}

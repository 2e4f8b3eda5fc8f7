#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that share out one job at a time with the thread that hands it to them, for work that is worth a
/// wake-up: they sleep between jobs. Only one thread hands out jobs. A task that throws ends the program, as no thread
/// could take the error.
class Crew {
public:
    /// Starts `helpers` threads, which then wait.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Runs `task(0)` up to `task(count - 1)`, each once, on this thread and the crew's, and returns when all are done.
    /// With more tasks than threads some run one after another on the same thread.
    void run(int count, const std::function<void(int)>& task) noexcept;
    /// Hands the tasks to the crew and returns at once, after the last job has finished, with the number of this job.
    /// `task` must live until this job has finished too.
    long start(int count, const std::function<void(int)>& task) noexcept;
    /// Returns once task `index` of that job is done, taking on that one and those before it if nobody has taken them
    /// yet. A job that is not the latest has finished.
    void waitFor(long job, int index) noexcept;
    /// Returns once every task of the job started last is done, taking on those that nobody has taken yet.
    void finish() noexcept;

    int size() const { return static_cast<int>(helpers_.size()) + 1; }

private:
    void work();
    /// Runs the next task that nobody has taken, with the lock held before and after; false if there is none.
    bool takeOne(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0, next_ = 0, unfinished_ = 0;
    std::vector<char> finished_;
    /// Moves on with each job, so that a helper takes each job once.
    long job_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

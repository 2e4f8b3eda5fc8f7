#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that share out one job at a time with the thread that hands it to them, for work that is worth a
/// wake-up: they sleep between jobs. Only one thread hands out jobs.
class Crew {
public:
    /// Starts `helpers` threads, which then wait.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Runs `task(0)` up to `task(count - 1)`, each once, on this thread and the crew's, and returns when all are done.
    /// With more tasks than threads some run one after another on the same thread. A task that throws ends the
    /// program, as no thread could take the error.
    void run(int count, const std::function<void(int)>& task) noexcept;

    int size() const { return static_cast<int>(helpers_.size()) + 1; }

private:
    /// Takes the job's next task, or -1 if none is left.
    int take();
    void work();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0, next_ = 0, unfinished_ = 0;
    /// Moves on with each job, so that a helper takes each job once.
    long job_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

#include "engine/base/Crew.h"

Crew::Crew(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { work(); });
}

Crew::~Crew() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void Crew::run(int count, const std::function<void(int)>& task) noexcept {
    if (count <= 0) return;
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        unfinished_ = count;
        ++job_;
    }
    wake_.notify_all();
    for (int index; (index = take()) >= 0;) {
        task(index);
        const std::lock_guard lock(mutex_);
        --unfinished_;
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return unfinished_ == 0; });
    task_ = nullptr;
}

int Crew::take() {
    const std::lock_guard lock(mutex_);
    return next_ < count_ ? next_++ : -1;
}

void Crew::work() {
    long seen = 0;
    for (;;) {
        const std::function<void(int)>* task = nullptr;
        int index = -1;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            seen = job_;
            if (next_ < count_) {
                index = next_++;
                task = task_;
            }
        }
        while (index >= 0) {
            (*task)(index);
            const std::lock_guard lock(mutex_);
            if (--unfinished_ == 0) done_.notify_one();
            index = next_ < count_ ? next_++ : -1;
        }
    }
}

#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "engine/base/Error.h"

/// Durations in milliseconds: of real time, or with ORCHARD_BENCH_CPU set of the main thread's processor time, for a
/// busy machine. What another process does is timed in real time either way.
class Timings {
public:
    enum class Clock { Chosen, Real };

    static bool timesProcessor() { return std::getenv("ORCHARD_BENCH_CPU") != nullptr; }

    explicit Timings(Clock clock = Clock::Chosen)
        : clock_(clock == Clock::Chosen && timesProcessor() ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC) {}

    template <class Work>
    void time(Work&& work) {
        const double began = now();
        work();
        values_.push_back(now() - began);
    }

    double percentile(int percent) {
        if (values_.empty()) fail("nothing was timed");
        std::sort(values_.begin(), values_.end());
        return values_[(values_.size() * percent + 99) / 100 - 1];
    }
    double median() { return percentile(50); }
    double longest() { return percentile(100); }
    double mean() const { return std::accumulate(values_.begin(), values_.end(), 0.0) / values_.size(); }

private:
    double now() const {
        timespec time;
        clock_gettime(clock_, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    clockid_t clock_;
    std::vector<double> values_;
};

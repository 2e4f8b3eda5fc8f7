#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "engine/base/Error.h"

/// Durations in milliseconds: of real time, or with ORCHARD_BENCH_CPU set of the main thread's processor time, for a
/// busy machine.
class Timings {
public:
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
    static double now() {
        static const clockid_t clock = std::getenv("ORCHARD_BENCH_CPU") ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC;
        timespec time;
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    std::vector<double> values_;
};

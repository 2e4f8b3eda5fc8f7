#include <gmock/gmock.h>

#include <atomic>
#include <barrier>

#include "engine/base/Crew.h"

TEST(Crew, RunsEveryTaskOnceAndReturnsOnlyWhenAllAreDone) {
    Crew crew(2);
    // Many jobs one after another, so that a helper that wakes late meets a later job than the one that woke it.
    for (int job = 0; job < 2000; ++job) {
        const int count = job % 8;
        std::vector<std::atomic<int>> runs(count);
        std::vector<int> results(count, -1);
        crew.run(count, [&](int task) {
            ++runs[task];
            results[task] = task * job;
        });
        for (int task = 0; task < count; ++task) {
            ASSERT_EQ(runs[task], 1) << "job " << job << ", task " << task;
            ASSERT_EQ(results[task], task * job) << "job " << job << ", task " << task;
        }
    }
}

TEST(Crew, ItsThreadsWorkSideBySide) {
    Crew crew(2);
    ASSERT_EQ(crew.size(), 3);
    // Each task waits until all three have begun, which they can only do on three threads at once.
    std::barrier allBegun(3);
    std::atomic<int> done = 0;
    crew.run(3, [&](int) {
        allBegun.arrive_and_wait();
        ++done;
    });
    EXPECT_EQ(done, 3);
}

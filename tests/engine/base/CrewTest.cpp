#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/Crew.h"

namespace {

/// Waits for `met`, for ten seconds at most: a crew that never gets there fails the test rather than hang it.
bool waitFor(const std::function<bool()>& met) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!met())
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    return true;
}

}  // namespace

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
    std::atomic<int> begun = 0, done = 0;
    crew.run(3, [&](int) {
        ++begun;
        if (waitFor([&] { return begun == 3; })) ++done;
    });
    EXPECT_EQ(done, 3) << "the three tasks never ran at once";
}

TEST(Crew, AStartedJobIsDoneByWhoeverWaitsIfNobodyElseTakesIt) {
    // Without helpers the thread that waits does each task, and only up to the one it waits for.
    Crew alone(0);
    std::vector<int> order;
    const std::function<void(int)> task = [&](int index) { order.push_back(index); };
    const long job = alone.start(4, task);
    EXPECT_THAT(order, testing::IsEmpty());
    alone.waitFor(job, 1);
    EXPECT_THAT(order, testing::ElementsAre(0, 1));
    alone.waitFor(job, 1);
    alone.finish();
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3));
    // Waiting for a job that a later one has followed returns at once: it has finished.
    const long next = alone.start(1, task);
    alone.waitFor(job, 0);
    EXPECT_EQ(order.size(), 4u);
    alone.waitFor(next, 0);
    EXPECT_EQ(order.size(), 5u);
}

TEST(Crew, WaitingForATaskLeavesTheLaterOnesToTheCrew) {
    Crew crew(1);
    std::atomic<bool> waiting = false, laterMayEnd = false;
    std::atomic<int> done = 0, stuck = 0;
    const std::function<void(int)> task = [&](int index) {
        // The first lasts until the other thread waits for it; the second until that wait is over. Had the waiting
        // thread taken the second meanwhile, it would wait for itself.
        if (index == 0) {
            if (!waitFor([&] { return waiting.load(); })) ++stuck;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (index == 1 && !waitFor([&] { return laterMayEnd.load(); })) ++stuck;
        ++done;
    };
    for (int round = 0; round < 5; ++round) {
        waiting = laterMayEnd = false;
        const long job = crew.start(2, task);
        // The crew's one thread is given the first task before this one waits, or this one does it itself.
        waiting = true;
        crew.waitFor(job, 0);
        laterMayEnd = true;
        crew.finish();
    }
    EXPECT_EQ(done, 10);
    EXPECT_EQ(stuck, 0) << "the waiting thread took a later task and waited for itself";
}

#include <gmock/gmock.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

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
    std::atomic<int> done = 0;
    const std::function<void(int)> task = [&](int index) {
        // The first lasts until the other thread waits for it; the second until that wait is over. Had the waiting
        // thread taken the second meanwhile, it would wait for itself.
        if (index == 0) {
            waiting.wait(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (index == 1) laterMayEnd.wait(false);
        ++done;
    };
    for (int round = 0; round < 5; ++round) {
        waiting = laterMayEnd = false;
        const long job = crew.start(2, task);
        // The crew's one thread is given the first task before this one waits, or this one does it itself.
        waiting = true;
        waiting.notify_all();
        crew.waitFor(job, 0);
        laterMayEnd = true;
        laterMayEnd.notify_all();
        crew.finish();
    }
    EXPECT_EQ(done, 10);
}

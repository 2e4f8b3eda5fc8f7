/*
 * Feeds a pacer made-up clock readings and counts the steps it grants.
 */
#include "engine/window/StepPacer.h"

#include <gtest/gtest.h>

TEST(StepPacer, KeepsSixtyStepsASecondAndDropsAStall) {
    for (int refreshRate : {25, 60, 144}) {
        StepPacer pacer(0);
        int steps = 0;
        for (int i = 0; i < 10 * refreshRate; ++i) steps += pacer.takeSteps(static_cast<double>(i) / refreshRate);
        EXPECT_NEAR(steps, 600, 2) << refreshRate;
        EXPECT_EQ(pacer.takeSteps(100), StepPacer::mostSteps);
        // The rest of the 90-second stall is forgotten, not owed.
        EXPECT_EQ(pacer.takeSteps(100.001), 0);
    }
}

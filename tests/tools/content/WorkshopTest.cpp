/*
 * Runs small shell commands through runProgram to check the output it returns and the errors it
 * throws on failure and on timeout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "content/Workshop.h"
#include "engine/base/Error.h"

using baking::runProgram, testing::HasSubstr, testing::ThrowsMessage;

TEST(RunProgram, ReturnsWhatItPrintedAndThrowsWhatAFailurePrinted) {
    // Both output streams are captured into one string, in the order they were written.
    EXPECT_EQ(runProgram({"sh", "-c", "echo out; echo err >&2"}), "out\nerr\n");
    EXPECT_THAT([] { runProgram({"sh", "-c", "echo broken; exit 3"}); },
                ThrowsMessage<Error>(HasSubstr("sh failed: broken")));
}

TEST(RunProgram, KillsAProgramThatOutstaysItsPatienceAndNamesIt) {
    using namespace std::chrono;
    // One that keeps its output open, and one that closes it and lingers.
    EXPECT_THAT([] { runProgram({"sleep", "30"}, milliseconds(200)); },
                ThrowsMessage<Error>(HasSubstr("gave up after 200 ms waiting for sleep")));
    // Closed streams end the reading early, so the time limit must also cover the wait for the
    // exit.
    EXPECT_THAT([] { runProgram({"sh", "-c", "exec >&- 2>&-; sleep 30"}, milliseconds(200)); },
                ThrowsMessage<Error>(HasSubstr("gave up after 200 ms waiting for sh to exit")));
}

#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

/// Gone, or ended and waiting only for whoever took it over to collect it.
bool hasEnded(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    return kill(pid, 0) != 0 || !(status >> number >> name >> state) || state == "Z";
}

}  // namespace

TEST(VirtualDisplay, TheServerEndsWithTheProcessThatStartedItEvenOneThatCrashes) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t crashing = fork();
    ASSERT_GE(crashing, 0);
    if (crashing == 0) {
        // A process that crashes runs no destructor.
        const VirtualDisplay display;
        const pid_t server = display.name().empty() ? 0 : display.pid();
        if (write(told[1], &server, sizeof server) != sizeof server) _exit(1);
        std::abort();
    }
    close(told[1]);
    pid_t server = 0;
    const bool heard = read(told[0], &server, sizeof server) == sizeof server;
    close(told[0]);
    int status = 0;
    waitpid(crashing, &status, 0);
    ASSERT_TRUE(heard) << "the crashing process named no server";
    if (server == 0) GTEST_SKIP() << "Xvfb is not installed";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the process that started the server did not crash";

    constexpr int deadlineMilliseconds = 10'000;
    for (int waited = 0; !hasEnded(server); waited += 10) {
        if (waited >= deadlineMilliseconds) {
            kill(server, SIGKILL);
            FAIL() << "Xvfb " << server << " outlived the process that started it by " << waited << " ms";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

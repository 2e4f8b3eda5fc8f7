/*
 * Checks the lifetime of a virtual display and of its clients, and what can be read from it. The
 * first two tests fork a child and have it report through a pipe, so the parent knows which
 * process to watch after a crash or a reset. Each test skips itself where Xvfb is missing, which
 * shows as an empty display name.
 */
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"
#include "support/Bystander.h"
#include "support/Processes.h"

TEST(VirtualDisplay, TheServerEndsWithTheProcessThatStartedItEvenOneThatCrashes) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t crashing = fork();
    ASSERT_GE(crashing, 0);
    if (crashing == 0) {
        // A process that crashes runs no destructor.
        const VirtualDisplay display;
        // Zero tells the parent that there is no server, so it can skip the test instead of
        // failing.
        const pid_t server = display.name().empty() ? 0 : display.pid();
        if (write(told[1], &server, sizeof server) != sizeof server) _exit(1);
        std::abort();
    }
    // Must come before the read: while the parent holds a write end, a child that died without
    // writing would leave the read waiting for ever.
    close(told[1]);
    pid_t server = 0;
    const bool heard = read(told[0], &server, sizeof server) == sizeof server;
    close(told[0]);
    int status = 0;
    waitpid(crashing, &status, 0);
    ASSERT_TRUE(heard) << "the crashing process named no server";
    if (server == 0) GTEST_SKIP() << "Xvfb is not installed";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the process that started the server did not crash";

    if (!endsWithin(10'000, [&] { return hasEnded(server); })) {
        // Ends the server before failing, so it does not outlive the test as well.
        kill(server, SIGKILL);
        FAIL() << "Xvfb " << server << " outlived the process that started it by 10 s";
    }
}

TEST(VirtualDisplay, AClientThatDoesNotNoticeTheDisplayGoEndsWithIt) {
    // Held in an optional so that reset() can end the display in the middle of the test.
    std::optional<VirtualDisplay> display(std::in_place);
    if (display->name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t client = fork();
    ASSERT_GE(client, 0);
    if (client == 0) {
        const Bystander bystander(display->name());
        const char connected = bystander.connected();
        if (write(told[1], &connected, 1) != 1) _exit(1);
        // Sleeps without looking at its connection, so it will not leave by itself when the
        // display goes.
        pause();
        _exit(0);
    }
    close(told[1]);
    char connected = 0;
    const bool heard = read(told[0], &connected, 1) == 1;
    close(told[0]);
    const auto collect = [&] {
        kill(client, SIGKILL);
        waitpid(client, nullptr, 0);
    };
    // Comes before the assertion, which returns from the test and would leave the child behind.
    if (!heard || !connected) collect();
    ASSERT_TRUE(heard && connected) << "the client could not connect";

    EXPECT_THAT(display->clients(), testing::Contains(client));
    display.reset();
    // Asked before collect(), which kills the client and would make the answer true in any case.
    // The child has not been waited for yet, so its pid cannot belong to another process.
    const bool ended = hasEnded(client);
    collect();
    EXPECT_TRUE(ended) << "a client of the display outlived it";
}

TEST(VirtualDisplay, NothingStartedMeanwhileHasASessionBusLaunchedOntoIt) {
    const VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    if (std::system("command -v dbus-launch >/dev/null") != 0)
        GTEST_SKIP() << "dbus-x11, which would, is not installed";
    // Asks for the session bus, as SDL does as it starts. Where none is named, D-Bus launches one for the display,
    // which stays connected to it.
    EXPECT_NE(std::system("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                          "org.freedesktop.DBus.ListNames >/dev/null 2>&1"),
              0)
        << "a session bus answered";
    std::string others;
    for (pid_t client : display.clients()) {
        std::ifstream name("/proc/" + std::to_string(client) + "/comm");
        // The test itself may be connected, so its own pid is passed over; the others are listed
        // by name for the failure message.
        if (client != getpid())
            others += " " + std::to_string(client) + " " + std::string(std::istreambuf_iterator(name), {});
    }
    EXPECT_EQ(others, "") << "other processes are connected to the display";
}

TEST(VirtualDisplay, TheGameWindowIsReadBesideWindowsThatShowNothing) {
    const VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    constexpr int width = 96, height = 128;
    Window window("果香家园", {width, height});
    scenes::loadText("Plain", R"(<scene><Camera name="Camera" background="#336699"/></scene>)");
    frame::step();
    window.present();
    window.pumpEvents(false);

    // Above the game's window.
    const Bystander bystander(display.name());
    ASSERT_TRUE(bystander.connected());

    EXPECT_EQ(display.legacyWindowName(), "果香家园");
    const std::vector<unsigned> pixels = display.windowPixels(width, height);
    // All 96 * 128 = 12288 pixels must have the camera's background colour, so no part of the
    // bystander's window may show.
    EXPECT_EQ(std::ranges::count(pixels, 0x336699u), width * height);
}

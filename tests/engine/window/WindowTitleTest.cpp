#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

TEST(WindowTitle, TheOldNamePropertyReadsAsTheTitle) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    setenv("DISPLAY", display.name().c_str(), 1);
    {
        Window window("果香家园", {320, 480});
        EXPECT_EQ(display.legacyWindowName(), "果香家园");
    }
    unsetenv("DISPLAY");
}

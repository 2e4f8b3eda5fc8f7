/*
 * Gives a window a non-ASCII title and expects the display's legacy name property to return the
 * same text.
 */
#include <gtest/gtest.h>

#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

TEST(WindowTitle, TheOldNamePropertyReadsAsTheTitle) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    Window window("果香家园", {320, 480});
    EXPECT_EQ(display.legacyWindowName(), "果香家园");
}

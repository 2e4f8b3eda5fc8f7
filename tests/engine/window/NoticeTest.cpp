/*
 * Checks that notices shown together share one banner, a line each, and that a repeated one adds
 * no line.
 */
#include <gtest/gtest.h>

#include "drive/Paths.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/window/Notice.h"

TEST(Notice, OneThatComesWhileAnotherIsShownJoinsItOnceAndTheyLeaveTogether) {
    scenes::loadText("Stage", "<scene/>");
    frame::step();
    showNotice("存档文件已损坏。");
    showNotice("设备存储空间已满。");
    showNotice("设备存储空间已满。");
    frame::step();
    EXPECT_EQ(paths::all("NoticeBanner", paths::Among::Active).size(), 1);
    EXPECT_EQ(shownNotice(), "存档文件已损坏。\n设备存储空间已满。");

    // Steps through thirteen seconds of game time, after which both lines must be gone.
    for (int step = 0; step < 13 / frame::stepSeconds; ++step) frame::step();
    EXPECT_EQ(shownNotice(), "");
    EXPECT_TRUE(paths::all("NoticeBanner", paths::Among::Active).empty());
}

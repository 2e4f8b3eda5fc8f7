#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

TEST(WindowPresent, AStillSceneIsShownOnceAndAChangeIsShownAsItIs) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    setenv("DISPLAY", display.name().c_str(), 1);
    {
        constexpr int width = 108, height = 192;
        Window window("Present", {width, height});
        scenes::loadText("Still", R"(<scene><Camera name="Camera" background="#000"/>
            <SpriteRenderer name="a" sprite="kit/white" drawSize="2" color="#0f0"/>
            <SpriteRenderer name="b" sprite="kit/heart" drawSize="3" pos="2 5"/></scene>)");
        frame::step();
        window.present();
        const long shown = window.presentedFrames();
        for (int i = 0; i < 5; ++i) {
            frame::step();
            window.present();
        }
        EXPECT_EQ(window.presentedFrames(), shown) << "a frame that looks as the last was shown again";

        // Each change is shown, and the window then looks as a frame drawn afresh.
        for (const Vec2& place : {Vec2(-3, -6), Vec2(1, -1)}) {
            scenes::root().at("a")->setLocalPosition(place);
            frame::step();
            window.present();
            window.pumpEvents(false);
            const Screenshot afresh = renderer::screenshot(width, height);
            const std::vector<unsigned> pixels = display.windowPixels(width, height);
            ASSERT_EQ(pixels.size(), afresh.bytes.size() / 4);
            int unlike = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const unsigned a = pixels[y * width + x], b = afresh.at(x, y);
                    for (int shift : {0, 8, 16})
                        unlike += std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 8;
                }
            EXPECT_EQ(unlike, 0) << place.x << ", " << place.y;
        }
        EXPECT_EQ(window.presentedFrames(), shown + 2);
    }
    unsetenv("DISPLAY");
}

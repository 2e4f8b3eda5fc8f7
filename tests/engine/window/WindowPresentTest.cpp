#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int width = 108, height = 192;

/// The channels of what the window shows that differ from a frame drawn afresh by more than the rounding of a software
/// rasteriser's two paths.
int unlikeAfresh(const VirtualDisplay& display) {
    const Screenshot afresh = renderer::screenshot(width, height);
    const std::vector<unsigned> pixels = display.windowPixels(width, height);
    if (pixels.size() != afresh.bytes.size() / 4) return width * height * 3;
    int unlike = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned a = pixels[y * width + x], b = afresh.at(x, y);
            for (int shift : {0, 8, 16}) unlike += std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 8;
        }
    return unlike;
}

/// A window of that size on an X server of its own. Each test closes its window before the server goes.
class WindowPresent : public testing::Test {
protected:
    void SetUp() override {
        if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    }

    VirtualDisplay display;
};

}  // namespace

TEST_F(WindowPresent, AStillSceneIsShownOnceAndAChangeIsShownAsItIs) {
    {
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
            EXPECT_EQ(unlikeAfresh(display), 0) << place.x << ", " << place.y;
        }
        EXPECT_EQ(window.presentedFrames(), shown + 2);
    }
}

TEST_F(WindowPresent, AMinuteOfSmallMovesLeavesTheWindowAsAFrameDrawnAfresh) {
    {
        Window window("Minute", {width, height});
        // Ten pixels to a unit. What breathes and turns moves by a fraction of a pixel a frame, the walker by half a
        // pixel until it stops halfway through, and the lamp's light changes now and then.
        scenes::loadText("Minute", R"(<scene><Camera name="Camera" background="#000"/>
            <SpriteRenderer name="floor" sprite="kit/white" drawSize="10.8 19.2" color="#306030"/>
            <SpriteRenderer name="breather" sprite="kit/heart" drawSize="3" pos="-2 4"/>
            <SpriteRenderer name="turner" sprite="kit/rounded" drawSize="4" pos="2 -3" color="#ffcc80c0"/>
            <SpriteRenderer name="walker" sprite="kit/heart" drawSize="2" pos="-3 0"/>
            <SpriteRenderer name="lamp" sprite="kit/white" drawSize="1" pos="3 6"/></scene>)");
        frame::step();
        Object& root = scenes::root();
        constexpr int frames = 60 * 60;
        long shownWhileWalking = 0;
        for (int frame = 0; frame <= frames; ++frame) {
            const float breath = std::sin(frame * 6.2832f / 180);
            root.at("breather")->setLocalScale(1 + 0.02f * breath);
            root.at("turner")->setLocalRotation({0, 0, frame * 0.3f});
            if (frame < frames / 2) root.at("walker")->setLocalPosition({-3 + 0.05f * (frame % 120), 0});
            if (frame % 30 == 0) root.at<SpriteRenderer>("lamp")->color.a = 0.5f + 0.5f * (frame / 30 % 2);
            if (frame == frames / 2) shownWhileWalking = window.presentedFrames();
            frame::step();
            window.present();
        }
        // Without the walker, most frames change by less than a quarter of a pixel, and are held.
        EXPECT_LT(window.presentedFrames() - shownWhileWalking, frames / 2 * 2 / 3);
        // Everything moves on by about half a pixel: each is shown where it is, as a frame drawn whole shows it.
        root.at("breather")->setLocalPosition({-1.95f, 4});
        root.at("turner")->setLocalRotation({0, 0, frames * 0.3f + 2});
        root.at("walker")->setLocalPosition({3, 0});
        root.at("lamp")->setLocalPosition({3.05f, 6});
        frame::step();
        window.present();
        window.pumpEvents(false);
        EXPECT_EQ(unlikeAfresh(display), 0);
    }
}

TEST_F(WindowPresent, WhileNothingIsTouchedASlowMoveIsShownEveryOtherStepAndWhereItEnds) {
    {
        Window window("Slow", {width, height});
        scenes::loadText("Slow", R"(<scene><Camera name="Camera" background="#000"/>
            <SpriteRenderer name="floor" sprite="kit/white" drawSize="10.8 19.2" color="#306030"/>
            <SpriteRenderer name="dot" sprite="kit/heart" drawSize="1"/></scene>)");
        frame::step();
        Object& dot = *scenes::root().at("dot");
        const auto stepAndShow = [&](int steps, float pixelsEach) {
            const long before = window.presentedFrames();
            for (int step = 0; step < steps; ++step) {
                dot.setLocalPosition(dot.localPosition() + Vec3(pixelsEach / 10, 0, 0));
                frame::step();
                window.present();
            }
            return window.presentedFrames() - before;
        };
        stepAndShow(61, 0);
        EXPECT_EQ(stepAndShow(60, 0.5f), 30) << "a slow move while nothing is touched";
        // Where it stops is shown a step later at most, as a frame drawn afresh shows it.
        stepAndShow(1, 0);
        window.pumpEvents(false);
        EXPECT_EQ(unlikeAfresh(display), 0);

        // A move the player may be making is shown at every step, and so is all else for a second after.
        input::inject::pointerDown({20, 20});
        EXPECT_EQ(stepAndShow(10, 0.5f), 10) << "while the pointer is held";
        input::inject::pointerUp({20, 20});
        EXPECT_EQ(stepAndShow(30, 0.5f), 30) << "just after";
        // A large change is shown at every step: the dot leaps to and fro across the window.
        stepAndShow(61, 0);
        long leapt = 0;
        for (int leap = 0; leap < 10; ++leap) leapt += stepAndShow(1, leap % 2 ? 40 : -40);
        EXPECT_EQ(leapt, 10) << "a fast move";
    }
}

TEST_F(WindowPresent, AResizedWindowIsShownWholeAndThenInParts) {
    {
        Window window("Resized", {width, height});
        scenes::loadText("Resized", R"(<scene><Camera name="Camera" background="#000"/>
            <SpriteRenderer name="a" sprite="kit/white" drawSize="2" color="#0f0"/></scene>)");
        frame::step();
        const auto show = [&](Vec2 place) {
            scenes::root().at("a")->setLocalPosition(place);
            frame::step();
            window.present();
            window.pumpEvents(false);
        };
        show({0, 0});
        // Larger, smaller and back, as a player drags a corner: each size is shown at once, and what changes after.
        for (const glm::ivec2& size :
             {glm::ivec2(width + 30, height - 20), glm::ivec2(width - 20, height - 40), glm::ivec2(width, height)}) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
            window.pumpEvents(false);
            show({1, 1});
            show({0, 0});
        }
        for (const Vec2& place : {Vec2(-2, 3), Vec2(-1, 3)}) {
            show(place);
            EXPECT_EQ(unlikeAfresh(display), 0) << place.x << ", " << place.y;
        }
    }
}

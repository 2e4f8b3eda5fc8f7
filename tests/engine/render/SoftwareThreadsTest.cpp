/*
 * Watches on which cores the rasteriser's threads may run as frames change little or much of the
 * picture. The test draws a scene into a surface, alters it, draws again, and after that reads the
 * threads' affinity from the system. The frames build on each other: each is compared with what
 * the surface got before, so their order matters.
 */
#include "engine/render/gl/SoftwareThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

namespace {

/// The cores on which each of the software rasteriser's threads may run.
std::vector<cpu_set_t> rasteriserCores() {
    std::vector<cpu_set_t> cores;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // The kernel gives a thread's name in "comm", and the directory's own name is the thread's
        // id, which sched_getaffinity takes below.
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("llvmpipe-")) continue;
        cpu_set_t set;
        // Should the thread end before it is asked, the set stays empty and its count of 0 fails
        // the checks.
        CPU_ZERO(&set);
        sched_getaffinity(std::stoi(task.path().filename().string()), sizeof set, &set);
        cores.push_back(set);
    }
    return cores;
}

}  // namespace

TEST(SoftwareThreads, StayOnOneCoreWhileAFrameChangesAFewTilesInPlaceAndSpreadForMore) {
    screen::setShape(540, 960);
    scenes::loadText("Test", R"(<scene><Camera name="Camera" background="#000"/>
        <SpriteRenderer name="dot" sprite="kit/white" drawSize="1" color="#0f0"/></scene>)");
    frame::step();
    const Offscreen target(540, 960);
    renderer::Surface surface(true);
    // A whole first frame has to be drawn before the threads are looked for and before a later
    // frame can count as a small change.
    ASSERT_TRUE(renderer::drawFrame(540, 960, &surface));
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    // With one core, gathered and spread threads would look the same.
    if (CPU_COUNT(&all) < 2 || rasteriserCores().empty()) GTEST_SKIP() << "the rasteriser has no threads to gather";

    scenes::root().at("dot")->setLocalPosition({2, 3});
    ASSERT_TRUE(renderer::drawFrame(540, 960, &surface));
    for (const cpu_set_t& cores : rasteriserCores()) EXPECT_EQ(CPU_COUNT(&cores), 1);

    // A new background touches the whole picture, unlike the dot's move.
    Camera::main()->background = Color::hex(0x808080);
    ASSERT_TRUE(renderer::drawFrame(540, 960, &surface));
    for (const cpu_set_t& cores : rasteriserCores()) EXPECT_TRUE(CPU_EQUAL(&cores, &all));

    // A surface that does not keep its pixels is mended in a copy, which is then shown whole.
    renderer::Surface copied(false);
    ASSERT_TRUE(renderer::drawFrame(540, 960, &copied));
    for (const Vec2& place : {Vec2(-2, -3), Vec2(-2, -2), Vec2(-1, -2)}) {
        scenes::root().at("dot")->setLocalPosition(place);
        ASSERT_TRUE(renderer::drawFrame(540, 960, &copied));
    }
    for (const cpu_set_t& cores : rasteriserCores()) EXPECT_TRUE(CPU_EQUAL(&cores, &all));
}

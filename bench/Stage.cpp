#include "Stage.h"

#include <GLES2/gl2.h>

#include <utility>

#include "drive/Home.h"
#include "drive/journey/Traveller.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SoftwareThreads.h"
#include "engine/time/Frame.h"

Stage::Stage(glm::ivec2 size, const std::string& server)
    : game({.server = server, .size = size, .runFrame = [this] { runFrame(); }}),
      size_(size),
      target_(size.x, size.y),
      surface_(true) {}

void Stage::stepAndDraw() {
    frame::step();
    // As a window does, which shows a frame only if it looks any different.
    renderer::drawFrame(size_.x, size_.y, &surface_);
    glFinish();
}

void Stage::replay() {
    // It paints the whole frame, which the rasteriser's threads share out among all cores.
    gatherSoftwareThreads(false);
    GlDevice& device = GlDevice::current();
    const Rect area{{0, 0}, size_};
    const Ref<Camera> camera = Camera::main();
    if (!recorded_.coversSurface()) device.clear(area, camera ? camera->background : Color());
    device.draw(recorded_, area);
    glFinish();
}

void Stage::runFrame() {
    if (counts_ && counts_()) {
        timings_.time([this] { stepAndDraw(); });
        recorded_ = renderer::lastRecorded();
        replays.time([this] { replay(); });
    } else if (frame::count() % drawEvery == 0) {
        stepAndDraw();
    } else {
        frame::step();
    }
}

Timings Stage::timeFrames(const std::function<void()>& play, const std::function<bool()>& counts) {
    counts_ = counts;
    replays = Timings();
    play();
    counts_ = {};
    return std::exchange(timings_, Timings());
}

void Stage::dismissWelcome() {
    // The cash activity welcomes a player past its level with a red packet over the home.
    if (game.isShown("HongBao(Clone)/Close/Button"))
        game.run("tap HongBao(Clone)/Close/Button\ntap HongBao(Clone)/Open/Button\nwait 1");
    // Each new day brings its sign-in, and more; one still opening takes no taps yet, so it is waited for.
    for (int glances = 0; closeAnUnaskedPopUp(game) || game.isShown("SignInObj"); ++glances) {
        if (glances == 10) fail("a pop-up stays over the home");
        game.wait(1);
    }
}

void Stage::goToLevel() {
    dismissWelcome();
    game.run(R"(
        tap Top/map
        wait 0.6
        tap Play/Play
        until scene PlayScene
        settle)");
}

void Stage::goHome() {
    game.run(R"(
        tap Setting
        wait 0.5
        tap Leave_Button
        wait 0.6
        tap G02//Leave
        until scene MapScene)");
    waitForHome(game);
    game.wait(1);
}

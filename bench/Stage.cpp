#include "Stage.h"

#include <GLES2/gl2.h>

#include <utility>

#include "drive/Home.h"
#include "engine/render/Renderer.h"
#include "engine/time/Frame.h"

namespace {

constexpr int width = 540, height = 960;

void stepAndDraw() {
    frame::step();
    renderer::drawFrame(width, height);
    glFinish();
}

}  // namespace

Stage::Stage() : game({.size = {width, height}, .runFrame = [this] { runFrame(); }}), target_(width, height) {}

void Stage::runFrame() {
    if (counts_ && counts_())
        timings_.time(stepAndDraw);
    else if (frame::count() % drawEvery == 0)
        stepAndDraw();
    else
        frame::step();
}

Timings Stage::timeFrames(const std::function<void()>& play, const std::function<bool()>& counts) {
    counts_ = counts;
    play();
    counts_ = {};
    return std::exchange(timings_, Timings());
}

void Stage::goToLevel() {
    // The cash activity welcomes a player past its level with a red packet over the home.
    if (game.isShown("HongBao(Clone)/Close/Button"))
        game.run("tap HongBao(Clone)/Close/Button\ntap HongBao(Clone)/Open/Button\nwait 1");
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

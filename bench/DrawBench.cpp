// A background and 243 sprites at 540×960: straight through OpenGL, and as a scene through the whole renderer.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Figures.h"
#include "Timings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

namespace {

constexpr int width = 540, height = 960;
/// In world units: the camera shows 19.2 of them over the height.
constexpr float pixel = 19.2f / height;

/// Three layers on each of 81 cells.
constexpr const char* board = R"(<scene>
  <Camera name="Camera"/>
  <SpriteRenderer name="Background" drawSize="10.8 19.2"/>
  <repeat layer="kit/dot, kit/heart, kit/star">
    <object name="Layer">
      <repeat count="81">
        <SpriteRenderer name="Sprite" sprite="{layer}" pos="{i%9*1.15-4.6} {i\9*1.15-4.6}" drawSize="1.15"/>
      </repeat>
    </object>
  </repeat>
</scene>)";

void loadBoard() {
    screen::setShape(width, height);
    scenes::loadText("Board", board);
    frame::step();
    scenes::root().at<SpriteRenderer>("Background")->sprite = Sprite::forTexture("background", width, height);
}

/// The least any renderer must do: vertices, textures and shader are already in place, and only the draws count.
void drawBare(const DrawList& list) {
    GlDevice& device = GlDevice::current();
    for (const DrawList::Batch& batch : list.batches()) {
        device.textures.bind(*batch.page, batch.level);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glFinish();
}

/// The same picture through the whole engine: a frame, the recording, the planning and the upload.
void drawWhole() {
    // A still picture would not be drawn again, so the camera steps one pixel to and fro: every pixel changes, and
    // none is scaled, as none is on the floor.
    Camera::main()->object().setLocalPosition(Vec2(frame::count() % 2 ? pixel : 0, 0));
    frame::step();
    renderer::drawFrame(width, height);
    glFinish();
}

/// The two take turns, so that a machine that others are using slows both alike.
void drawFloorAndScene(benchmark::State& state) {
    loadBoard();
    const Offscreen target(width, height);
    GlDevice& device = GlDevice::current();
    DrawList list;
    renderer::record(list, {width, height});
    renderer::drawFrame(width, height);
    Timings floor, scene;
    for (auto _ : state) {
        // Puts the floor's vertices back in place, untimed.
        do {
            device.textures.beginFrame();
            device.draw(list, {{0, 0}, {width, height}});
        } while (device.textures.hasPutOff());
        glFinish();
        floor.time([&] { drawBare(list); });
        scene.time(drawWhole);
    }
    state.counters["draw_floor_ms"] = floor.median();
    state.counters["draw_scene_ms"] = scene.median();
    reportRatio("draw_scene_over_floor", "draw_scene_ms", "draw_floor_ms");
}

BENCHMARK(drawFloorAndScene)->Name("draw")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// A whole frame of a resting level, stepped and drawn at 540×960: with one board, and with a jigsaw set of nine.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Figures.h"
#include "drive/Driver.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Offscreen.h"
#include "support/TestLevel.h"

namespace {

constexpr int width = 540, height = 960;

void playFrames(benchmark::State& state, const TestLevel& level) {
    Driver game;
    level.install();
    game.run("level " + level.name);
    const Offscreen target(width, height);
    // One frame is drawn before the timing, so that what only a first drawing has to prepare does
    // not count.
    renderer::drawFrame(width, height);
    for ([[maybe_unused]] auto run : state) {
        game.step();
        renderer::drawFrame(width, height);
        // OpenGL may queue the draws, so without this wait an iteration could end before its frame
        // is finished.
        glFinish();
    }
}

void oneBoard(benchmark::State& state) {
    playFrames(state, {.pieces = TestLevel::randomPieces()});
}

void nineBoards(benchmark::State& state) {
    TestLevel level{.name = "b4", .pieces = TestLevel::randomPieces()};
    for (int num = 0; num < 9; ++num) {
        const std::string name = "b" + toText(num);
        level.jigsawSet.add(name);
        // The names run from b0 to b8 and b4 is the level itself, so eight boards are added.
        if (name != level.name) level.boards.add({.name = name, .pieces = level.pieces});
    }
    playFrames(state, level);
    // Neither benchmark sets a counter, so both figures are named after the registrations below,
    // with the unit added: another name or unit there would drop the ratio.
    reportRatio("jigsaw_frame_ratio", "jigsaw_frame_ms", "one_board_frame_ms");
}

BENCHMARK(oneBoard)->Name("one_board_frame")->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
BENCHMARK(nineBoards)->Name("jigsaw_frame")->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace

/*
 * Times one frame step of 81 animated pieces in two benchmarks that share one routine: in the
 * first the pieces play a clip without tracks, in the second a looping change of scale.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/time/Frame.h"

namespace {

/// One step with a full board of pieces that all play `clip`.
void stepPieces(benchmark::State& state, const char* clip) {
    const ClipSet clips = ClipSet::fromText(R"(<clips><clip name="Still"/>
        <clip name="Pulse" loop="true"><track scale="0:1, .5:1.1, 1:1"/></clip></clips>)");
    const Ref<Object> board = Object::create("board");
    for (int i = 0; i < 81; ++i) {
        const Ref<Object> piece = Object::create("piece", board);
        piece->add<ClipPlayer>();
        const Ref<Animator> animator = piece->add<Animator>();
        animator->setClips(clips);
        animator->play(clip);
    }
    for (auto _ : state) frame::step();
    // The library may call this function several times before it settles the number of iterations,
    // and pieces left behind would be stepped in the next call too.
    destroyNow(board);
}

void animators_idle_us(benchmark::State& state) {
    stepPieces(state, "Still");
}
BENCHMARK(animators_idle_us)->Unit(benchmark::kMicrosecond);

void animators_playing_us(benchmark::State& state) {
    stepPieces(state, "Pulse");
}
BENCHMARK(animators_playing_us)->Unit(benchmark::kMicrosecond);

}  // namespace

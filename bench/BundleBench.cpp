#include <benchmark/benchmark.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"

namespace {

/// The launch reads the largest bundle whole, within one frame.
void openLevelBundle(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Bundle::open(content::packagedDir() / "Maps/map"));
}
BENCHMARK(openLevelBundle)->Name("bundle_open")->Unit(benchmark::kMillisecond);

}  // namespace

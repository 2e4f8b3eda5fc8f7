/*
 * Keeps each scenario in a table by name and registers a benchmark for it, whose single iteration
 * starts this same program again with the scenario's name. That child process looks the name up,
 * measures, and prints a name and a number per line. The parent reads these lines from a pipe into
 * its counters, and takes a non-zero exit code as failure.
 */
#include "Scenario.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "Figures.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* onVirtualDisplay = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' ";

std::map<std::string, Scenario::Figures (*)()>& scenarios() {
    // Made on first use, because scenarios are globals of several source files, whose order of
    // construction is not fixed.
    static std::map<std::string, Scenario::Figures (*)()> byName;
    return byName;
}

void collectFigures(benchmark::State& state, const std::string& command) {
    for ([[maybe_unused]] auto run : state) {
        FILE* output = popen(command.c_str(), "r");
        char name[64];
        for (double value = 0; output && std::fscanf(output, "%63s %lf", name, &value) == 2;)
            state.counters[name] = value;
        // Closing the pipe also waits for the child and yields its exit status.
        if (!output || pclose(output) != 0) state.SkipWithError("its process failed");
    }
}

}  // namespace

Scenario::Scenario(const std::string& name, Figures (*measure)(), Display display,
                   const std::map<std::string, std::string>& ratios) {
    scenarios()[name] = measure;
    // Captures by value, since the benchmark runs long after the constructor's arguments are gone.
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) {
                                     const char* prefix = display == Windowed ? onVirtualDisplay : "";
                                     collectFigures(state,
                                                    fmt::format("{}'{}' {} {}", prefix, programPath(), option, name));
                                     for (const auto& [ratio, figure] : ratios)
                                         reportRatio(ratio, figure, "draw_floor_ms");
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

int Scenario::play(const std::string& name) {
    logs::guarded(name, [&] {
        if (!scenarios().contains(name)) fail("there is no such scenario");
        for (const auto& [figure, value] : scenarios()[name]()) fmt::print("{} {}\n", figure, value);
    });
    return logs::errorCount() == 0 ? 0 : 1;
}

std::string programPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

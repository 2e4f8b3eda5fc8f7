#include <benchmark/benchmark.h>
#include <sched.h>

#include <map>
#include <nlohmann/json.hpp>

#include "Figures.h"
#include "Scenario.h"
#include "Timings.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace {

struct Ratio {
    std::string figure, baseline;
};

std::map<std::string, double> figures;
std::map<std::string, Ratio> ratios;

/// What the game and its engine promise, at 540×960 on the software renderer.
const std::map<std::string, double> limits = {
    {"play_frame_ratio", 2},      {"home_frame_ratio", 2}, {"worst_frame_ratio", 4},        {"step_p99_us", 500},
    {"headless_us_per_step", 16}, {"first_frame_ms", 150}, {"scene_load_ms", 50},           {"peak_rss_mb", 190},
    {"rss_growth_percent", 2},    {"move_search_us", 100}, {"draw_scene_over_floor", 1.25}, {"board_build_ms", 10},
    {"jigsaw_frame_ratio", 1.5},
};

/// The engine's frame beside a bare replay of its draws, at any window size, and the cost of a window left alone.
const std::map<std::string, double> frameLimits = {
    {"play_frame_overhead", 1.25}, {"home_frame_overhead", 1.25}, {"worst_frame_overhead", 1.25},
    {"worst_frame_big_ms", 16.7},  {"home_frame_big_ms", 8},      {"idle_level_cpu_percent", 5},
    {"idle_home_cpu_percent", 15},
};

/// The cores this process may run on, which `taskset` narrows.
int coreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

void printFigures() {
    fmt::print("\n{:<36}{:>14}{:>10}   on {} cores\n", "Figure", "Value", "At most", coreCount());
    for (const auto& [name, value] : figures) {
        fmt::print("{:<36}{:>14.3f}", name, value);
        for (const auto* table : {&limits, &frameLimits})
            if (const auto limit = table->find(name); limit != table->end())
                fmt::print("{:>10}{}", limit->second, value > limit->second ? "  over" : "");
        fmt::print("\n");
    }
}

/// Collects the counters. A benchmark that gives no figure of its own is listed with its time for one iteration, on the
/// clock that the scenarios use, so that their frames and `draw_floor_ms` are measured alike.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) logs::error("{}: {}", run.benchmark_name(), run.error_message);
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            for (const auto& [name, counter] : run.counters) reportFigure(name, counter.value);
            if (figures.size() == figuresSoFar_)
                reportFigure(timeName(run),
                             Timings::timesProcessor() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime());
        }
        figuresSoFar_ = figures.size();
    }

private:
    static std::string timeName(const Run& run) {
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "_") + run.run_name.args;
        const std::string unit = std::string("_") + benchmark::GetTimeUnitString(run.time_unit);
        return name.ends_with(unit) ? name : name + unit;
    }

    std::size_t figuresSoFar_ = 0;
};

}  // namespace

void reportFigure(const std::string& name, double value) {
    figures[name] = value;
}

void reportRatio(const std::string& name, const std::string& figure, const std::string& baseline) {
    ratios[name] = {figure, baseline};
}

int main(int argc, char** argv) {
    logs::setPrintedLevel(logs::Level::Warning);
    if (argc == 3 && std::string_view(argv[1]) == Scenario::option) return Scenario::play(argv[2]);

    benchmark::Initialize(&argc, argv);
    constexpr std::string_view fileOption = "--figures=";
    const bool writesFile = argc == 2 && std::string_view(argv[1]).starts_with(fileOption);
    if (!writesFile && benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, ratio] : ratios)
        if (figures.contains(ratio.figure) && figures.contains(ratio.baseline))
            reportFigure(name, figures[ratio.figure] / figures[ratio.baseline]);

    printFigures();
    if (writesFile) files::write(argv[1] + fileOption.size(), nlohmann::json(figures).dump(2) + '\n');
    return logs::errorCount() == 0 ? 0 : 1;
}

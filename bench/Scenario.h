#pragma once

#include <map>
#include <string>

/// A benchmark of the whole game. It runs in a process of its own, so that it meets a fresh game, cold caches and no
/// memory but its own. `orchard-bench --scenario NAME` is that process, and the thing to put under a profiler.
class Scenario {
public:
    using Figures = std::map<std::string, double>;
    enum Display { Offscreen, Windowed };

    static constexpr const char* option = "--scenario";

    /// `ratios` names those of its figures that are also given over `draw_floor_ms`.
    /// A windowed scenario gets a virtual display.
    Scenario(const std::string& name, Figures (*measure)(), Display display = Offscreen,
             const std::map<std::string, std::string>& ratios = {});

    /// Prints its figures, one a line, and returns the exit code.
    static int play(const std::string& name);
};

/// Of the running program, beside which the others lie.
std::string programPath();

#pragma once

#include <string>

/// Adds a number to the table of `./check bench` and to build/bench.json. The name ends in its unit: "first_frame_ms".
/// Every counter of a benchmark (`state.counters["name"] = value`) becomes a figure too.
void reportFigure(const std::string& name, double value);

/// Adds a figure that is one figure divided by another, worked out once all benchmarks have run.
void reportRatio(const std::string& name, const std::string& figure, const std::string& baseline);

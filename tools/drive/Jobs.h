#pragma once

#include <functional>

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and so with a fresh game, `atOnce` at a time.
/// Returns how many threw or crashed; each has said why on the standard error. Call it before making any `Driver`.
int runJobs(int count, int atOnce, const std::function<void(int)>& job);

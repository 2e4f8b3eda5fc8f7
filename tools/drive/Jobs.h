#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>

/// Longer than any job of the driver's modes takes, even in an instrumented build: one that outlasts it is stuck.
constexpr double jobDeadlineSeconds = 3600;

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and so with a fresh game, `atOnce` at a time.
/// Returns how many threw, crashed or outlasted `deadlineSeconds` (and were killed); each has said why on the standard
/// error. Call it before making any `Driver`, or anything else that starts a thread.
int runJobs(int count, int atOnce, const std::function<void(int)>& job, double deadlineSeconds = jobDeadlineSeconds);

/// Waits for a child process to end and gives its status as `waitpid` does. One still running after `seconds` is
/// killed, and the wait fails, naming `what` it waited for.
int awaitProcess(pid_t child, double seconds, std::string_view what);

#include "drive/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Process.h"
#include "engine/storage/DataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
/// How often a wait for processes looks whether one has ended.
constexpr auto pollInterval = std::chrono::milliseconds(5);

/// A job's game has closed its data folder by the time it returns or throws, so the process ends as the game's does.
/// A job that made a temporary data folder of its own removes it, as the process ends without destructors.
[[noreturn]] void runInChild(const std::function<void(int)>& job, int index) {
    int status = EXIT_SUCCESS;
    try {
        job(index);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = EXIT_FAILURE;
    }
    dataFolder::removeTemporary();
    endProcess(status);
}

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// Kills a child that outlasted its deadline, and takes its status so that it leaves no zombie.
void putDown(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int runJobs(int count, int atOnce, const std::function<void(int)>& job, double deadlineSeconds) {
    if (atOnce < 1) fail("at least one job must run at a time");
    struct Running {
        int index;
        Clock::time_point deadline;
    };
    std::map<pid_t, Running> running;
    int failures = 0;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < atOnce) {
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) fail("cannot start a process: {}", std::strerror(errno));
            if (child == 0) runInChild(job, next);
            running[child] = {next++, after(deadlineSeconds)};
            continue;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended < 0) fail("cannot wait for a process: {}", std::strerror(errno));
        if (ended == 0) {
            for (auto each = running.begin(); each != running.end();) {
                if (Clock::now() < each->second.deadline) {
                    ++each;
                    continue;
                }
                fmt::print(stderr, "job {} was still running after {} s, and was killed\n", each->second.index,
                           deadlineSeconds);
                putDown(each->first);
                ++failures;
                each = running.erase(each);
            }
            std::this_thread::sleep_for(pollInterval);
            continue;
        }
        if (!running.contains(ended)) continue;
        if (WIFSIGNALED(status))
            fmt::print(stderr, "job {} crashed: {}\n", running[ended].index, strsignal(WTERMSIG(status)));
        failures += status != 0;
        running.erase(ended);
    }
    return failures;
}

int awaitProcess(pid_t child, double seconds, std::string_view what) {
    for (const Clock::time_point deadline = after(seconds);;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended < 0) fail("cannot wait for {}: {}", what, std::strerror(errno));
        if (ended == child) return status;
        if (Clock::now() >= deadline) {
            putDown(child);
            fail("gave up after {} s waiting for {} to end", seconds, what);
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

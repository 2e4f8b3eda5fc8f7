#include "drive/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Process.h"
#include "engine/storage/DataFolder.h"

namespace {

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

}  // namespace

int runJobs(int count, int atOnce, const std::function<void(int)>& job) {
    if (atOnce < 1) fail("at least one job must run at a time");
    std::map<pid_t, int> running;
    int failures = 0;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < atOnce) {
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) fail("cannot start a process: {}", std::strerror(errno));
            if (child == 0) runInChild(job, next);
            running[child] = next++;
            continue;
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) fail("cannot wait for a process: {}", std::strerror(errno));
        if (WIFSIGNALED(status))
            fmt::print(stderr, "job {} crashed: {}\n", running[ended], strsignal(WTERMSIG(status)));
        failures += status != 0;
        running.erase(ended);
    }
    return failures;
}

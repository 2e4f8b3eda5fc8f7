#include "engine/render/gl/SoftwareThreads.h"

#include <dirent.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Statics.h"
#include "engine/base/Text.h"

namespace {

/// Mesa's rasteriser names each of its threads after itself and its number.
std::vector<int> rasteriserThreads() {
    std::vector<int> threads;
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks) return threads;
    while (const dirent* task = readdir(tasks)) {
        const std::optional<int> id = tryParseInt(task->d_name);
        if (!id) continue;
        std::string name;
        std::getline(std::ifstream(std::string("/proc/self/task/") + task->d_name + "/comm"), name);
        if (name.starts_with("llvmpipe-")) threads.push_back(*id);
    }
    closedir(tasks);
    return threads;
}

/// The rasteriser's threads are made with its first context and live as long as the process, but each takes its
/// name only once it runs: they are sought again, a few times at most, until as many are found as it was given. A
/// program that makes contexts one game after another finds them anew for each game.
struct Gathering {
    std::vector<int> threads;
    int searches = 0;
    /// Where they are now: on one core, or spread (-1).
    int gatheredOn = -1;
};
Gathering gathering;
const statics::Reset resetGathering(statics::Order::Engine, [] { gathering = {}; });

}  // namespace

void limitSoftwareThreads() {
    constexpr int mostThreads = 8;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : mostThreads;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(available, 1, mostThreads)).c_str(), 0);
}

void gatherSoftwareThreads(bool together) {
    static cpu_set_t all;
    static const bool known = sched_getaffinity(0, sizeof all, &all) == 0 && CPU_COUNT(&all) > 1;
    static const int given =
        tryParseInt(std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "").value_or(0);
    auto& [threads, searches, gatheredOn] = gathering;
    const int core = together ? sched_getcpu() : -1;
    if (!known || given <= 0 || core == gatheredOn) return;
    if (std::ssize(threads) < given && searches < 10) {
        threads = rasteriserThreads();
        ++searches;
    }
    gatheredOn = core;
    cpu_set_t one;
    CPU_ZERO(&one);
    if (core >= 0) CPU_SET(core, &one);
    for (int thread : threads) sched_setaffinity(thread, sizeof(cpu_set_t), core >= 0 ? &one : &all);
}

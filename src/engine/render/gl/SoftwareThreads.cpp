#include "engine/render/gl/SoftwareThreads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

void limitSoftwareThreads() {
    constexpr int mostThreads = 8;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : mostThreads;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(available, 1, mostThreads)).c_str(), 0);
}

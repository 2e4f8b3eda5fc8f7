/*
 * Asks with signal 0, then reads /proc, as a zombie still accepts signals.
 */
#include "support/Processes.h"

#include <signal.h>

#include <fstream>
#include <string>

bool hasEnded(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    return kill(pid, 0) != 0 || !(status >> number >> name >> state) || state == "Z";
}

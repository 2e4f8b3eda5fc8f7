#pragma once

#include <sys/types.h>

#include <chrono>
#include <thread>

/// Gone, or ended and waiting only for its parent to collect it: what can be known of a process one did not start.
bool hasEnded(pid_t pid);

/// Whether `ended` holds within that time, asked every 10 ms.
template <typename Ended>
bool endsWithin(int milliseconds, Ended ended) {
    for (int waited = 0; !ended(); waited += 10) {
        if (waited >= milliseconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

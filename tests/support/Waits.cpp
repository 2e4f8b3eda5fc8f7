/*
 * Puts deadlines on waiting: a loop around the HTTP client's pump, and time limits on blocking
 * sockets.
 */
#include "support/Waits.h"

#include <sys/socket.h>

#include "engine/base/Error.h"
#include "engine/http/Http.h"

void pumpUntil(const std::function<bool()>& done, std::string_view what, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // `done` is asked before the clock, so a result that arrives with the last pump still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("{} did not come within {} s", what, std::chrono::duration<double>(limit).count());
        http::pump();
    }
}

void pumpUntilIdle(std::string_view what, std::chrono::milliseconds limit) {
    pumpUntil(http::isIdle, what, limit);
}

void limitSocketWaits(int socket, std::chrono::milliseconds limit) {
    // 1500 ms become 1 s and 500000 µs; 0 would mean no limit.
    const timeval wait{.tv_sec = static_cast<time_t>(limit.count() / 1000),
                       .tv_usec = static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

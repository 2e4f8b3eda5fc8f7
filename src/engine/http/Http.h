#pragma once

#include <chrono>
#include <cstddef>
#include <string>

/// The HTTP client as a whole; see Request.h and Download.h for what it sends. Main thread only.
namespace http {

/// Begins what was asked for since the last call and reports what has ended. The frame loop calls it between frames.
void pump();
/// Gives requests still under way a moment to reach their server, and forgets everything unreported. For the exit.
void shutDown();
bool isIdle();
/// How many transfers have been asked for and not yet reported.
std::size_t underWay();

/// Offline, everything fails unsent.
void setOffline(bool offline);
bool isReachable();

/// In lockstep `pump` (the default) waits for this machine's own servers, one transfer after the other, so that a run
/// without a window is repeatable. A server that stays silent for `patience`, or for as long as a download waits for
/// data before it fails, is not waited for again until it answers.
void setLockstep(bool on, std::chrono::milliseconds patience = std::chrono::seconds(5));

/// While one lives, transfers whose address contains `part` go out but their ends are not reported.
class HeldReplies {
public:
    explicit HeldReplies(std::string part);
    ~HeldReplies();
    HeldReplies(const HeldReplies&) = delete;
    HeldReplies& operator=(const HeldReplies&) = delete;

private:
    std::string part_;
};

}  // namespace http

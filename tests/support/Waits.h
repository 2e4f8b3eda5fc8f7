#pragma once

#include <chrono>
#include <functional>
#include <string_view>

/// What a test waits for has a deadline, past which it fails naming what it waited for rather than hang.

/// Pumps the HTTP client until `done`; throws, naming `what`, once `limit` of real time has passed.
void pumpUntil(const std::function<bool()>& done, std::string_view what,
               std::chrono::milliseconds limit = std::chrono::seconds(30));
/// Until every transfer asked for has been reported.
void pumpUntilIdle(std::string_view what, std::chrono::milliseconds limit = std::chrono::seconds(30));

/// A read or a write on the socket that waits longer than `limit` fails with EAGAIN.
void limitSocketWaits(int socket, std::chrono::milliseconds limit = std::chrono::seconds(30));

#pragma once

#include <string>

/// Passes one whole HTTP request, as an `OddServer` got it, to a server on this machine, and gives its whole reply.
std::string relay(int port, const std::string& request);

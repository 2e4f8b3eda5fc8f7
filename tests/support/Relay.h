#pragma once

#include <string>

/// Passes one whole HTTP request, as an `OddServer` got it, to a server on this machine, and gives its whole reply.
std::string relay(int port, const std::string& request);
/// A reply of the server on `port` as if it came from `url`: the server names its own address in some replies, such
/// as where the game server is, and a server in front of it must stand there for the game to keep talking to it.
std::string asFrom(const std::string& url, int port, std::string reply);

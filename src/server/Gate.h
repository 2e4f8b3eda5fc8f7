#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace server {

/// The server's public door. It takes each connection, reads its whole request within a deadline and only then hands
/// it to the workers behind, on a loopback port of their own, relaying their answer back. So a peer that sends its
/// request slowly, or not at all, ties up no worker: it is cut off at the deadline. Connections are bounded in all and
/// for each peer address.
class Gate {
public:
    struct Limits {
        int deadlineMilliseconds = 5000;
        int mostConnections = 256;
        int mostPerPeer = 64;
        /// Of the request line and headers; a body may be as long as the workers take.
        std::size_t longestHead = 16 << 10;
        std::size_t longestBody = (1 << 20) + (1 << 10);
    };

    /// Listens on `host`:`port` (0 for any free port); throws when it cannot.
    Gate(const std::string& host, int port, int innerPort, Limits limits);
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    int port() const { return port_; }

private:
    void acceptAll();
    void serve(int client, const std::string& peer);
    void leave(const std::string& peer);

    const int innerPort_;
    const Limits limits_;
    int listening_ = -1, port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable allGone_;
    std::map<std::string, int> perPeer_;
    int open_ = 0;
    std::thread acceptor_;
};

}  // namespace server

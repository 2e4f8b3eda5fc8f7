#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback server that says exactly what a test tells it to: rubbish, half a file, or nothing at all.
class OddServer {
public:
    /// Gets the whole request as text and gives the whole reply. An empty reply leaves the connection open and silent;
    /// `hangUp` closes it.
    using Answer = std::function<std::string(const std::string& request)>;

    explicit OddServer(Answer answer);
    ~OddServer();

    /// Without a final "/".
    std::string url() const;
    std::vector<std::string> requests() const;

    /// Hangs up on those who wait, and refuses all who come later. An answer may call it.
    void stopListening();

    /// A reply that closes the connection at once, as a server that has stopped would.
    static constexpr const char* hangUp = "(hang up)";

    /// A reply of status 200 that claims `length` bytes (by default, the truth).
    static std::string ok(const std::string& body, long length = -1);

private:
    void serve();

    Answer answer_;
    int socket_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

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

    /// One by one, each request waits for the answers to those before it; all at once, each is answered on a thread
    /// of its own, in any order, and the answer must bear that.
    enum class Serving { OneByOne, AllAtOnce };

    explicit OddServer(Answer answer, Serving serving = Serving::OneByOne);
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
    /// Gives `connection` its answer and lets go of it, unless the answer is silence.
    void answer(int connection);

    Answer answer_;
    Serving serving_;
    int socket_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> silent_;
    std::vector<std::thread> answering_;
    std::thread thread_;
};

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace server {

/// The server's one door. It takes each connection, reads its whole request within a deadline and only then hands it
/// on, on the connection's own thread. So a peer that sends its request slowly, or not at all, ties up nothing that
/// answers: it is cut off at the deadline. Nothing else listens, so there is no way around it.
///
/// Connections are bounded in all. While there is room, any address may take it, so that many players behind one
/// address log in at once. Once the door is full, each address that holds connections is owed an equal share: a
/// newcomer within its address's share makes room by cutting the oldest unfinished request of the address furthest
/// over its own, and one past its share only by cutting its own oldest unfinished request. A request that is whole is
/// never cut, so a full door of whole requests refuses newcomers until some are answered.
class Gate {
public:
    struct Limits {
        int deadlineMilliseconds = 5000;
        int mostConnections = 256;
        /// Of the request line and headers; a body may be as long as the answering side takes.
        std::size_t longestHead = 16 << 10;
        std::size_t longestBody = (1 << 20) + (1 << 10);
    };

    /// A whole request and the connection it came on, on which the answer is written.
    struct Call {
        /// Its head and body, exactly as long as its framing says.
        std::string request;
        int client = -1;
        std::string peer;
        int peerPort = 0;
        /// The address and port that the peer reached.
        std::string local;
        int localPort = 0;

        /// Writes all of `bytes` to the peer; false once it has gone or has stopped reading for a while.
        bool write(std::string_view bytes) const;
    };
    /// Runs on the connection's thread; the gate closes the connection when it returns.
    using Answer = std::function<void(const Call&)>;

    /// Listens on `host`:`port` (0 for any free port); throws when it cannot.
    Gate(const std::string& host, int port, Answer answer, Limits limits);
    /// Waits until every call that was handed on has been answered.
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    int port() const { return port_; }

private:
    struct Connection {
        std::string peer;
        int socket = -1;
        /// Whole and handed on, so never cut.
        bool whole = false;
        bool cut = false;
    };
    using Entry = std::list<Connection>::iterator;

    void acceptAll();
    /// Under the lock: whether a connection from `peer` may come in, after cutting one to make room if need be.
    bool admit(const std::string& peer);
    bool cutOldestUnfinished(const std::string& peer);
    void serve(Entry entry);
    /// False if the connection was cut meanwhile.
    bool handOn(Entry entry);
    void leave(Entry entry);

    const Answer answer_;
    const Limits limits_;
    int listening_ = -1, port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable allGone_;
    /// By age, oldest first; cut ones stay until their threads end.
    std::list<Connection> connections_;
    /// Of connections not cut.
    std::map<std::string, int> perPeer_;
    int open_ = 0;
    int threads_ = 0;
    std::thread acceptor_;
};

}  // namespace server

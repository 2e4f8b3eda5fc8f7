#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// A request as it came, whole.
struct Call {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    std::string contentType, range;
    std::string body;
    /// The address the request came from, and the one it reached.
    std::string peer, local;
};

/// An answer's body that is read piece by piece as the peer takes it, rather than held whole.
class Body {
public:
    virtual ~Body() = default;
    virtual std::int64_t size() const = 0;
    /// Up to `most` bytes from `offset`; 0 when they cannot be had.
    virtual std::size_t read(std::int64_t offset, char* into, std::size_t most) = 0;
};

struct Answer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string text;
    /// Sent in place of `text` when there is one.
    std::shared_ptr<Body> body;
};

/// The server's one door, an event-driven HTTP server on one thread: slow and idle peers cost it a connection each and
/// hold nothing that answers. Only a request that has come whole goes on to the few threads that answer, and they
/// hand the answer back to be written as the peer takes it, so a peer that reads slowly, or not at all, holds no
/// thread either.
///
/// Each connection's request must come whole, head and body, within a deadline of its own, and its answer must be
/// taken within a longer one; a connection that makes no progress for a while is closed. One address may hold a
/// bounded number of connections, and only a few of its whole requests are answered and written at once, the rest
/// waiting in order (`Share`); the answering threads take one request of each address at a time, the addresses in
/// turn (`Turns`). The connections are bounded by address, in all and in the descriptors they take (`Connections`);
/// the bodies held while they come and wait in all (`Budget`), and the answers held until they are written in all and
/// by address (`AnswerBudget`).
class Gate {
public:
    struct Limits {
        int readMilliseconds = 5000;
        /// For an answer held whole; one with a `Body` is read as the peer takes it, however long.
        int writeMilliseconds = 30000;
        /// Without a byte either way.
        int stallSeconds = 10;
        /// Beyond this, newcomers wait to be taken; nearer than a sixteenth, connections that are not being served,
        /// of the addresses that hold the most of them, are cut to make room.
        int mostConnections = 4096;
        /// The descriptors that connections and the files they stream may take, one for each connection and one for
        /// each file; 0 for all that the process may open but a few, kept for the database and the rest. Once all but
        /// a sixteenth are taken, the slowest readers of files are cut. Bounds the connections too.
        int descriptors = 0;
        /// Beyond this, an address's oldest connection that is not being served is cut for its newcomer, or, when
        /// every one is, the newcomer is closed at once.
        int connectionsPerAddress = 256;
        /// Whole requests of one address being answered or written at once; one with a `Body` stops counting once sent.
        int requestsPerAddress = 4;
        int answeringThreads = 4;
        /// Of the daemon's for each connection, which the head must fit in, with a little room to spare.
        std::size_t connectionMemory = 16 << 10;
        std::size_t longestBody = (1 << 20) + (1 << 10);
        /// Bytes of bodies held in all, from their first byte until they are answered; each counts the length its
        /// head declares. At least the longest body.
        std::size_t requestBytes = 64 << 20;
        /// How long a request that is still coming is spared from being cut for the bytes of another.
        int sparedMilliseconds = 1000;
        /// Bytes of answers held in all and by address, from when a request goes to be answered until its answer is
        /// written: each counts the longest answer held whole until it is answered, then what its answer holds. An
        /// address past its bound waits; past the bound in all, the answers being written for longer than they are
        /// spared are cut, of the address that holds the most, the oldest first; else the request waits, whole, unless
        /// its address holds no answer and has no other connection, when it is answered at once, as one of at most
        /// `answeringThreads` at a time, and its answer, once made, counts its own length and waits, made, if need be.
        /// In all, at least the longest answer.
        std::size_t answerBytes = 32 << 20;
        std::size_t answerBytesPerAddress = 2 * ((1 << 20) + (16 << 10));
        std::size_t longestAnswer = (1 << 20) + (16 << 10);
        int answerSparedMilliseconds = 500;
        /// Of the system's for each connection, as asked of it (it doubles it): what it holds of an answer that its
        /// peer does not take. 0 leaves the system's own, which grows to megabytes.
        int sendBuffer = 64 << 10;
    };

    /// Runs on one of the answering threads.
    using Answering = std::function<Answer(const Call&)>;

    /// Listens on `host`:`port` (0 for any free port); throws when it cannot.
    Gate(const std::string& host, int port, Answering answering, Limits limits);
    /// Answers every request that has come whole, and closes the rest.
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    int port() const { return port_; }

    /// What the files that the process may open allow.
    struct Room {
        /// What the process may open; 0 for any number.
        long openFiles = 0;
        /// The connections held at most, and how many of them may stream a file at once before readers are cut.
        int connections = 0, streaming = 0;
    };
    Room room() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
    int port_ = 0;
};

}  // namespace server

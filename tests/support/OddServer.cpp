/*
 * Listens on a loopback port and sends back, byte for byte, what the callback makes of each
 * request. One thread accepts connections and answers them itself or gives each a thread of its
 * own. An empty reply keeps the connection open and silent until the server ends, while `hangUp`
 * closes it at once.
 */
#include "support/OddServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "support/Waits.h"

namespace {

bool isWhole(const std::string& request) {
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const std::string header = "Content-Length: ";
    const std::size_t length = request.find(header);
    // The 4 is the blank line's length: with the headers ending at 40 and a length of 5, the
    // request is whole at 49 bytes. Without a length it ends with its headers.
    return length == std::string::npos ||
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + header.size()));
}

std::string readRequest(int connection) {
    std::string request;
    char block[4096];
    // A closed connection or a failed read ends the loop too, so the request may be incomplete.
    for (ssize_t size = 0; !isWhole(request) && (size = read(connection, block, sizeof block)) > 0;)
        request.append(block, size);
    return request;
}

}  // namespace

OddServer::OddServer(Answer answer, Serving serving)
    : answer_(std::move(answer)), serving_(serving), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size))
        fail("no loopback port");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&OddServer::serve, this);
}

OddServer::~OddServer() {
    stopListening();
    thread_.join();
    close(socket_);
}

void OddServer::stopListening() {
    // Wakes the thread waiting in `accept`. The descriptor is closed only after that thread was
    // joined.
    shutdown(socket_, SHUT_RDWR);
}

void OddServer::serve() {
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
        if (serving_ == Serving::OneByOne)
            answer(connection);
        else
            answering_.emplace_back(&OddServer::answer, this, connection);
    }
    // Joined first, as these threads may still add to `silent_`.
    for (std::thread& thread : answering_) thread.join();
    for (const int connection : silent_) close(connection);
}

void OddServer::answer(int connection) {
    // A peer that never finishes its request must not keep the server, and the test that ends it, waiting.
    limitSocketWaits(connection);
    const std::string request = readRequest(connection);
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    // Called without the lock, so the callback may take its time or ask for `requests`.
    const std::string reply = answer_(request);
    if (reply == hangUp) {
        close(connection);
        return;
    }
    // Without the flag, a peer that has gone would end the process with SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (!reply.empty()) {
        close(connection);
        return;
    }
    const std::lock_guard lock(mutex_);
    silent_.push_back(connection);
}

std::string OddServer::url() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

std::vector<std::string> OddServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// A negative length means the body's true size. Any other is sent as given: a body of 10 bytes
// with length 20 leaves the client short of 10.
std::string OddServer::ok(const std::string& body, long length) {
    return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                       length < 0 ? std::ssize(body) : length, body);
}

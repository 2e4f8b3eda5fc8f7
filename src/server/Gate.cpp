#include "server/Gate.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a waiting thread looks whether the server is stopping.
constexpr int pollMilliseconds = 100;
constexpr std::size_t block = 1 << 16;

class Socket {
public:
    explicit Socket(int handle = -1) : handle_(handle) {}
    ~Socket() {
        if (handle_ >= 0) ::close(handle_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return handle_; }

private:
    int handle_;
};

/// Waits until the socket can be read, the time is up or the server stops.
bool waitToRead(int socket, Clock::time_point until, const std::atomic<bool>& stopping) {
    while (!stopping) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{socket, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long>(left, pollMilliseconds)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool sendAll(int socket, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The length that the head names for the body; none for a body of another kind, which is not taken.
std::optional<std::size_t> bodyLength(const std::string& head) {
    const std::string headers = lowered(head);
    if (headers.find("\r\ntransfer-encoding:") != std::string::npos) return std::nullopt;
    const std::size_t field = headers.find("\r\ncontent-length:");
    if (field == std::string::npos) return 0;
    const char* digits = headers.c_str() + field + std::strlen("\r\ncontent-length:");
    while (*digits == ' ' || *digits == '\t') ++digits;
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    std::size_t length = 0;
    for (; std::isdigit(static_cast<unsigned char>(*digits)); ++digits) {
        if (length > (std::size_t(1) << 40)) return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(*digits - '0');
    }
    return length;
}

int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error("cannot listen on " + host);
    const int socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    const bool ok = socket >= 0 && ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                    ::bind(socket, found->ai_addr, found->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0;
    ::freeaddrinfo(found);
    if (!ok) {
        if (socket >= 0) ::close(socket);
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    return socket;
}

int boundPort(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

std::string peerOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text, sizeof text);
    else
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof text);
    return text;
}

int connectInside(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in inside{};
    inside.sin_family = AF_INET;
    inside.sin_port = htons(static_cast<std::uint16_t>(port));
    inside.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&inside), sizeof inside) == 0) {
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        return socket;
    }
    if (socket >= 0) ::close(socket);
    return -1;
}

}  // namespace

Gate::Gate(const std::string& host, int port, int innerPort, Limits limits)
    : innerPort_(innerPort), limits_(limits), listening_(listenOn(host, port)), port_(boundPort(listening_)) {
    acceptor_ = std::thread(&Gate::acceptAll, this);
}

Gate::~Gate() {
    stopping_ = true;
    ::shutdown(listening_, SHUT_RDWR);
    acceptor_.join();
    ::close(listening_);
    std::unique_lock lock(mutex_);
    allGone_.wait(lock, [this] { return open_ == 0; });
}

void Gate::acceptAll() {
    while (!stopping_) {
        pollfd waiting{listening_, POLLIN, 0};
        if (::poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int client = ::accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::string peer = peerOf(address);
        {
            const std::lock_guard lock(mutex_);
            if (open_ >= limits_.mostConnections || perPeer_[peer] >= limits_.mostPerPeer) {
                ::close(client);
                continue;
            }
            ++open_;
            ++perPeer_[peer];
        }
        std::thread([this, client, peer] {
            serve(client, peer);
            leave(peer);
        }).detach();
    }
}

void Gate::leave(const std::string& peer) {
    const std::lock_guard lock(mutex_);
    if (--perPeer_[peer] == 0) perPeer_.erase(peer);
    if (--open_ == 0) allGone_.notify_all();
}

void Gate::serve(int clientHandle, const std::string&) {
    const Socket client(clientHandle);
    const int yes = 1;
    ::setsockopt(client.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // Nor may a peer that stops reading the answer hold its thread for good.
    const timeval stalled{.tv_sec = 10, .tv_usec = 0};
    ::setsockopt(client.get(), SOL_SOCKET, SO_SNDTIMEO, &stalled, sizeof stalled);

    // The whole request, head and body, within the deadline.
    const auto until = Clock::now() + std::chrono::milliseconds(limits_.deadlineMilliseconds);
    std::string request;
    std::optional<std::size_t> wanted;
    char bytes[block];
    for (;;) {
        if (!wanted) {
            const std::size_t end = request.find("\r\n\r\n");
            if ((end == std::string::npos ? request.size() : end) > limits_.longestHead) return;
            if (end != std::string::npos) {
                const auto body = bodyLength(request.substr(0, end + 2));
                if (!body || *body > limits_.longestBody) return;
                wanted = end + 4 + *body;
            }
        }
        if (wanted && request.size() >= *wanted) break;
        if (!waitToRead(client.get(), until, stopping_)) return;
        const ssize_t got = ::recv(client.get(), bytes, sizeof bytes, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        request.append(bytes, static_cast<std::size_t>(got));
    }
    request.resize(*wanted);

    const Socket inside(connectInside(innerPort_));
    if (inside.get() < 0 || !sendAll(inside.get(), request.data(), request.size())) return;
    // The answer may be a long file; it goes on as long as both ends keep up, until the workers close.
    while (!stopping_) {
        pollfd waiting{inside.get(), POLLIN, 0};
        const int ready = ::poll(&waiting, 1, pollMilliseconds);
        if (ready == 0) continue;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return;
        const ssize_t got = ::recv(inside.get(), bytes, sizeof bytes, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || !sendAll(client.get(), bytes, static_cast<std::size_t>(got))) return;
    }
}

}  // namespace server

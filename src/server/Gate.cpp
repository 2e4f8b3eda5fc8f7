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
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a waiting thread looks whether the server is stopping.
constexpr int pollMilliseconds = 100;
constexpr std::size_t block = 1 << 16;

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

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// What a head says of the body that follows it.
struct Framing {
    enum Kind {
        Length,
        /// Of a kind that is not taken (chunked).
        Unsupported,
        /// With two lengths, or one that is no number: its end cannot be agreed on.
        Malformed,
    } kind;
    std::size_t length = 0;
};

Framing framingOf(std::string_view head) {
    Framing framing{Framing::Length};
    bool lengthSeen = false;
    for (std::size_t end = head.find("\r\n"); end != std::string_view::npos && end + 2 < head.size();) {
        const std::size_t start = end + 2;
        end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lowered(line.substr(0, colon));
        if (name == "transfer-encoding") return {Framing::Unsupported};
        if (name != "content-length") continue;
        if (std::exchange(lengthSeen, true)) return {Framing::Malformed};
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        if (value.empty() || value.size() > 15 ||
            !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
            return {Framing::Malformed};
        framing.length = std::stoull(std::string(value));
    }
    return framing;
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

/// The address and port of either end of a connection.
std::pair<std::string, int> addressOf(int socket, bool peer) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int got = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    if (got != 0) return {"", 0};
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto* six = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &six->sin6_addr, text, sizeof text);
        return {text, ntohs(six->sin6_port)};
    }
    const auto* four = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &four->sin_addr, text, sizeof text);
    return {text, ntohs(four->sin_port)};
}

constexpr std::string_view badRequest = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

}  // namespace

Gate::Gate(const std::string& host, int port, Answer answer, Limits limits)
    : answer_(std::move(answer)), limits_(limits), listening_(listenOn(host, port)), port_(boundPort(listening_)) {
    acceptor_ = std::thread(&Gate::acceptAll, this);
}

bool Gate::Call::write(std::string_view bytes) const {
    return sendAll(client, bytes.data(), bytes.size());
}

Gate::~Gate() {
    stopping_ = true;
    ::shutdown(listening_, SHUT_RDWR);
    acceptor_.join();
    ::close(listening_);
    std::unique_lock lock(mutex_);
    allGone_.wait(lock, [this] { return threads_ == 0; });
}

void Gate::acceptAll() {
    while (!stopping_) {
        pollfd waiting{listening_, POLLIN, 0};
        if (::poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // Out of descriptors: the waiting connection stays readable, so take a breath before trying again.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
            continue;
        }
        const std::string peer = addressOf(client, true).first;
        const std::lock_guard lock(mutex_);
        if (!admit(peer)) {
            ::close(client);
            continue;
        }
        const Entry entry = connections_.insert(connections_.end(), Connection{.peer = peer, .socket = client});
        ++open_;
        ++perPeer_[peer];
        ++threads_;
        try {
            std::thread([this, entry] {
                serve(entry);
                const int socket = entry->socket;
                // Only once it is off the list, so that no cut can reach a later connection under the same number.
                leave(entry);
                ::close(socket);
            }).detach();
        } catch (const std::system_error&) {
            --open_;
            if (--perPeer_[peer] == 0) perPeer_.erase(peer);
            --threads_;
            connections_.erase(entry);
            ::close(client);
        }
    }
}

bool Gate::admit(const std::string& peer) {
    if (open_ < limits_.mostConnections) return true;
    const auto own = perPeer_.find(peer);
    const int held = own == perPeer_.end() ? 0 : own->second;
    const int addresses = static_cast<int>(perPeer_.size()) + (own == perPeer_.end() ? 1 : 0);
    const int share = std::max(1, limits_.mostConnections / addresses);
    if (held + 1 > share) return cutOldestUnfinished(peer);
    std::vector<std::pair<int, std::string>> over;
    for (const auto& [address, count] : perPeer_)
        if (count > share) over.emplace_back(count, address);
    std::sort(over.begin(), over.end(), std::greater<>());
    return std::any_of(over.begin(), over.end(), [&](const auto& most) { return cutOldestUnfinished(most.second); });
}

bool Gate::cutOldestUnfinished(const std::string& peer) {
    const auto oldest = std::find_if(connections_.begin(), connections_.end(), [&](const Connection& connection) {
        return connection.peer == peer && !connection.whole && !connection.cut;
    });
    if (oldest == connections_.end()) return false;
    oldest->cut = true;
    // Its thread wakes at once, finds the connection ended and leaves.
    ::shutdown(oldest->socket, SHUT_RDWR);
    --open_;
    if (--perPeer_[peer] == 0) perPeer_.erase(peer);
    return true;
}

bool Gate::handOn(Entry entry) {
    const std::lock_guard lock(mutex_);
    if (entry->cut) return false;
    entry->whole = true;
    return true;
}

void Gate::leave(Entry entry) {
    const std::lock_guard lock(mutex_);
    if (!entry->cut) {
        --open_;
        if (--perPeer_[entry->peer] == 0) perPeer_.erase(entry->peer);
    }
    connections_.erase(entry);
    if (--threads_ == 0) allGone_.notify_all();
}

void Gate::serve(Entry entry) {
    const int client = entry->socket;
    const int yes = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // Nor may a peer that stops reading the answer hold its thread for good.
    const timeval stalled{.tv_sec = 10, .tv_usec = 0};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &stalled, sizeof stalled);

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
                const Framing framing = framingOf(std::string_view(request).substr(0, end + 2));
                if (framing.kind == Framing::Malformed) {
                    sendAll(client, badRequest.data(), badRequest.size());
                    return;
                }
                if (framing.kind == Framing::Unsupported || framing.length > limits_.longestBody) return;
                wanted = end + 4 + framing.length;
            }
        }
        if (wanted && request.size() >= *wanted) break;
        if (!waitToRead(client, until, stopping_)) return;
        const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        request.append(bytes, static_cast<std::size_t>(got));
    }
    request.resize(*wanted);
    if (!handOn(entry)) return;

    Call call{.request = std::move(request), .client = client};
    std::tie(call.peer, call.peerPort) = addressOf(client, true);
    std::tie(call.local, call.localPort) = addressOf(client, false);
    answer_(call);
}

}  // namespace server

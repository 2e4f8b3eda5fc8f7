#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>
#include <cerrno>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A bare connection to a loopback server, from any loopback address, for peers that behave badly: all of 127.0.0.0/8
/// is loopback, so each peer may be an address of its own.
class RawPeer {
public:
    /// `receiveBuffer` bytes, when given, make a peer that takes its answer slowly.
    explicit RawPeer(int port, const std::string& from = "127.0.0.1", int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        // The port is chosen on connecting, so that many peers of one address do not run out of ports.
        const int yes = 1;
        ::setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        ::inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        const sockaddr_in server{.sin_family = AF_INET,
                                 .sin_port = htons(static_cast<std::uint16_t>(port)),
                                 .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A server that takes no more connections is given a while, not for ever.
        const timeval patience{.tv_sec = 2, .tv_usec = 0}, none{};
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        connected_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0 &&
                     ::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    }
    ~RawPeer() { ::close(socket_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connected() const { return connected_; }
    /// Sends all of `text` within `wait`; false if the server has gone or takes no more.
    bool say(std::string_view text, std::chrono::milliseconds wait = std::chrono::seconds(30)) {
        for (const auto until = std::chrono::steady_clock::now() + wait; !text.empty();) {
            pollfd writable{socket_, POLLOUT, 0};
            if (std::chrono::steady_clock::now() >= until) return false;
            if (::poll(&writable, 1, 20) <= 0) continue;
            const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (sent < 0) return false;
            text.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What comes until the server closes, or that and "(open)" if it is still open after `wait`. Reads no more than
    /// `most` bytes at a time.
    std::string hear(std::chrono::milliseconds wait = std::chrono::seconds(2), std::size_t most = 1 << 16) {
        std::string heard;
        for (const auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            std::string block(most, '\0');
            const ssize_t got = ::recv(socket_, block.data(), block.size(), 0);
            if (got <= 0) return heard;
            heard.append(block.data(), static_cast<std::size_t>(got));
        }
        return heard + "(open)";
    }

    /// Waits up to `wait` for the server to close the connection, reading nothing meanwhile.
    bool closedWithin(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        do {
            pollfd waiting{socket_, POLLRDHUP, 0};
            if (::poll(&waiting, 1, wait.count() > 0 ? 20 : 0) > 0 &&
                (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)))
                return true;
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }

    int socket() const { return socket_; }

private:
    int socket_;
    bool connected_ = false;
};

/// 127.`block`.x.y, a different one for each `number`; never a .0 or a .255.
inline std::string loopbackAddress(int block, int number) {
    return fmt::format("127.{}.{}.{}", block, 1 + number / 250 % 250, 1 + number % 250);
}

/// A form post, whole, that asks the server to close once it has answered. Only what a form reader would take for
/// something else is escaped, so that a record of control characters is sent at its own size.
inline std::string formPost(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + name + "=";
        for (const unsigned char c : value)
            body += std::string_view("%&=+ ").find(static_cast<char>(c)) == std::string_view::npos && c < 0x80
                        ? std::string(1, static_cast<char>(c))
                        : fmt::format("%{:02X}", c);
    }
    return fmt::format(
        "POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        path, body.size(), body);
}

/// The body of the answer to `request` sent from `from`, or nothing when none came whole within `patience`.
inline std::optional<std::string> askFrom(int port, const std::string& from, const std::string& request,
                                          std::chrono::milliseconds patience) {
    RawPeer peer(port, from);
    if (!peer.connected() || !peer.say(request)) return std::nullopt;
    const std::string heard = peer.hear(patience);
    if (!heard.starts_with("HTTP/1.1 200") || heard.ends_with("(open)")) return std::nullopt;
    return heard.substr(std::min(heard.size(), heard.find("\r\n\r\n") + 4));
}

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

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

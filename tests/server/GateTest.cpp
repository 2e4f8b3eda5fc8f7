#include "server/Gate.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/OddServer.h"

namespace {

using namespace std::chrono_literals;

/// A raw connection to the gate, for peers that behave badly.
class Peer {
public:
    explicit Peer(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer() { ::close(socket_); }

    bool say(const std::string& text) { return ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }
    /// What comes until the gate closes, or "(open)" if it is still open after `wait`.
    std::string hear(std::chrono::milliseconds wait = 2s) {
        std::string heard;
        for (const auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            char block[4096];
            const ssize_t got = ::recv(socket_, block, sizeof block, 0);
            if (got <= 0) return heard;
            heard.append(block, static_cast<std::size_t>(got));
        }
        return heard + "(open)";
    }
    bool connected() const { return connected_; }

private:
    int socket_;
    bool connected_ = false;
};

int portOf(const OddServer& server) {
    return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

const std::string request = "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello";

}  // namespace

TEST(Gate, RelaysAWholeRequestAndItsAnswer) {
    const OddServer inside([](const std::string&) { return OddServer::ok("welcome"); });
    const server::Gate gate("127.0.0.1", 0, portOf(inside), {.deadlineMilliseconds = 300});
    Peer peer(gate.port());
    peer.say(request.substr(0, 20));
    std::this_thread::sleep_for(50ms);
    peer.say(request.substr(20));
    EXPECT_NE(peer.hear().find("\r\n\r\nwelcome"), std::string::npos);
    ASSERT_EQ(inside.requests().size(), 1u);
    EXPECT_EQ(inside.requests()[0], request);
}

TEST(Gate, CutsOffSlowAndSilentPeersWhileOthersAreAnswered) {
    const OddServer inside([](const std::string&) { return OddServer::ok("welcome"); });
    const server::Gate gate("127.0.0.1", 0, portOf(inside), {.deadlineMilliseconds = 300});
    Peer silent(gate.port()), slow(gate.port());
    slow.say("POST /login HTTP/1.1\r\n");
    std::thread drip([&] {
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(60ms);
            if (!slow.say("X-Drip: 1\r\n")) return;
        }
    });
    Peer honest(gate.port());
    honest.say(request);
    EXPECT_NE(honest.hear().find("welcome"), std::string::npos);
    EXPECT_EQ(silent.hear(), "") << "closed at the deadline, without an answer";
    EXPECT_EQ(slow.hear(), "");
    drip.join();
    EXPECT_EQ(inside.requests().size(), 1u) << "nothing unfinished reached the workers";
}

TEST(Gate, BoundsConnectionsForEachPeerAndRefusesOverlongHeadsAndBodies) {
    const OddServer inside([](const std::string&) { return OddServer::ok("welcome"); });
    const server::Gate gate("127.0.0.1", 0, portOf(inside),
                            {.deadlineMilliseconds = 2000, .mostPerPeer = 2, .longestHead = 64, .longestBody = 8});
    {
        Peer first(gate.port()), second(gate.port()), third(gate.port());
        EXPECT_EQ(third.hear(500ms), "") << "a third connection of one peer is closed at once";
        EXPECT_EQ(first.hear(100ms), "(open)");
    }
    std::this_thread::sleep_for(300ms);
    for (const std::string& bad : {"GET / HTTP/1.1\r\nX: " + std::string(100, 'a') + "\r\n\r\n",
                                   std::string("POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n123456789"),
                                   std::string("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")}) {
        Peer peer(gate.port());
        peer.say(bad);
        EXPECT_EQ(peer.hear(), "") << bad;
    }
    EXPECT_TRUE(inside.requests().empty());
}

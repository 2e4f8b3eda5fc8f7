#include "server/Gate.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// Longer than any test holds its answers back.
constexpr auto releaseDeadline = 10s;

/// A raw connection to the gate, for peers that behave badly, from any loopback address.
class Peer {
public:
    explicit Peer(int port, const char* from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        ::inet_pton(AF_INET, from, &own.sin_addr);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
                     ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // So that the gate takes connections in the order they are made.
        std::this_thread::sleep_for(20ms);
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

/// Answers what the gate hands on with "welcome", keeping the requests; `hold` keeps the answers back until
/// `release`, or for `releaseDeadline` at most.
class Answers {
public:
    server::Gate::Answer answer() {
        return [this](const server::Gate::Call& call) {
            std::unique_lock lock(mutex_);
            requests_.push_back(call.request);
            peers_.push_back(call.peer);
            changed_.notify_all();
            if (!changed_.wait_for(lock, releaseDeadline, [this] { return !held_; }))
                ADD_FAILURE() << "gave up waiting for the held answers to be released";
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nwelcome";
            ::send(call.client, reply.data(), reply.size(), MSG_NOSIGNAL);
        };
    }
    void hold() { held_ = true; }
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// Waits a while for `count` requests to have been handed on.
    bool awaitRequests(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 2s, [&] { return requests_.size() >= count; });
    }
    std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<std::string> peers() const {
        const std::lock_guard lock(mutex_);
        return peers_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::vector<std::string> requests_, peers_;
};

const std::string request = "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello";

}  // namespace

TEST(Gate, HandsOnAWholeRequestAndOnlyWhatItsLengthFrames) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answer(), {.deadlineMilliseconds = 300});
    Peer peer(gate.port(), "127.0.4.7");
    peer.say(request.substr(0, 20));
    std::this_thread::sleep_for(50ms);
    peer.say(request.substr(20) + "GET /more HTTP/1.1\r\n\r\n");
    EXPECT_NE(peer.hear().find("\r\n\r\nwelcome"), std::string::npos);
    EXPECT_EQ(answers.requests(), std::vector{request});
    EXPECT_EQ(answers.peers(), std::vector<std::string>{"127.0.4.7"});
}

TEST(Gate, CutsOffSlowAndSilentPeersWhileOthersAreAnswered) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answer(), {.deadlineMilliseconds = 300});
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
    EXPECT_EQ(answers.requests().size(), 1u) << "nothing unfinished was handed on";
}

TEST(Gate, RefusesOverlongHeadsAndBodiesAndABodyWhoseEndIsInDoubt) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answer(),
                            {.deadlineMilliseconds = 2000, .longestHead = 64, .longestBody = 8});
    const std::string badRequest = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    for (const auto& [bad, answer] : std::vector<std::pair<std::string, std::string>>{
             {"GET / HTTP/1.1\r\nX: " + std::string(100, 'a') + "\r\n\r\n", ""},
             {"POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n123456789", ""},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", ""},
             {"POST / HTTP/1.1\r\nContent-Length: 1\r\ncontent-length: 3\r\n\r\nabc", badRequest},
             {"POST / HTTP/1.1\r\nContent-Length: 1, 1\r\n\r\na", badRequest},
             {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", badRequest},
         }) {
        Peer peer(gate.port());
        peer.say(bad);
        EXPECT_EQ(peer.hear(), answer) << bad;
    }
    EXPECT_TRUE(answers.requests().empty());
}

TEST(Gate, WhenFullCutsTheOldestUnfinishedRequestOfTheAddressFurthestOverItsShare) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answer(), {.deadlineMilliseconds = 4000, .mostConnections = 6});
    std::vector<std::unique_ptr<Peer>> greedy, other;
    for (int i = 0; i < 4; ++i) greedy.push_back(std::make_unique<Peer>(gate.port(), "127.0.2.1"));
    for (int i = 0; i < 2; ++i) other.push_back(std::make_unique<Peer>(gate.port(), "127.0.2.2"));
    for (auto& peer : greedy) peer->say("POST /login HTTP/1.1\r\n");

    // Three addresses share six: the greedy one is two over.
    Peer newcomer(gate.port(), "127.0.3.1");
    newcomer.say(request);
    EXPECT_NE(newcomer.hear().find("welcome"), std::string::npos);
    EXPECT_EQ(greedy[0]->hear(100ms), "") << "the oldest";
    for (std::size_t i = 1; i < greedy.size(); ++i) EXPECT_EQ(greedy[i]->hear(100ms), "(open)") << i;
    for (auto& peer : other) EXPECT_EQ(peer->hear(100ms), "(open)");

    // Full again; past its share, an address makes room only from its own.
    Peer waiting(gate.port(), "127.0.3.1");
    Peer more(gate.port(), "127.0.2.2");
    more.say(request);
    EXPECT_NE(more.hear().find("welcome"), std::string::npos);
    EXPECT_EQ(other[0]->hear(100ms), "");
    for (std::size_t i = 1; i < greedy.size(); ++i) EXPECT_EQ(greedy[i]->hear(100ms), "(open)") << i;
    EXPECT_EQ(waiting.hear(100ms), "(open)");
}

TEST(Gate, LetsOneAddressHaveAllThatIsFreeButCutsNoWholeRequest) {
    Answers answers;
    answers.hold();
    const server::Gate gate("127.0.0.1", 0, answers.answer(), {.deadlineMilliseconds = 4000, .mostConnections = 6});
    std::vector<std::unique_ptr<Peer>> burst;
    for (int i = 0; i < 6; ++i) {
        burst.push_back(std::make_unique<Peer>(gate.port(), "127.0.2.1"));
        burst.back()->say(request);
    }
    ASSERT_TRUE(answers.awaitRequests(6));
    Peer late(gate.port(), "127.0.3.1");
    EXPECT_EQ(late.hear(300ms), "") << "refused, as nothing can be cut";
    answers.release();
    for (auto& peer : burst) EXPECT_NE(peer->hear().find("welcome"), std::string::npos);
}

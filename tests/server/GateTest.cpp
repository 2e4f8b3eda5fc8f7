/*
 * Runs a real `server::Gate` on a loopback port and talks to it over raw sockets, to check how it
 * reads requests, shares its room between addresses, and cuts or spares connections. `RawPeer`
 * connects from a chosen 127.x address, so one machine can play many clients, and the handler
 * behind the gate is mostly an `Answers`, which records calls and can hold them back. Each test
 * sets small limits so that a bound is reached with a few connections, then checks who was
 * answered, who waits and who was closed. The handler runs on the gate's threads, so the state it
 * shares with a test is guarded by a mutex and must outlive the gate. Short sleeps put connections
 * in a known order of age or give the gate time to read what was sent.
 */
#include "server/Gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "server/RawPeer.h"

namespace {

using namespace std::chrono_literals;

/// As a file would be read.
struct Letters : server::Body {
    explicit Letters(std::int64_t size) : size_(size) {}
    std::int64_t size() const override { return size_; }
    // Gives as many letters as are left from `offset`, at most `most`, and 0 at the end. `offset`
    // must not lie past the end, or the count would be negative before the cast.
    std::size_t read(std::int64_t offset, char* into, std::size_t most) override {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(size_ - offset, most));
        std::fill_n(into, count, 'x');
        return count;
    }
    const std::int64_t size_;
};

/// Answers each call with "welcome" and keeps it; `hold` keeps the answers of addresses back until `release`, and
/// `answer` answers with a body of its own.
class Answers {
public:
    // The function keeps `this`, so an `Answers` has to outlive the gate that calls it; the tests
    // declare it first so that it is destroyed last.
    server::Gate::Answering answering() {
        return [this](const server::Call& call) {
            // A `unique_lock`, because the wait below must let go of the mutex: while one call is
            // held, others can still be recorded and answered.
            std::unique_lock lock(mutex_);
            calls_.push_back(call);
            ++busy_;
            // Held calls count as busy, so the peak shows how many the gate had handed out at one
            // time.
            most_ = std::max(most_, busy_);
            changed_.notify_all();
            // For an address that is not held the condition is true at the first look and the
            // mutex is never let go. Whoever `awaitCalls` then wakes finds that call's answer
            // already made, so changing the body afterwards cannot touch it. The ten seconds keep
            // a forgotten `release` from hanging the test.
            const bool passed = changed_.wait_for(lock, 10s, [&] { return !held_.contains(call.peer); });
            --busy_;
            if (!passed) throw std::runtime_error("held for good");
            // The body is read after the wait, so a held call gets the body set by the time it is
            // released, not the one set when it came.
            server::Answer answer{.text = body_};
            if (streamed_) answer.body = std::make_shared<Letters>(streamed_);
            return answer;
        };
    }
    /// Answers with a body of `size` letters that is read as the peer takes it.
    void stream(std::int64_t size) {
        const std::lock_guard lock(mutex_);
        streamed_ = size;
    }
    void hold(const std::string& peer) {
        const std::lock_guard lock(mutex_);
        held_.insert(peer);
    }
    // Lets every held address go, not just one.
    void release() {
        const std::lock_guard lock(mutex_);
        held_.clear();
        changed_.notify_all();
    }
    void answer(std::string body) {
        const std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    /// Waits a while for `count` calls to have come.
    bool awaitCalls(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return calls_.size() >= count; });
    }
    // A copy, so that a test can look through it while the gate's threads go on adding calls.
    std::vector<server::Call> calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    /// The most calls answered at once.
    int most() const {
        const std::lock_guard lock(mutex_);
        return most_;
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> held_;
    std::string body_ = "welcome";
    std::vector<server::Call> calls_;
    int busy_ = 0, most_ = 0;
    std::int64_t streamed_ = 0;
};

// A whole request that asks for the connection to be closed after the answer, so that a peer can
// listen until the end. The length is in bytes, which matters for the body with Chinese letters.
std::string post(std::string_view body) {
    return fmt::format("POST /login?x=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

// The body has to start with "welcome" right after the blank line; the word elsewhere does not
// count.
bool welcomed(const std::string& heard) {
    return heard.starts_with("HTTP/1.1 200") && heard.find("\r\n\r\nwelcome") != std::string::npos;
}

}  // namespace

TEST(Gate, HandsOnARequestOnceWholeWithItsPeerAndPath) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.readMilliseconds = 1000});
    RawPeer peer(gate.port(), "127.0.4.7");
    const std::string request = post("hello=1");
    // The first 20 characters are "POST /login?x=1 HTTP", so the cut falls inside the request
    // line. The pause lets that piece arrive alone, and the handler must not have been called for
    // it.
    peer.say(request.substr(0, 20));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(answers.calls().empty());
    peer.say(request.substr(20));
    EXPECT_TRUE(welcomed(peer.hear(1s)));
    ASSERT_EQ(answers.calls().size(), 1u);
    const server::Call call = answers.calls().front();
    EXPECT_EQ(call.method, "POST");
    // The query "?x=1" that `post` sends is not part of the path.
    EXPECT_EQ(call.path, "/login");
    EXPECT_EQ(call.body, "hello=1");
    EXPECT_EQ(call.peer, "127.0.4.7");
    EXPECT_EQ(call.local, "127.0.0.1");
}

TEST(Gate, LogsAFailureThatQuotesThePeerOnOneLineWithoutItsControlCharacters) {
    const server::Gate gate(
        "127.0.0.1", 0, [](const server::Call& call) -> server::Answer { throw std::runtime_error(call.body); }, {});
    RawPeer peer(gate.port());
    testing::internal::CaptureStderr();
    peer.say(
        post("\x1b]0;owned\x07\x1b[2J\rserver: a forged line\n\xc2\x9b"
             "31m\x7f\t果园"));
    // Listens to the answer before the capture is ended, so that the log has had its chance to be
    // written.
    const std::string heard = peer.hear(5s);
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(heard.starts_with("HTTP/1.1 500")) << heard;
    // The raw string holds the backslashes as they are printed. The tab and the Chinese letters
    // come through unchanged, and the one real line break is at the end.
    EXPECT_EQ(printed,
              "server: a request from 127.0.0.1 was not answered: "
              R"(\x1b]0;owned\x07\x1b[2J\x0dserver: a forged line\x0a\u009b31m\x7f)"
              "\t果园\n");
}

TEST(Gate, CutsOffSlowAndSilentPeersAtTheDeadlineWhileOthersAreAnswered) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.readMilliseconds = 300});
    // Three ways of not finishing: sending nothing, a head that never ends, and a body that stays
    // short of its 100 bytes.
    RawPeer silent(gate.port()), slow(gate.port()), slowBody(gate.port());
    slow.say("POST /login HTTP/1.1\r\n");
    slowBody.say("POST /login HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
    // Something arrives every 60 ms for about 600 ms, twice the read limit, so the slow peers are
    // never silent for long. Even all ten drips bring the body to just 13 bytes. The loop ends
    // early once a peer can no longer be written to.
    std::thread drip([&] {
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(60ms);
            if (!slow.say("X-Drip: 1\r\n") || !slowBody.say("d")) return;
        }
    });
    RawPeer honest(gate.port());
    honest.say(post("a=1"));
    EXPECT_TRUE(welcomed(honest.hear()));
    for (RawPeer* cut : {&silent, &slow, &slowBody}) EXPECT_TRUE(cut->closedWithin(2s));
    drip.join();
    EXPECT_EQ(answers.calls().size(), 1u) << "nothing unfinished was handed on";
}

/// The status of each answer in what a peer heard, and "open" when it was still open.
std::string statusesIn(const std::string& heard) {
    std::string statuses;
    for (std::size_t at = heard.find("HTTP/1."); at != std::string::npos; at = heard.find("HTTP/1.", at + 1))
        statuses += (statuses.empty() ? "" : " ") + heard.substr(at + 9, 3);
    return heard.ends_with("(open)") ? statuses + " open" : statuses;
}

TEST(Gate, RefusesOverlongHeadsAndBodiesAndABodyWhoseEndIsInDoubtOnceAndCloses) {
    Answers answers;
    // A head has to fit into 4096 bytes and a body into 8, so the header of 5000 letters and the
    // bodies of 9 are just examples of too much.
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.connectionMemory = 4096, .longestBody = 8});
    // Another connection's head is still coming meanwhile.
    RawPeer coming(gate.port());
    coming.say("POST /login HTTP/1.1\r\nHost: x\r\n");
    // An unfinished head for the cases to add their own length headers to.
    const std::string head = "POST / HTTP/1.1\r\nHost: x\r\n";
    // A request in good order that leaves the connection open, so that a doubtful second one can
    // follow it. It is the only request in the table that may reach the handler.
    const std::string answered = head + "Content-Length: 3\r\n\r\na=1";
    // Each is answered no more than once, and closed, so that nothing after it is read as a request of its own.
    for (const auto& [pieces, heard] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"GET / HTTP/1.1\r\nHost: x\r\nX: " + std::string(5000, 'a') + "\r\n\r\n"}, "431"},
             {{head + "Content-Length: 9\r\n\r\n123456789"}, "413"},
             {{head + "Content-Length: 99999999999999999999999\r\n\r\n"}, "413"},
             {{head + "Transfer-Encoding: chunked\r\n\r\n9\r\n123456789\r\n0\r\n\r\n"}, ""},
             {{head + "Content-Length: 1\r\ncontent-length: 3\r\n\r\nabc"}, "400"},
             {{head + "Content-Length: 5, 5\r\n\r\nabcde"}, "400"},
             {{head + "Content-Length: -1\r\n\r\n"}, "400"},
             {{head + "Content-Length: 0x5\r\n\r\nabcde"}, "400"},
             {{head + "Content-Len", "gth: -1\r\n\r\n"}, "400"},
             {{answered, head + "Content-Length: -1\r\n\r\n"}, "200 400"},
             {{head + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, "400"},
             {{head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, "400"},
             {{head + "Transfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, "400"},
             {{"POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, "400"},
         }) {
        RawPeer peer(gate.port());
        // The pause after each piece makes them arrive apart. That is what splits "Content-Length"
        // in the middle of its name in one case, and lets the first request be answered before the
        // second comes in another.
        for (const std::string& piece : pieces) {
            peer.say(piece);
            std::this_thread::sleep_for(50ms);
        }
        // The chunked body of nine bytes is the one case where nothing is heard: its size shows
        // only while it is read, and the connection is then just closed. All the others get their
        // status, and no "open" at the end.
        EXPECT_EQ(statusesIn(peer.hear()), heard) << pieces.back();
    }
    EXPECT_EQ(answers.calls().size(), 1u) << "only the request before the one in doubt";
    // The refusals closed their own connections and left this half-sent head alone.
    EXPECT_EQ(coming.hear(0ms), "(open)");
}

TEST(Gate, AnswersOneRequestOfAnAddressAtATimeWhileOthersComeInBetween) {
    Answers answers;
    answers.hold("127.0.2.1");
    // Four threads, so it is not a lack of threads that keeps the flood to one answer at a time.
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.requestsPerAddress = 2, .answeringThreads = 4});
    std::vector<std::unique_ptr<RawPeer>> flood;
    for (int i = 0; i < 6; ++i) {
        flood.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.2.1"));
        flood.back()->say(post("n=" + std::to_string(i)));
    }
    // One of the six is with the handler and held there; the other five must not be handed on
    // before it is done.
    ASSERT_TRUE(answers.awaitCalls(1));
    RawPeer other(gate.port(), "127.0.3.1");
    other.say(post("other=1"));
    EXPECT_TRUE(welcomed(other.hear())) << "another address is answered while the flood is held";
    EXPECT_EQ(answers.calls().size(), 2u) << "the rest of the flood waits";

    answers.release();
    for (auto& peer : flood) EXPECT_TRUE(welcomed(peer->hear()));
    std::vector<std::string> bodies;
    for (const server::Call& call : answers.calls()) bodies.push_back(call.body);
    // The other address's request came after the whole flood and was still handed on second.
    // Within the flood the order of arrival is kept.
    EXPECT_EQ(bodies, (std::vector<std::string>{"n=0", "other=1", "n=1", "n=2", "n=3", "n=4", "n=5"}))
        << "whole, and in the order they came";
    EXPECT_LE(answers.most(), 2) << "one of the flood and the other at most";
}

TEST(Gate, APeerThatDoesNotReadItsAnswerHoldsNoAnsweringThreadAndIsCutOffUnlessItStreams) {
    Answers answers;
    answers.answer(std::string(8 << 20, 'x'));
    // With a single answering thread, the next peer could never be answered if the stalled one's
    // unread answer kept that thread.
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.writeMilliseconds = 500, .answeringThreads = 1});
    // The last argument leaves the peer little room to receive, so most of the 8 MiB answer stays
    // with the server.
    RawPeer stalled(gate.port(), "127.0.5.1", 2048);
    stalled.say(post("big=1"));
    ASSERT_TRUE(answers.awaitCalls(1));
    // The big answer was already made when `awaitCalls` returned, so just the later calls get the
    // short one.
    answers.answer("welcome");
    RawPeer next(gate.port(), "127.0.5.2");
    next.say(post("small=1"));
    EXPECT_TRUE(welcomed(next.hear()));
    EXPECT_TRUE(stalled.closedWithin(3s));

    // An answer read as the peer takes it holds nothing, so it may take as long as the peer needs.
    answers.stream(4 << 20);
    RawPeer slowDownload(gate.port(), "127.0.5.3", 2048);
    slowDownload.say(post("file=1"));
    // Twice the write limit of 500 ms without reading anything, which cost the stalled peer above
    // its connection.
    std::this_thread::sleep_for(1s);
    const std::string heard = slowDownload.hear(10s);
    EXPECT_TRUE(heard.starts_with("HTTP/1.1 200"));
    // What is left after the head and the four characters of the blank line must be the whole
    // body, 4 << 20 = 4194304 bytes.
    EXPECT_EQ(heard.size() - heard.find("\r\n\r\n") - 4, std::size_t{4 << 20});
}

TEST(Gate, AnAddressAtItsBoundLosesItsOldestIdleConnectionForANewcomerButNoWholeRequest) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.connectionsPerAddress = 3});
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 3; ++i) {
        idle.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.6.1"));
        // Spaces the connections out so that it is certain which one is the oldest.
        std::this_thread::sleep_for(20ms);
    }
    RawPeer newcomer(gate.port(), "127.0.6.1");
    newcomer.say(post("a=1"));
    EXPECT_TRUE(welcomed(newcomer.hear()));
    // Asked with no time to wait: the newcomer has already been answered, so the room for it must
    // have been made before.
    EXPECT_TRUE(idle[0]->closedWithin(0ms));
    EXPECT_FALSE(idle[1]->closedWithin(0ms) || idle[2]->closedWithin(0ms)) << "only the oldest";
    // Closes the two that are left, so that the address starts the second half without idle
    // connections that could be given up.
    idle.clear();

    // Every connection of the address carries a whole request, one with the handlers and two waiting their turn.
    answers.hold("127.0.6.1");
    std::vector<std::unique_ptr<RawPeer>> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.6.1"));
        waiting.back()->say(post("n=" + std::to_string(i)));
    }
    // The newcomer's call above was the first, so the second is the first of these three, now
    // held.
    ASSERT_TRUE(answers.awaitCalls(2));
    // Gives the gate time to read the other two requests whole; while still incomplete they could
    // be cut in favour of the next connection.
    std::this_thread::sleep_for(100ms);
    // Nothing of this address can be given up, so here the newcomer itself is closed. Another
    // address still gets in, since the bound is counted for each address.
    RawPeer oneTooMany(gate.port(), "127.0.6.1");
    EXPECT_TRUE(oneTooMany.closedWithin(1s));
    RawPeer other(gate.port(), "127.0.6.2");
    other.say(post("a=1"));
    EXPECT_TRUE(welcomed(other.hear()));
    answers.release();
    for (auto& peer : waiting) EXPECT_TRUE(welcomed(peer->hear()));
}

TEST(Gate, ARequestStillComingTakesNoPlaceOfItsAddressAndIsCutAtItsOwnDeadline) {
    Answers answers;
    // One request at a time for an address, so a single unfinished one would block the neighbour
    // if it took the place.
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.readMilliseconds = 300, .requestsPerAddress = 1});
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawPeer>> slow;
    for (int i = 0; i < 6; ++i) {
        slow.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.10.1"));
        slow.back()->say("POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nabc");
    }
    std::atomic<bool> over = false;
    std::thread drip([&] {
        // Goes on for up to two seconds, far past the read limit of 300 ms. Even then a body gets
        // 3 + 40 = 43 of its 100 bytes and never becomes whole.
        for (int i = 0; i < 40 && !over; ++i) {
            std::this_thread::sleep_for(50ms);
            for (auto& peer : slow) peer->say("d", 10ms);
        }
    });
    RawPeer neighbour(gate.port(), "127.0.10.1");
    neighbour.say(post("a=1"));
    EXPECT_TRUE(welcomed(neighbour.hear(500ms))) << "answered before any of the slow ones is cut";
    // Each within its own deadline of the start, and a tick.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(start + 500ms - std::chrono::steady_clock::now());
    for (auto& peer : slow) EXPECT_TRUE(peer->closedWithin(left));
    // Ends the dripping early; the thread has to be joined before `slow` is destroyed, as it
    // writes to those peers.
    over = true;
    drip.join();
    EXPECT_EQ(answers.calls().size(), 1u);
}

TEST(Gate, WhenFullLetsNewcomersWaitForRoomRatherThanRefusingThem) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.readMilliseconds = 300, .mostConnections = 4});
    std::vector<std::unique_ptr<RawPeer>> silent;
    // One connection from each address, so that it is the total that is reached and not the bound
    // of an address.
    for (int i = 0; i < 4; ++i)
        silent.push_back(std::make_unique<RawPeer>(gate.port(), fmt::format("127.0.7.{}", i + 1)));
    std::this_thread::sleep_for(100ms);
    RawPeer newcomer(gate.port(), "127.0.8.1");
    newcomer.say(post("a=1"));
    // It must be answered on the connection it opened while the gate was full; a refusal would
    // have closed it.
    EXPECT_TRUE(welcomed(newcomer.hear()));
}

TEST(Gate, WhenNearlyFullCutsOnlyWhatIsNotServedOfTheAddressesThatHoldTheMostForANewcomer) {
    Answers answers;
    answers.hold("127.0.9.1");
    // No deadline frees a connection while the test runs.
    const server::Gate gate("127.0.0.1", 0, answers.answering(),
                            {.readMilliseconds = 60000, .mostConnections = 16, .connectionsPerAddress = 8});
    // The first address's requests are whole, one with the handlers and the rest waiting their turn; the second's
    // connections send nothing. They take every connection, so the newcomer would wait for ever.
    std::vector<std::unique_ptr<RawPeer>> first, second;
    // Held at the first call, so all eight connections of this address carry a whole request until
    // `release`.
    for (int i = 0; i < 8; ++i) {
        first.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.9.1"));
        first.back()->say(post("n=" + std::to_string(i)));
    }
    ASSERT_TRUE(answers.awaitCalls(1));
    // The pause gives these idle connections a clear order of age, which the list of cut ones
    // below depends on.
    for (int i = 0; i < 8; ++i) {
        second.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.9.2"));
        std::this_thread::sleep_for(5ms);
    }
    RawPeer newcomer(gate.port(), "127.0.9.3");
    newcomer.say(post("newcomer=1"));
    EXPECT_TRUE(welcomed(newcomer.hear()));

    answers.release();
    for (auto& peer : first) EXPECT_TRUE(welcomed(peer->hear())) << "a whole request that waits is never cut";
    std::vector<bool> cut;
    for (auto& peer : second) cut.push_back(peer->closedWithin(0ms));
    // With the newcomer there would be 17 connections; a sixteenth of 16 is 1, so 15 may stay and
    // two must go. The first address holds just as many, but its requests are whole, so both come
    // from the second.
    EXPECT_EQ(cut, (std::vector<bool>{true, true, false, false, false, false, false, false}))
        << "the idle ones, the oldest first, to bring it under all but a sixteenth with the newcomer";
}

TEST(Gate, BoundsTheBytesOfBodiesCuttingTheOldestUnfinishedOfTheAddressThatHoldsTheMostOnceItIsNoLongerSpared) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(),
                            {.longestBody = 1024, .requestBytes = 4096, .sparedMilliseconds = 1000});
    // Announces 1024 bytes and sends three. Four of these fill the bound of 4096, which shows that
    // a body counts with its announced length and not with what has arrived.
    const std::string unfinished = "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 1024\r\n\r\nabc";
    std::vector<std::unique_ptr<RawPeer>> peers;
    // The second address is the only one with two connections, so it holds the most; the older of
    // its two is the second in the list.
    for (const char* from : {"127.0.11.1", "127.0.11.2", "127.0.11.2", "127.0.11.3"}) {
        peers.push_back(std::make_unique<RawPeer>(gate.port(), from));
        peers.back()->say(unfinished);
        std::this_thread::sleep_for(20ms);
    }
    RawPeer newcomer(gate.port(), "127.0.11.4");
    newcomer.say(post("a=1"));
    EXPECT_EQ(newcomer.hear(100ms), "(open)") << "they are all too young to be cut";
    // Once the second address's older request has had its 1000 ms it can be cut, and the
    // newcomer's three bytes find room.
    EXPECT_TRUE(welcomed(newcomer.hear()));
    std::vector<bool> cut;
    for (auto& peer : peers) cut.push_back(peer->closedWithin(0ms));
    // The very oldest is spared although it is past its time too, because the address that holds
    // the most goes first. Cutting one frees 1024 bytes, enough for the newcomer, so no other is
    // cut.
    EXPECT_EQ(cut, (std::vector<bool>{false, true, false, false}));
}

TEST(Gate, ABodyThatFindsTheBytesTakenByWholeRequestsWaitsForThemToBeAnswered) {
    Answers answers;
    answers.hold("127.0.12.1");
    answers.hold("127.0.12.2");
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.longestBody = 1024, .requestBytes = 4096});
    std::vector<std::unique_ptr<RawPeer>> whole;
    for (const char* from : {"127.0.12.1", "127.0.12.1", "127.0.12.2", "127.0.12.2"}) {
        whole.push_back(std::make_unique<RawPeer>(gate.port(), from));
        // Four bodies of 1000 bytes leave 4096 - 4000 = 96 free, too little for the newcomer's
        // 200.
        whole.back()->say(post(std::string(1000, 'w')));
    }
    // One call of each address; the second request of each waits its turn but keeps its bytes.
    ASSERT_TRUE(answers.awaitCalls(2));
    RawPeer newcomer(gate.port(), "127.0.12.3");
    newcomer.say(post(std::string(200, 'n')));
    EXPECT_EQ(newcomer.hear(300ms), "(open)");
    EXPECT_EQ(answers.calls().size(), 2u) << "its body waits unread";

    // Answering the whole requests gives their bytes back. Nothing had to be cut for it, as the
    // four peers are all answered.
    answers.release();
    EXPECT_TRUE(welcomed(newcomer.hear()));
    for (auto& peer : whole) EXPECT_TRUE(welcomed(peer->hear()));
}

TEST(Gate, BoundsTheBytesOfAnswersByAddressAndInAllCuttingTheOldestUnreadOfTheAddressThatHoldsTheMost) {
    Answers answers;
    const std::string longAnswer(200'000, 'x');
    answers.answer(longAnswer);
    // The 200'000 letters and 100 bytes to spare for the head. The limits below are multiples of
    // it: three long answers in all, two for one address.
    constexpr std::size_t longest = 200'100;
    const server::Gate gate("127.0.0.1", 0, answers.answering(),
                            {.answerBytes = 3 * longest,
                             .answerBytesPerAddress = 2 * longest,
                             .longestAnswer = longest,
                             .answerSparedMilliseconds = 700,
                             .sendBuffer = 4096});
    // Peers that take nothing, with little room to take it in: their answers stay with the server.
    std::vector<std::unique_ptr<RawPeer>> unread;
    // Four peers of one address and one of another. Two and one of them are answered, which fills
    // both bounds at once and leaves the first address's other two requests waiting.
    for (const char* from : {"127.0.14.1", "127.0.14.1", "127.0.14.1", "127.0.14.1", "127.0.14.2"}) {
        unread.push_back(std::make_unique<RawPeer>(gate.port(), from, 4096));
        unread.back()->say(post("a=1"));
        // Further apart than the turns of the connections, so that the oldest alone is no longer spared at the turn
        // that first looks.
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(answers.awaitCalls(3));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(answers.calls().size(), 3u) << "the first address's others wait, whole, for its answers to be taken";

    RawPeer reader(gate.port(), "127.0.14.3");
    reader.say(post("a=1"));
    const std::string heard = reader.hear(3s);
    // The newcomer must get its long answer whole, down to the last letter.
    EXPECT_TRUE(heard.starts_with("HTTP/1.1 200") && heard.ends_with(longAnswer)) << heard.substr(0, 100);
    std::vector<bool> cut;
    for (auto& peer : unread) cut.push_back(peer->closedWithin(0ms));
    // The second peer is not cut although its address holds the most, since one freed answer is
    // enough for the reader.
    EXPECT_EQ(cut, (std::vector<bool>{true, false, false, false, false}))
        << "the oldest of the address that holds the most, once no longer spared";
}

TEST(Gate, ALoneNewcomersShortAnswerFindsRoomWhereUnreadLongAnswersFillTheBoundInAll) {
    Answers answers;
    answers.answer(std::string(200'000, 'x'));
    constexpr std::size_t longest = 200'100;
    // The time an unread answer is spared is a full minute here, far longer than the test, so room
    // can come only from answers that are taken.
    const server::Gate gate("127.0.0.1", 0, answers.answering(),
                            {.answerBytes = 3 * longest,
                             .answerBytesPerAddress = 2 * longest,
                             .longestAnswer = longest,
                             .answerSparedMilliseconds = 60'000,
                             .sendBuffer = 4096});
    std::vector<std::unique_ptr<RawPeer>> unread;
    // Two addresses with two peers each: neither passes its own bound of two, and the third answer
    // reaches the bound in all. The fourth request waits.
    for (const char* from : {"127.0.16.1", "127.0.16.1", "127.0.16.2", "127.0.16.2"}) {
        unread.push_back(std::make_unique<RawPeer>(gate.port(), from, 4096));
        unread.back()->say(post("a=1"));
    }
    ASSERT_TRUE(answers.awaitCalls(3));
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(answers.calls().size(), 3u) << "three long answers fill the bound in all";

    // Short answers: a lone newcomer's goes at once; one of an address with another connection waits for the bytes
    // of the longest answer, which none of the unread, all spared, gives up.
    answers.answer("welcome");
    // `beside` sends nothing. It is there so that `neighbour` is not its address's only connection
    // and gets no favour as a lone newcomer.
    RawPeer neighbour(gate.port(), "127.0.16.3"), beside(gate.port(), "127.0.16.3");
    neighbour.say(post("a=1"));
    RawPeer newcomer(gate.port(), "127.0.16.4");
    newcomer.say(post("a=1"));
    EXPECT_TRUE(welcomed(newcomer.hear()));
    EXPECT_EQ(neighbour.hear(300ms), "(open)");
    std::vector<bool> cut;
    for (auto& peer : unread) cut.push_back(peer->closedWithin(0ms));
    EXPECT_EQ(cut, (std::vector<bool>{false, false, false, false}));

    // A lone newcomer's long answer, made, waits for room like any other.
    answers.answer(std::string(200'000, 'y'));
    // Alone at its address like the newcomer above, but its answer is long, and that does not fit
    // beside the three unread ones.
    RawPeer longer(gate.port(), "127.0.16.5");
    longer.say(post("a=1"));
    EXPECT_EQ(longer.hear(300ms), "(open)");
    // Reading these answers frees the bytes the others wait for, so the unread go first. The body
    // has changed since the fourth peer and the neighbour asked, so only the status is looked at
    // for them.
    for (auto& peer : unread) EXPECT_TRUE(peer->hear(3s, 1 << 20).starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(neighbour.hear(3s, 1 << 20).starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(longer.hear(3s, 1 << 20).ends_with(std::string(1000, 'y')));
}

TEST(Gate, StoppingAnswersEveryRequestThatHasComeWholeAndClosesTheRest) {
    Answers answers;
    answers.hold("127.0.13.1");
    // Held by pointer so that the gate can be destroyed in the middle of the test, from another
    // thread.
    auto gate = std::make_unique<server::Gate>("127.0.0.1", 0, answers.answering(),
                                               server::Gate::Limits{.requestsPerAddress = 1});
    std::vector<std::unique_ptr<RawPeer>> whole;
    // One request may be with the handler at a time, so the other two are whole but not yet handed
    // on when the stop begins.
    for (int i = 0; i < 3; ++i) {
        whole.push_back(std::make_unique<RawPeer>(gate->port(), "127.0.13.1"));
        whole.back()->say(post("n=" + std::to_string(i)));
    }
    RawPeer unfinished(gate->port(), "127.0.13.2");
    unfinished.say("POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nabc");
    ASSERT_TRUE(answers.awaitCalls(1));
    // Stopping waits for the held answers, and it is this thread that releases them; destroying
    // the gate here would block before `release` is reached.
    std::thread stopping([&] { gate.reset(); });
    // Lets the stop get under way while the requests are still unanswered.
    std::this_thread::sleep_for(100ms);
    answers.release();
    stopping.join();
    for (auto& peer : whole) EXPECT_TRUE(welcomed(peer->hear()));
    // Closed without an answer: neither a status nor "(open)" is heard.
    EXPECT_EQ(unfinished.hear(), "");
}

TEST(Gate, AnswersAPeerThatHasStoppedSendingAfterItsRequestAndThenCloses) {
    Answers answers;
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {});
    // Another connection is open meanwhile, as there nearly always is.
    RawPeer idle(gate.port(), "127.0.14.1");
    // Does not ask for the connection to be closed. The gate has to close it anyway once the
    // peer's side is shut, which is why "(open)" would be a failure below.
    const std::string keptAlive = "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nb=2";
    // Its side shut at once, or while its request waits for its answer.
    for (const auto& [request, whileWaiting] :
         std::vector<std::pair<std::string, bool>>{{post("a=1"), false}, {keptAlive, false}, {keptAlive, true}}) {
        RawPeer peer(gate.port(), "127.0.14.2");
        // Holding the answer makes certain that the peer's side shuts while its request is still
        // waiting.
        if (whileWaiting) answers.hold("127.0.14.2");
        // The calls of earlier rounds stay recorded, so this round's call is awaited as one more
        // than before.
        const std::size_t before = answers.calls().size();
        peer.say(request);
        if (whileWaiting) {
            ASSERT_TRUE(answers.awaitCalls(before + 1));
        }
        ::shutdown(peer.socket(), SHUT_WR);
        // Lets the held answer go, and changes nothing in the rounds where none is held. The peer
        // has shut only its sending side, so it can still hear the answer.
        answers.release();
        const std::string heard = peer.hear();
        EXPECT_TRUE(welcomed(heard) && !heard.ends_with("(open)")) << request << "\n" << heard;
    }
    EXPECT_EQ(answers.calls().size(), 3u);
}

TEST(Gate, AnswersAPeerWhoseSideShutsAfterItsAnswerIsMadeAndBeforeItIsWritten) {
    // The serving thread is kept inside the read of another peer's file, so that the end of this peer's side comes
    // after its answer is made and before the daemon takes the answer up, however fast the machine.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool asked = false, answered = false, reading = false, readOn = false;
        // Takes a pointer to a member, so that one function sets whichever flag is named, under
        // the mutex.
        void set(bool Shared::* flag) {
            const std::lock_guard lock(mutex);
            this->*flag = true;
            changed.notify_all();
        }
        // False if the flag is not set within five seconds, so that a step that never comes fails
        // the test instead of hanging it.
        bool await(bool Shared::* flag) {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, 5s, [&] { return this->*flag; });
        }
    } shared;
    struct Stalled : Letters {
        explicit Stalled(Shared& shared) : Letters(1 << 20), shared(shared) {}
        // Reports that the serving thread has come into the read, then keeps it there until the
        // test lets it read on.
        std::size_t read(std::int64_t offset, char* into, std::size_t most) override {
            shared.set(&Shared::reading);
            shared.await(&Shared::readOn);
            return Letters::read(offset, into, most);
        }
        Shared& shared;
    };
    // The peer's call is still waiting in one answering thread when the reader's comes, so this
    // needs more than one such thread.
    const server::Gate gate("127.0.0.1", 0,
                            [&](const server::Call& call) {
                                if (call.peer == "127.0.14.4")
                                    return server::Answer{.body = std::make_shared<Stalled>(shared)};
                                shared.set(&Shared::asked);
                                shared.await(&Shared::answered);
                                return server::Answer{.text = "welcome"};
                            },
                            {});
    RawPeer peer(gate.port(), "127.0.14.3"), reader(gate.port(), "127.0.14.4");
    peer.say("POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nb=2");
    // The steps must keep this order: the peer's request is with the handler, then the serving
    // thread is stuck in the file, and only then is the peer's answer made.
    ASSERT_TRUE(shared.await(&Shared::asked));
    reader.say(post("file=1"));
    ASSERT_TRUE(shared.await(&Shared::reading));
    shared.set(&Shared::answered);
    // Time for the answering thread to hand the answer back, then for the end to reach the server.
    std::this_thread::sleep_for(100ms);
    ::shutdown(peer.socket(), SHUT_WR);
    std::this_thread::sleep_for(100ms);
    // The serving thread goes on and finds the finished answer and the end of the peer's side
    // together; the answer must still be sent before the connection is closed.
    shared.set(&Shared::readOn);
    const std::string heard = peer.hear();
    EXPECT_TRUE(welcomed(heard) && !heard.ends_with("(open)")) << heard;
}

TEST(Gate, WhenDescriptorsRunShortCutsTheSlowestReadersOfFilesForANewcomer) {
    Answers answers;
    // 1 << 40 letters, far more than the peers can take during the test, so no reader finishes and
    // gives its descriptors back.
    answers.stream(std::int64_t{1} << 40);
    // Room for eleven, less a sixteenth: a reader of a file takes two.
    const server::Gate gate("127.0.0.1", 0, answers.answering(), {.descriptors = 12, .sparedMilliseconds = 300});
    std::vector<std::unique_ptr<RawPeer>> fast, stalled, idle;
    // Each reader has its own address. The stalled ones have little room to receive and never
    // read, so they are the slowest.
    for (int i = 0; i < 2; ++i) {
        fast.push_back(std::make_unique<RawPeer>(gate.port(), fmt::format("127.0.15.{}", i + 1)));
        stalled.push_back(std::make_unique<RawPeer>(gate.port(), fmt::format("127.0.15.{}", i + 3), 2048));
    }
    std::atomic<bool> over = false;
    std::vector<std::thread> reading;
    for (auto& peer : fast)
        reading.emplace_back([&over, socket = peer->socket()] {
            // Throws away what comes until the test is over, the connection ends or it fails.
            for (char piece[1 << 16]; !over && ::recv(socket, piece, sizeof piece, 0) > 0;) {
            }
        });
    for (auto& peers : {&fast, &stalled})
        for (auto& peer : *peers) peer->say(post("file=1"));
    // Longer than the 300 ms for which a connection is spared, and enough for the fast and the
    // stalled readers to draw apart.
    std::this_thread::sleep_for(500ms);
    // Four readers with two descriptors each and three idle connections make 8 + 3 = 11, which is
    // just all the room there is.
    for (int i = 0; i < 3; ++i) idle.push_back(std::make_unique<RawPeer>(gate.port(), "127.0.15.5"));
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(stalled[0]->closedWithin(0ms) || stalled[1]->closedWithin(0ms)) << "there was room for them all";

    // Back to the short text, so that the newcomer does not become a reader of a file itself.
    answers.stream(0);
    RawPeer newcomer(gate.port(), "127.0.15.6");
    newcomer.say(post("a=1"));
    EXPECT_TRUE(welcomed(newcomer.hear()));
    // Exactly one: a reader gives back two descriptors and the newcomer needs one. Either of the
    // two may be chosen, so their results are added up.
    EXPECT_EQ(stalled[0]->closedWithin(0ms) + stalled[1]->closedWithin(0ms), 1) << "one of the stalled readers";
    for (auto& peers : {&fast, &idle})
        for (auto& peer : *peers) EXPECT_FALSE(peer->closedWithin(0ms));
    over = true;
    // Wakes a thread that is still inside `recv`. Without it the join could wait for data, as
    // `over` is looked at only between two reads.
    for (auto& peer : fast) ::shutdown(peer->socket(), SHUT_RDWR);
    for (std::thread& thread : reading) thread.join();
}

TEST(Gate, ACutConnectionGivesBackItsAnswersBytesAtOnceRatherThanWhenTheDaemonSeesItsEnd) {
    // The serving thread is held inside the read of a file that another peer takes, so that the daemon sees the end
    // of the cut connection only once it is let go: by then the bytes must be back, and the request that waited for
    // them answered.
    struct Held {
        std::mutex mutex;
        std::condition_variable changed;
        // While `holding` is set, the file's reads stop; `held` says that one is stopped now, and
        // `passes` counts the reads that may go on in spite of it.
        bool holding = false, held = false;
        int passes = 0;
        std::vector<std::string> calls;
        void note(const std::string& peer) {
            const std::lock_guard lock(mutex);
            calls.push_back(peer);
            changed.notify_all();
        }
        // The condition is checked with the mutex locked, so it may read the shared fields but
        // must not call a function that locks.
        bool await(const std::function<bool()>& done) {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, 5s, done);
        }
        // Runs `how` under the mutex and wakes every waiter. It must not lock again, as the mutex
        // is not recursive.
        void change(const std::function<void()>& how) {
            const std::lock_guard lock(mutex);
            how();
            changed.notify_all();
        }
    } shared;
    struct HeldFile : Letters {
        explicit HeldFile(Held& shared) : Letters(std::int64_t{1} << 40), shared(shared) {}
        std::size_t read(std::int64_t offset, char* into, std::size_t most) override {
            std::unique_lock lock(shared.mutex);
            if (shared.holding) {
                shared.held = true;
                shared.changed.notify_all();
                // Goes on for a single pass, which is used up below, or when holding has ended.
                // The wait lets go of the mutex, so calls can be recorded while the serving thread
                // stands here.
                shared.changed.wait(lock, [&] { return shared.passes > 0 || !shared.holding; });
                if (shared.passes > 0) --shared.passes;
                shared.held = false;
            }
            lock.unlock();
            // A little at a time, so that the daemon reads again on its next turn.
            return Letters::read(offset, into, std::min<std::size_t>(most, 64));
        }
        Held& shared;
    };
    constexpr std::size_t longest = 200'100;
    const server::Gate gate("127.0.0.1", 0,
                            [&](const server::Call& call) {
                                shared.note(call.peer);
                                if (call.peer == "127.0.17.3")
                                    return server::Answer{.body = std::make_shared<HeldFile>(shared)};
                                return server::Answer{.text = call.peer == "127.0.17.1" ? std::string(200'000, 'x')
                                                                                        : std::string("welcome")};
                            },
                            {.writeMilliseconds = 600,
                             .answerBytes = longest,
                             .answerBytesPerAddress = 2 * longest,
                             .longestAnswer = longest,
                             .answerSparedMilliseconds = 60'000,
                             .sendBuffer = 4096});
    // Reads the calls without locking, so it may be used only inside `await` or `change`, which
    // hold the mutex.
    const auto called = [&](const std::string& peer) {
        return std::find(shared.calls.begin(), shared.calls.end(), peer) != shared.calls.end();
    };
    // A reader of the file that takes all it is given, so that the daemon reads the file on every turn.
    RawPeer reader(gate.port(), "127.0.17.3");
    reader.say(post("file=1"));
    std::atomic<bool> over = false;
    std::thread reading([&over, socket = reader.socket()] {
        for (char piece[1 << 16]; !over && ::recv(socket, piece, sizeof piece, 0) > 0;) {
        }
    });
    ASSERT_TRUE(shared.await([&] { return called("127.0.17.3"); }));
    // A long answer that its peer never takes fills the answers' bytes, and a neighbour waits for them.
    RawPeer unread(gate.port(), "127.0.17.1", 2048);
    unread.say(post("a=1"));
    ASSERT_TRUE(shared.await([&] { return called("127.0.17.1"); }));
    // Taken after the call was seen, so that the deadline is counted from the right moment or a
    // little later.
    const auto answered = std::chrono::steady_clock::now();
    // The second connection keeps its address from being a lone newcomer, whose short answer would
    // be given at once without waiting for bytes.
    RawPeer waiting(gate.port(), "127.0.17.2"), beside(gate.port(), "127.0.17.2");
    waiting.say(post("a=1"));
    std::this_thread::sleep_for(100ms);
    // `change` is used here just for its lock. The assertion leaves only the small function and
    // not the test, though the failure is still recorded.
    shared.change([&] { ASSERT_FALSE(called("127.0.17.2")) << "it waits for the long answer's bytes"; });

    // From here the next read of the file stops the serving thread. The wait that follows makes
    // sure it really stands there before time is let pass.
    shared.change([&] { shared.holding = true; });
    ASSERT_TRUE(shared.await([&] { return shared.held; }));
    // Past the unread answer's deadline, the serving thread goes one turn further and is held again.
    std::this_thread::sleep_until(answered + 800ms);
    // The stopped read ends, the serving thread takes the turn in which the overdue answer is cut,
    // and the next read of the file stops it again.
    shared.change([&] { shared.passes = 1; });
    EXPECT_TRUE(shared.await([&] { return called("127.0.17.2"); }))
        << "answered while the daemon is held, before it can see the cut connection's end";

    // Lets the serving thread run freely. Only now can it write the waiting peer's answer and
    // finish closing the cut connection.
    shared.change([&] { shared.holding = false; });
    EXPECT_TRUE(welcomed(waiting.hear()));
    EXPECT_TRUE(unread.closedWithin(1s));
    // The flag comes before the shutdown, which wakes the reading thread out of `recv`, and the
    // join comes last.
    over = true;
    ::shutdown(reader.socket(), SHUT_RDWR);
    reading.join();
}

/*
 * Checks which connections are cut and when: in open() for an address past its bound, in tick()
 * for those past a deadline and when connections or descriptors run short. Bench opens connections
 * in a given phase, moves its own clock and records the names cut, in order. The phase decides
 * what a connection may be cut for: one that is Reading counts as unserved, while one that is
 * Waiting is passed over in these tests.
 */
#include "server/Connections.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using server::Phase;

struct Name {
    std::string name;
};
using Connections = server::Connections<Name>;

/// The connections and what they cut, with a clock of their own.
struct Bench {
    // The callback only notes the name and closes nothing; the counts fall all the same, as
    // of("one") staying at 3 shows.
    explicit Bench(Connections::Rules rules)
        : connections(rules,
                      {.cut = [this](Connections::Connection& connection) { cuts.push_back(connection.name); }}) {}

    Connections::Connection& open(const std::string& name, const std::string& address, Phase phase = Phase::Reading) {
        Connections::Connection& connection = connections.open(address, {name}, now);
        // A newcomer may already have been cut inside open(), so the reference it returns must
        // still be usable here.
        Connections::enter(&connection, phase, now);
        // Gives each connection an age of its own, so that the oldest is never a tie.
        now += 1ms;
        return connection;
    }
    /// Streams a file of which its peer has taken `taken` bytes.
    Connections::Connection& reader(const std::string& name, std::int64_t taken) {
        Connections::Connection& connection = open(name, "readers " + name, Phase::Streaming);
        connection.streamed = std::make_shared<const std::int64_t>(taken);
        return connection;
    }

    Connections connections;
    std::vector<std::string> cuts;
    Connections::Clock::time_point now = Connections::Clock::now();
};

TEST(Connections, ANewcomerPastItsAddressesBoundCostsItsOldestUnservedConnectionOrItself) {
    Bench bench({.perAddress = 3});
    bench.open("waiting", "one", Phase::Waiting);
    bench.open("idle", "one");
    bench.open("writing", "one", Phase::Writing);
    bench.open("other", "two");
    // The fourth of an address that may have three. Waiting is older than idle but is being
    // served, so idle pays, with no tick needed.
    bench.open("newcomer", "one");
    EXPECT_EQ(bench.cuts, std::vector<std::string>{"idle"});
    EXPECT_EQ(bench.connections.of("one"), 3);

    Connections::Connection& served = bench.open("served", "one");
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"idle", "newcomer"})) << "the oldest that is not being served";
    Connections::enter(&served, Phase::Waiting, bench.now);
    bench.open("late", "one");
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"idle", "newcomer", "late"})) << "every other one is served";
    EXPECT_EQ(bench.connections.of("one"), 3);
    EXPECT_EQ(bench.connections.of("two"), 1);
}

TEST(Connections, CutsOnlyWhatHasOutrunItsOwnDeadline) {
    Bench bench({.read = 100ms, .write = 300ms});
    for (const auto& [name, phase] : std::vector<std::pair<std::string, Phase>>{{"reading", Phase::Reading},
                                                                                {"waiting", Phase::Waiting},
                                                                                {"writing", Phase::Writing},
                                                                                {"streaming", Phase::Streaming}})
        bench.open(name, "one", phase);
    // Reading is now 154 ms old, past its 100, and writing 152, short of its 300. The next step
    // brings writing to 352.
    bench.now += 150ms;
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, std::vector<std::string>{"reading"});
    bench.now += 200ms;
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"reading", "writing"}));
    bench.now += 1h;
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts.size(), 2u) << "a whole request waiting its turn and a file have no deadline";
    EXPECT_TRUE(bench.connections.writing()) << "the file is still being streamed";
}

TEST(Connections, WhenNearlyFullCutsTheUnservedOfTheAddressesThatHoldTheMostTheOldestFirst) {
    // A sixteenth of 16 is 1, so 15 may stay; the thousand descriptors keep that other limit out
    // of play.
    Bench bench({.most = 16, .descriptors = 1000});
    for (int k = 0; k < 6; ++k) bench.open(fmt::format("busy {}", k), "busy", Phase::Waiting);
    for (int k = 0; k < 5; ++k) bench.open(fmt::format("idle {}", k), "idle");
    for (int k = 0; k < 4; ++k) bench.open(fmt::format("quiet {}", k), "quiet");
    bench.connections.tick(bench.now);
    EXPECT_TRUE(bench.cuts.empty()) << "fifteen is all but a sixteenth";

    // One has to go. Busy holds the most, 6, but all of them wait to be answered, so the cut falls
    // on idle with its 5.
    bench.open("newcomer", "new");
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, std::vector<std::string>{"idle 0"});
    // With 18 open, three must go. Idle and quiet hold 4 each, and idle 1 is older; quiet, then
    // alone with 4, loses quiet 0; at three each, idle 2 is the oldest.
    for (int k = 0; k < 3; ++k) bench.open(fmt::format("more {}", k), "more");
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"idle 0", "idle 1", "quiet 0", "idle 2"}))
        << "the address that holds the most and, of those that hold as many, the one whose oldest is oldest";
    EXPECT_EQ(bench.connections.of("busy"), 6) << "a whole request is never cut";
}

TEST(Connections, WhenDescriptorsRunShortCutsTheSlowestReadersOfFilesAndTheYoungLast) {
    // All but a sixteenth of 17 is 16: each reader takes two.
    Bench bench({.descriptors = 17, .spared = 500ms});
    bench.reader("slow", 1'000);
    bench.reader("fast", 1'000'000);
    bench.reader("slower", 10);
    // Puts the first three readers past the 500 ms of sparing, while young begins only after it.
    bench.now += 1s;
    bench.reader("young", 0);
    for (int k = 0; k < 8; ++k) bench.open(fmt::format("idle {}", k), "idle");
    bench.connections.tick(bench.now);
    EXPECT_TRUE(bench.cuts.empty()) << "sixteen taken";

    // The seventeenth descriptor. Cutting slower frees two and leaves 15; the idle connections are
    // left alone, although none of them is served.
    bench.open("newcomer", "new");
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, std::vector<std::string>{"slower"});
    bench.open("next", "new");
    bench.open("after", "new");
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"slower", "slow"}));
    // 15 and four more make 19. Without fast it is 17, still one too many, so young goes as well
    // and 15 remain.
    for (int k = 0; k < 4; ++k) bench.open(fmt::format("late {}", k), "late");
    bench.connections.tick(bench.now);
    EXPECT_EQ(bench.cuts, (std::vector<std::string>{"slower", "slow", "fast", "young"}))
        << "the one that began within its spared time goes last";
    EXPECT_EQ(bench.connections.streaming(), 8);
}

}  // namespace

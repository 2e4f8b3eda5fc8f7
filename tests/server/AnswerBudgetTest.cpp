#include "server/AnswerBudget.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Request;
using Answers = server::AnswerBudget<Request>;
using Start = Answers::Start;

/// What an exchange would be: it says when it was let go.
struct Request {
    server::Budget<Request>::Holder holder;
    std::string name;
    bool gone = false;
};

/// The answers' budget, with a longest answer of 100 bytes and room for three in all, and its requests.
struct Bench {
    explicit Bench(int mostAhead = 4)
        : answers({.bytes = {.inAll = 300, .byAddress = 200, .spared = 1h}, .longest = 100, .mostAhead = mostAhead},
                  {.cut = [](Request&) { ADD_FAILURE() << "nothing is cut while everything is spared"; },
                   .go = [](Request& request) { request.gone = true; }}) {}

    Request& add(const std::string& name, const std::string& address) {
        Request& request = requests.emplace_back();
        request.name = name;
        request.holder = {.owner = &request, .address = address};
        return request;
    }
    Start start(Request& request, int connections = 2) { return answers.start(request.holder, connections, now); }

    Answers answers;
    std::deque<Request> requests;
    Answers::Clock::time_point now = Answers::Clock::now();
};

TEST(AnswerBudget, ALoneNewcomerGoesAheadOfTheBytesThatOthersHoldAndItsAnswerThenTakesItsOwnLength) {
    Bench bench;
    for (const char* name : {"a", "b", "c"}) ASSERT_EQ(bench.start(bench.add(name, name)), Start::charged);
    EXPECT_EQ(bench.answers.of("a"), 100u) << "the longest answer, until it is made";

    Request& neighbour = bench.add("neighbour", "shared");
    EXPECT_EQ(bench.start(neighbour, 2), Start::waiting) << "its address has another connection";
    Request& busy = bench.add("busy", "a");
    EXPECT_EQ(bench.start(busy, 1), Start::waiting) << "its address holds an answer";
    Request& lone = bench.add("lone", "lone");
    EXPECT_EQ(bench.start(lone, 1), Start::ahead);
    EXPECT_EQ(bench.answers.of("lone"), 0u);

    ASSERT_TRUE(bench.answers.made(bench.requests[0].holder, 10, bench.now));
    EXPECT_EQ(bench.answers.of("a"), 10u) << "its own length once made";
    EXPECT_TRUE(bench.answers.made(lone.holder, 50, bench.now)) << "a short answer finds room a long one would not";
    EXPECT_EQ(bench.answers.of("lone"), 50u);
    bench.answers.arrived(lone.holder);

    Request& longer = bench.add("longer", "longer");
    ASSERT_EQ(bench.start(longer, 1), Start::ahead);
    EXPECT_FALSE(bench.answers.made(longer.holder, 100, bench.now)) << "a long one waits, made";
    for (const int taken : {1, 2}) bench.answers.release(bench.requests[taken].holder);
    bench.answers.tick(bench.now, 50ms);
    EXPECT_TRUE(neighbour.gone && longer.gone);
    EXPECT_EQ(bench.answers.of("longer"), 100u);
    EXPECT_FALSE(busy.gone) << "no room is left for the longest answer";
}

TEST(AnswerBudget, OnlyAFewGoAheadAtATimeUntilTheyHaveTheirBytesOrAreDone) {
    Bench bench(2);
    for (const char* name : {"a", "b", "c"}) ASSERT_EQ(bench.start(bench.add(name, name)), Start::charged);
    Request& first = bench.add("first", "first");
    Request& second = bench.add("second", "second");
    EXPECT_EQ(bench.start(first, 1), Start::ahead);
    EXPECT_EQ(bench.start(second, 1), Start::ahead);
    Request& third = bench.add("third", "third");
    EXPECT_EQ(bench.start(third, 1), Start::waiting);

    EXPECT_FALSE(bench.answers.made(first.holder, 100, bench.now));
    EXPECT_EQ(bench.start(bench.add("fourth", "fourth"), 1), Start::waiting) << "made and waiting, it still counts";
    bench.answers.arrived(second.holder);
    EXPECT_EQ(bench.start(bench.add("fifth", "fifth"), 1), Start::ahead);
}

}  // namespace

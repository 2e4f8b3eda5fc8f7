/*
 * Checks how an AnswerBudget hands out bytes for answers that are not made yet. A request is
 * charged the longest answer when it starts, goes ahead uncharged, or waits; made() then swaps the
 * charge for the real length or leaves the answer waiting, and tick() lets waiting ones go as
 * bytes come back. Bench supplies the callbacks, the requests and a clock that no test here moves,
 * so the hour of sparing never runs out.
 */
#include "server/AnswerBudget.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Declared ahead because the budget is named with Request before Request, which contains one of
// its holders, is complete.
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
        // A deque keeps the references handed out, and the owner pointers in the holders, valid as
        // requests are added at its end; a vector would move them.
        Request& request = requests.emplace_back();
        request.name = name;
        request.holder = {.owner = &request, .address = address};
        return request;
    }
    // Two connections by default, so a request can go ahead only where a test passes 1.
    Start start(Request& request, int connections = 2) { return answers.start(request.holder, connections, now); }

    Answers answers;
    std::deque<Request> requests;
    Answers::Clock::time_point now = Answers::Clock::now();
};

TEST(AnswerBudget, ALoneNewcomerGoesAheadOfTheBytesThatOthersHoldAndItsAnswerThenTakesItsOwnLength) {
    Bench bench;
    // Three charges of 100 fill the 300, so whatever starts after this finds no bytes free.
    for (const char* name : {"a", "b", "c"}) ASSERT_EQ(bench.start(bench.add(name, name)), Start::charged);
    EXPECT_EQ(bench.answers.of("a"), 100u) << "the longest answer, until it is made";

    Request& neighbour = bench.add("neighbour", "shared");
    EXPECT_EQ(bench.start(neighbour, 2), Start::waiting) << "its address has another connection";
    Request& busy = bench.add("busy", "a");
    EXPECT_EQ(bench.start(busy, 1), Start::waiting) << "its address holds an answer";
    Request& lone = bench.add("lone", "lone");
    EXPECT_EQ(bench.start(lone, 1), Start::ahead);
    EXPECT_EQ(bench.answers.of("lone"), 0u);

    // This brings the sum from 300 down to 210 and leaves 90: enough for lone's 50, not for a
    // longest answer of 100.
    ASSERT_TRUE(bench.answers.made(bench.requests[0].holder, 10, bench.now));
    EXPECT_EQ(bench.answers.of("a"), 10u) << "its own length once made";
    EXPECT_TRUE(bench.answers.made(lone.holder, 50, bench.now)) << "a short answer finds room a long one would not";
    EXPECT_EQ(bench.answers.of("lone"), 50u);
    bench.answers.arrived(lone.holder);

    Request& longer = bench.add("longer", "longer");
    ASSERT_EQ(bench.start(longer, 1), Start::ahead);
    // 260 are held by now (10, 50 and twice 100), and 100 more would make 360.
    EXPECT_FALSE(bench.answers.made(longer.holder, 100, bench.now)) << "a long one waits, made";
    // Without b's and c's 200 the sum is 60. Neighbour and longer, whose addresses hold nothing,
    // bring it to 260; busy's 100 would make 360.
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
    // Arriving gives back second's place among the two, although its answer was never made.
    bench.answers.arrived(second.holder);
    EXPECT_EQ(bench.start(bench.add("fifth", "fifth"), 1), Start::ahead);
}

TEST(AnswerBudget, AnAnswerLongerThanItsRequestWasChargedTakesItsOwnLengthAndWaitsMadeForIt) {
    Bench bench;
    Request& longest = bench.add("longest", "one");
    Request& other = bench.add("other", "two");
    ASSERT_EQ(bench.start(longest), Start::charged);
    ASSERT_EQ(bench.start(other), Start::charged);
    EXPECT_FALSE(bench.answers.made(longest.holder, 250, bench.now)) << "250 beside 100 would pass the 300 in all";
    EXPECT_EQ(bench.answers.of("one"), 0u) << "it waits holding nothing";
    // With 40 held instead of 100, the 250 fits: 290 in all.
    ASSERT_TRUE(bench.answers.made(other.holder, 40, bench.now));
    bench.answers.tick(bench.now, 50ms);
    EXPECT_TRUE(longest.gone);
    EXPECT_EQ(bench.answers.of("one"), 250u) << "alone, it may pass its address's 200";
}

TEST(AnswerBudget, PastTheFewMadeAnswersThatMayWaitALongerOneCountsItsOwnLengthAndHoldsBackWhatComesAfter) {
    Bench bench(1);
    for (const char* name : {"a", "b", "c"}) ASSERT_EQ(bench.start(bench.add(name, name)), Start::charged);
    EXPECT_FALSE(bench.answers.made(bench.requests[0].holder, 250, bench.now)) << "it waits, made, as the one";
    EXPECT_TRUE(bench.answers.made(bench.requests[1].holder, 290, bench.now));
    EXPECT_EQ(bench.answers.of("b"), 290u) << "past the 300 in all with c's 100";
    // An empty answer gives c's 100 back and leaves b's 290; a new longest answer would make 390,
    // so later waits.
    ASSERT_TRUE(bench.answers.made(bench.requests[2].holder, 0, bench.now));
    EXPECT_EQ(bench.start(bench.add("later", "later"), 2), Start::waiting);
}

}  // namespace

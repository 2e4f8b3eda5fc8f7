/*
 * Checks how a Budget shares a sum of bytes among addresses. take() charges a holder's length or
 * puts it in line; tick() feeds the line and, where bytes are short, cuts cuttable holders that
 * have outlived their sparing; release() gives bytes back or leaves the line. Bench plays the
 * connections: its callbacks note who was cut or let go, and its clock moves only when a test
 * moves it.
 */
#include "server/Budget.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Thing;
using Budget = server::Budget<Thing>;

/// What a connection would be: it says when it was cut or let go.
struct Thing {
    Budget::Holder holder;
    std::string name;
    bool cut = false, gone = false;
};

/// A budget and its things, with a clock of its own.
struct Bench {
    explicit Bench(Budget::Rules rules)
        : budget(rules, {.cut = [this](Thing& thing) { cut(thing); }, .go = [](Thing& thing) { thing.gone = true; }}) {}

    Thing& add(const std::string& name, const std::string& address, std::size_t length) {
        // Each holder points back at its Thing, so things must keep their place; adding at the end
        // of a deque leaves them there.
        Thing& thing = things.emplace_back();
        thing.name = name;
        thing.holder = {.owner = &thing, .address = address, .length = length};
        return thing;
    }
    /// Takes its bytes now, as a body still coming that may be cut.
    bool take(Thing& thing) {
        const bool had = budget.take(thing.holder, now);
        // A thing still in line holds nothing that a cut could give back, so it is not cuttable.
        thing.holder.cuttable = had;
        return had;
    }
    void cut(Thing& thing) {
        thing.cut = true;
        cuts.push_back(thing.name);
        // Gives the bytes back inside the callback, so the same tick that cuts can feed the line.
        budget.release(thing.holder);
    }
    // Names come in the order the things were added, not the order they were let go; cuts, by
    // contrast, keeps the order of cutting.
    std::vector<std::string> gone() const {
        std::vector<std::string> names;
        for (const Thing& thing : things)
            if (thing.gone) names.push_back(thing.name);
        return names;
    }

    Budget budget;
    std::deque<Thing> things;
    std::vector<std::string> cuts;
    Budget::Clock::time_point now = Budget::Clock::now();
};

TEST(Budget, CutsTheOldestOfTheAddressThatHoldsTheMostOnceItIsNoLongerSpared) {
    Bench bench({.inAll = 400, .spared = 100ms});
    Thing& a = bench.add("a", "one", 100);
    Thing& b = bench.add("b", "two", 100);
    Thing& c = bench.add("c", "two", 100);
    Thing& d = bench.add("d", "three", 100);
    for (Thing* thing : {&a, &b, &c, &d}) {
        ASSERT_TRUE(bench.take(*thing));
        bench.now += 10ms;
    }
    Thing& newcomer = bench.add("newcomer", "four", 100);
    EXPECT_FALSE(bench.take(newcomer)) << "all are spared still";
    EXPECT_TRUE(newcomer.holder.waiting);

    // The newest, d, took its bytes 110 ms ago, so none of the four is spared any longer. One cut
    // is enough: the 300 left and the newcomer's 100 make 400.
    bench.now += 100ms;
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.cuts, std::vector<std::string>{"b"}) << "the older of the address that holds two";
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"newcomer"});
    EXPECT_EQ(bench.budget.of("four"), 100u);
    EXPECT_EQ(bench.budget.of("two"), 100u);
}

TEST(Budget, WhatMayNotBeCutIsNeverCutAndWhatWaitsIsFedOnceBytesAreGivenBack) {
    Bench bench({.inAll = 300, .spared = 0ms});
    Thing& whole = bench.add("whole", "one", 300);
    ASSERT_TRUE(bench.take(whole));
    // Undoes what take() set. With a sparing of 0 ms, this flag alone keeps it from being cut.
    whole.holder.cuttable = false;
    Thing& later = bench.add("later", "two", 100);
    EXPECT_FALSE(bench.take(later));
    bench.now += 1s;
    bench.budget.tick(bench.now, 50ms);
    EXPECT_TRUE(bench.cuts.empty());
    EXPECT_TRUE(bench.gone().empty());

    bench.budget.release(whole.holder);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"later"}) << "fed as soon as bytes come back, not a tick later";
    EXPECT_EQ(bench.budget.of("one"), 0u);
}

TEST(Budget, FeedsTheLightestAddressesFirstAndALongOneHoldsBackTheShortOnesBehindIt) {
    Bench bench({.inAll = 1000, .spared = 1h});
    Thing& keeper = bench.add("keeper", "heavy", 100);
    Thing& holding = bench.add("holding", "filler", 900);
    ASSERT_TRUE(bench.take(keeper));
    ASSERT_TRUE(bench.take(holding));
    Thing& heavy = bench.add("heavy", "heavy", 300);
    Thing& lightLong = bench.add("light long", "light", 900);
    Thing& lightShort = bench.add("light short", "other", 100);
    for (Thing* thing : {&heavy, &lightLong, &lightShort}) EXPECT_FALSE(bench.take(*thing)) << thing->name;

    // 900 are free now. Light long takes them all, though heavy came first, because heavy's
    // address holds 100 and light's holds nothing.
    bench.budget.release(holding.holder);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"light long"})
        << "the addresses holding nothing in the order they came; the short one waits behind the long one";
    // Only keeper's 100 remain, so light short's 100 and heavy's 300 both fit: 500 of 1000.
    bench.budget.release(lightLong.holder);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.gone(), (std::vector<std::string>{"heavy", "light long", "light short"}));
}

TEST(Budget, OfAddressesThatHoldAsMuchTheOneWithFewerInLineGoesFirst) {
    Bench bench({.inAll = 100, .spared = 1h});
    Thing& first = bench.add("first", "one", 100);
    ASSERT_TRUE(bench.take(first));
    // Both waiting addresses hold nothing, so the length of their lines decides: once, the last to
    // come, goes before the three of many.
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(bench.take(bench.add(fmt::format("many {}", k), "many", 100)));
    EXPECT_FALSE(bench.take(bench.add("once", "once", 100)));
    bench.budget.release(first.holder);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"once"});
}

TEST(Budget, AnAddressPastItsBoundWaitsWithoutHoldingBackOthersAndMayAlwaysHaveOneLongThing) {
    Bench bench({.inAll = 10000, .byAddress = 250, .spared = 1h});
    Thing& alone = bench.add("alone", "busy", 400);
    EXPECT_TRUE(bench.take(alone)) << "one thing alone may pass the address's bound";
    Thing& second = bench.add("second", "busy", 10);
    EXPECT_FALSE(bench.take(second));
    Thing& other = bench.add("other", "quiet", 100);
    EXPECT_TRUE(bench.take(other));
    Thing& third = bench.add("third", "quiet", 100);
    EXPECT_TRUE(bench.take(third));
    Thing& fourth = bench.add("fourth", "quiet", 100);
    EXPECT_FALSE(bench.take(fourth)) << "300 would pass 250";

    // Counting third as 20 instead of 100 leaves quiet at 120, and fourth's 100 makes 220, within
    // the 250.
    bench.budget.recount(third.holder, 20, bench.now);
    EXPECT_EQ(bench.budget.of("quiet"), 120u);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"fourth"}) << "busy's second still waits, behind no one";

    bench.budget.release(alone.holder);
    bench.budget.tick(bench.now, 50ms);
    EXPECT_TRUE(second.gone);
}

TEST(Budget, WhatLeavesTheLineOrIsLetGoHoldsNothing) {
    Bench bench({.inAll = 100, .spared = 1h});
    Thing& first = bench.add("first", "one", 100);
    ASSERT_TRUE(bench.take(first));
    Thing& closed = bench.add("closed", "two", 50);
    Thing& stopped = bench.add("stopped", "three", 50);
    EXPECT_FALSE(bench.take(closed));
    EXPECT_FALSE(bench.take(stopped));
    // Releasing a holder that is only in line takes it out, so letAllGo() below does not reach
    // closed.
    bench.budget.release(closed.holder);
    EXPECT_FALSE(closed.holder.waiting);

    // Lets go what still waits without charging it: first holds all 100, yet stopped goes and its
    // address stays at 0.
    bench.budget.letAllGo();
    EXPECT_EQ(bench.gone(), std::vector<std::string>{"stopped"});
    EXPECT_FALSE(bench.budget.anyWaiting());
    EXPECT_EQ(bench.budget.of("three"), 0u);
    bench.budget.release(first.holder);
    bench.budget.release(first.holder);
    EXPECT_EQ(bench.budget.of("one"), 0u) << "given back once";
}

}  // namespace

/*
 * Registers statics and callbacks with the reset at start-up, disturbs them, and checks what
 * statics::reset() puts back and in which order.
 */
#include "engine/base/Statics.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"

namespace {

std::string name = "first";
std::vector<int> counts = {1, 2};
// Has to follow name and counts: the values to restore are those they hold when this is
// constructed.
const statics::Reset resetExample(statics::Order::Features, statics::restore(name, counts));

std::vector<std::string> ran;
const statics::Reset engineLast(statics::Order::Engine, [] { ran.push_back("engine"); });
const statics::Reset featuresNext(statics::Order::Features, [] { ran.push_back("features"); });
const statics::Reset scenesFirst(statics::Order::Scenes, [] { ran.push_back("scenes"); });

std::vector<int> eightDraws(rng::Stream& stream) {
    std::vector<int> drawn;
    // Eight draws from so wide a range practically never match by chance, so a difference can be
    // relied on.
    for (int i = 0; i < 8; ++i) drawn.push_back(stream.range(0, 1 << 30));
    return drawn;
}

}  // namespace

TEST(Statics, AResetPutsBackWhatTheStaticsHeldAtTheStartInTheOrderOfTheirLayers) {
    name = "changed";
    counts.push_back(3);
    ran.clear();
    statics::reset();
    EXPECT_EQ(name, "first");
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_THAT(ran, testing::ElementsAre("scenes", "features", "engine")) << "whatever order they registered in";
}

TEST(Statics, AResetLeavesNoRandomStreamOnTheSeedThatAGameGaveIt) {
    rng::seed(7);
    std::vector<std::vector<int>> seeded;
    for (rng::Stream* stream : {&rng::cosmetic(), &rng::drawn()}) seeded.push_back(eightDraws(*stream));
    // Seeding again puts both streams back at their start. Without it they would differ merely for
    // being eight draws further on.
    rng::seed(7);
    statics::reset();
    EXPECT_NE(eightDraws(rng::cosmetic()), seeded[0]) << "the cosmetic stream";
    EXPECT_NE(eightDraws(rng::drawn()), seeded[1]) << "the drawn stream";
}

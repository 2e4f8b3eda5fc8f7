#include "engine/base/Statics.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

std::string name = "first";
std::vector<int> counts = {1, 2};
const statics::Reset resetExample(statics::Order::Features, statics::restore(name, counts));

std::vector<std::string> ran;
const statics::Reset engineLast(statics::Order::Engine, [] { ran.push_back("engine"); });
const statics::Reset featuresNext(statics::Order::Features, [] { ran.push_back("features"); });
const statics::Reset scenesFirst(statics::Order::Scenes, [] { ran.push_back("scenes"); });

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

#include <gmock/gmock.h>

#include "engine/http/Json.h"
#include "events/records/ActivityRecords.h"
#include "support/ExpectedErrors.h"

namespace {

using Items = std::vector<std::pair<std::string, int>>;

Items itemsOf(const DayReward& day) {
    return {day.items().begin(), day.items().end()};
}

TEST(DayRewards, RepeatsAddUpAndBrokenItemsAreLeftOutWithAWarning) {
    const struct {
        const char* propData;
        Items items;
        int warnings;
    } cases[] = {
        {"1001_500,1002_2", {{"1001", 500}, {"1002", 2}}, 0},
        {"1001_500,1002_2,1001_100", {{"1001", 600}, {"1002", 2}}, 0},
        {"", {}, 0},
        {"1001,1002_2", {{"1002", 2}}, 1},
        {"1001_lots,1003_1_9,1004_1", {{"1004", 1}}, 2},
        {"1018_60,", {{"1018", 60}}, 1},
        {"1001_2147483000,1001_2147483000", {{"1001", 2147483647}}, 0},
        {"1018_-2147483111,1018_-2147483111", {{"1018", -2147483647 - 1}}, 0},
    };
    for (const auto& [propData, items, warnings] : cases) {
        ExpectedErrors log;
        const DayReward day = parseDayReward(propData, "day 3");
        EXPECT_EQ(itemsOf(day), items) << propData;
        EXPECT_EQ(static_cast<int>(log.warnings.size()), warnings) << propData;
        for (const std::string& warning : log.warnings) EXPECT_THAT(warning, testing::HasSubstr("day 3"));
    }
    EXPECT_EQ(parseDayReward("1001_5,1001_7", "").count("1001"), 12);
    EXPECT_EQ(parseDayReward("1001_5", "").count("1002"), 0);
}

TEST(SignRewards, AreOrderedBySwappingTheSmallestForward) {
    List<SignReward> days = {{3, "a"}, {2, "b"}, {1, "c"}, {2, "d"}};
    sortSignRewards(days);
    std::vector<std::string> order;
    for (const SignReward& day : days) order.push_back(fmt::format("{}{}", day.sort, day.propdata));
    EXPECT_EQ(order, (std::vector<std::string>{"1c", "2b", "2d", "3a"}));

    // The swaps can move the first of two equal sorts behind the second: it is not a stable sort.
    List<SignReward> ties = {{2, "x"}, {2, "y"}, {1, "z"}};
    sortSignRewards(ties);
    EXPECT_EQ(ties[1].propdata, "y");
    EXPECT_EQ(ties[2].propdata, "x");
}

TEST(ReplyDates, EmptyIsNoneAndRubbishFailsWithAWarningNamingTheField) {
    const Json kv = Json::parse(R"({"signtime": "2027-01-03 08:00:00", "endtime": "", "bad": "tomorrow", "n": 5})");
    EXPECT_EQ(replyDate(kv, "signtime", "the comeback"), DateTime(2027, 1, 3, 8));
    EXPECT_EQ(replyDate(kv, "endtime", "the comeback"), DateTime());
    EXPECT_EQ(replyDate(kv, "missing", "the comeback"), DateTime());
    ExpectedErrors log;
    EXPECT_FALSE(replyDate(kv, "bad", "the comeback"));
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_THAT(log.warnings[0], testing::AllOf(testing::HasSubstr("the comeback"), testing::HasSubstr("\"bad\"")));
}

TEST(ActivityStates, ABubbleRewardIsDueAtAStageNotYetClaimed) {
    const struct {
        int level, one, two, three;
        bool due;
    } cases[] = {{1, 0, 0, 0, false}, {2, 0, 0, 0, true},  {4, 1, 0, 0, false}, {5, 1, 0, 0, true},
                 {9, 1, 1, 0, false}, {10, 1, 1, 0, true}, {10, 1, 1, 1, false}};
    for (const auto& [level, one, two, three, due] : cases) {
        const ActivityPaopaoInfo state{.Level = level, .Rewardone = one, .Rewardtwo = two, .Rewardthree = three};
        EXPECT_EQ(state.rewardDue(), due) << level << one << two << three;
    }
}

}  // namespace

/*
 * Checks the readers of activity records without a game or a scene: day rewards from strings, the
 * order of sign-in rewards, dates in replies and the stages of the bubble event. The parsers
 * report bad input by an empty result and one warning, which ExpectedErrors collects so that a
 * test can count it.
 */
#include <gmock/gmock.h>

#include "engine/http/Json.h"
#include "events/records/ActivityRecords.h"
#include "support/ExpectedErrors.h"

namespace {

using Items = std::vector<std::pair<std::string, int>>;

// Copies the items to a plain vector of pairs, so that order and counts are compared together.
Items itemsOf(const DayReward& day) {
    return {day.items().begin(), day.items().end()};
}

// An item is a name and a whole number; what follows a second underscore is ignored, so
// "1001_100_x" still gives 100. Negative counts pass, while 2147483648, one above the largest int,
// and a repeated name fail.
TEST(DayRewards, AreReadItemByItemAndOneBrokenItemSpoilsTheWholeString) {
    const struct {
        const char* propData;
        std::optional<Items> items;
    } cases[] = {
        {"1001_200,1008_5", Items{{"1001", 200}, {"1008", 5}}},
        {"1001_100_7", Items{{"1001", 100}}},
        {"1001_100_x,1002_2_", Items{{"1001", 100}, {"1002", 2}}},
        {"0_-5,abc_1", Items{{"0", -5}, {"abc", 1}}},
        {"", std::nullopt},
        {"1001", std::nullopt},
        {"1001_", std::nullopt},
        {"1018_60,", std::nullopt},
        {"1001_lots", std::nullopt},
        {"1001_1.5", std::nullopt},
        {"1001_2147483648", std::nullopt},
        {"1001_1,1001_2", std::nullopt},
        {"1001_1,1002_1,1001_1", std::nullopt},
    };
    for (const auto& [propData, items] : cases) {
        // A new log for each case, so that its warnings are counted from zero.
        ExpectedErrors log;
        const auto day = parseDayReward(propData, "day 3");
        EXPECT_EQ(day ? std::optional(itemsOf(*day)) : std::nullopt, items) << propData;
        ASSERT_EQ(log.warnings.size(), items ? 0U : 1U) << propData;
        for (const std::string& warning : log.warnings) EXPECT_THAT(warning, testing::HasSubstr("day 3"));
    }
    EXPECT_EQ(parseDayReward("1001_5", "")->count("1002"), 0);
}

TEST(SignRewards, AreOrderedBySwappingTheSmallestForward) {
    List<SignReward> days = {{3, "a"}, {2, "b"}, {1, "c"}, {2, "d"}};
    sortSignRewards(days);
    std::vector<std::string> order;
    for (const SignReward& day : days) order.push_back(fmt::format("{}{}", day.sort, day.propdata));
    EXPECT_EQ(order, (std::vector<std::string>{"1c", "2b", "2d", "3a"}));

    // The swaps can move the first of two equal sorts behind the second: it is not a stable sort.
    List<SignReward> ties = {{2, "x"}, {2, "y"}, {1, "z"}};
    // Here z, with sort 1, changes places with x and gives z, y, x. The two 2s are equal and stay
    // as they are, so x has fallen behind y.
    sortSignRewards(ties);
    EXPECT_EQ(ties[1].propdata, "y");
    EXPECT_EQ(ties[2].propdata, "x");
}

TEST(ReplyDates, EmptyIsNoneAndRubbishFailsWithAWarningNamingTheField) {
    const Json kv = Json::parse(R"({"signtime": "2027-01-03 08:00:00", "endtime": "", "bad": "tomorrow", "n": 5})");
    // Three outcomes are kept apart: a date, the default DateTime for an empty or missing field,
    // and no value at all for text that is no date.
    EXPECT_EQ(replyDate(kv, "signtime", "the comeback"), DateTime(2027, 1, 3, 8));
    EXPECT_EQ(replyDate(kv, "endtime", "the comeback"), DateTime());
    EXPECT_EQ(replyDate(kv, "missing", "the comeback"), DateTime());
    ExpectedErrors log;
    EXPECT_FALSE(replyDate(kv, "bad", "the comeback"));
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_THAT(log.warnings[0], testing::AllOf(testing::HasSubstr("the comeback"), testing::HasSubstr("\"bad\"")));
}

// The stages lie at levels 2, 5 and 10. Level 5 with only the first claimed is due, level 4 with
// the first claimed is not.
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

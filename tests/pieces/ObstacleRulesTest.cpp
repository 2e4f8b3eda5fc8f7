/*
 * Feeds small levels to the obstacle rules and compares the faults they report. Each level goes
 * through the same reader as a level file, so the checks see parsed data and not the test's own
 * struct. Sound levels must give no text at all, and each broken one must give its expected words.
 */
#include "pieces/ObstacleRules.h"

#include <gtest/gtest.h>

#include "board/level/LevelFile.h"
#include "engine/base/Text.h"
#include "support/TestLevel.h"

namespace {

// Returns one fault to a line, or an empty string for a sound level.
std::string faultsOf(const TestLevel& level) {
    return join(ObstacleRules::faultsOf(LevelFile::read(Bundle(level.texts()), level.name)), "\n");
}

constexpr int ice = codeOf(PieceKind::Ice), balloon = codeOf(PieceKind::Qiqiu);

}  // namespace

TEST(ObstacleRules, SoundLevelsPass) {
    // In the second level the track covers (0, 0) and (1, 0) and so leads to the 206 at (2, 0).
    // One floor 11 is enough for a CaoPing goal of 2.
    const TestLevel levels[] = {
        {.pieces = ". . . / . . . / . . .", .cells = "14 14 14 / 14 17 / 16 15"},
        {.pieces = "205 . 206", .cells = "20 20", .goals = {{37, 1}}},
        {.pieces = "168_2 168_3_1 / 168_1_2 168_2", .goals = {{26, 3}}},
        {.pieces = ". . .", .cells = "11", .goals = {{GoalKind::CaoPing, 2}}},
        {.pieces = ". 830_3_2_a_161:60_1:100", .goals = {{balloon, 20}}},
        {.pieces = "14 177 13", .goals = {{ice, 1}, {21, 1}, {11, 5}}},
    };
    for (const TestLevel& level : levels) EXPECT_EQ(faultsOf(level), "");
}

TEST(ObstacleRules, EachBreachIsNamedWithItsSquare) {
    // The squares count from the bottom left. With 20 on (0, 0) and (1, 0) the track ends at (2,
    // 0), one short of the 206 at (3, 0). The box's shares 60 and 41 make 101, just over the
    // limit, and two balloons cannot meet a goal of 3.
    const std::pair<TestLevel, std::string> breaches[] = {
        {{.pieces = ". . .", .cells = "14 14"}, "at (1, 0): a belt must close"},
        {{.pieces = "167_1 167_2", .cells = "14 14"}, "at (0, 0): a belt cannot carry"},
        {{.pieces = ". 205 206", .cells = "20"}, "at (1, 0): a transporter must start on a track"},
        {{.pieces = "205 . . 206", .cells = "20 20"}, "at (0, 0): the transporter's track must lead"},
        {{.pieces = "13 / 205 206", .cells = "20"}, "at (0, 0): a drop target could come"},
        {{.pieces = "168_2 168_3 / 168_1 168_2"}, "at (0, 0): this basket holds 1 to"},
        {{.pieces = "168_2 168_3 / 168_1_40 168_2"}, "chicks, not 40"},
        {{.pieces = "830_3_2_a_1:60,2:41_1:100"}, "sum to more than 100"},
        {{.pieces = ". 9", .mode = GameMode::AllClear}, "at (1, 0): this cannot be removed"},
        {{.pieces = "172_1_5"}, "needs a jigsaw set"},
        {{.pieces = "154 161", .goals = {{balloon, 3}}}, "can give only 2"},
        {{.pieces = ". . .", .goals = {{GoalKind::CaoPing, 1}}}, "can give only 0"},
        {{.pieces = "14 167_1", .goals = {{ice, 1}}}, "would count for its ice goal"},
        {{.pieces = ". 167_1", .goals = {{ice, 1}}}, "would count for its ice goal"},
        {{.pieces = "13 199"}, "both kinds of drop target"},
    };
    // Looks for the words anywhere in the text, so a level may report other faults too. A failure
    // prints what was expected and then all that was found.
    for (const auto& [level, fault] : breaches)
        EXPECT_TRUE(contains(faultsOf(level), fault)) << fault << "\n" << faultsOf(level);
}

/*
 * Feeds small level texts to the layout rules and checks that sound ones pass and broken ones are
 * named. The helpers join a first board to a second, always called "next", as a sequence, a jigsaw
 * set or a long board, and `read` turns the result into a level file without starting a game.
 */
#include "multiboard/LayoutRules.h"

#include <gmock/gmock.h>

#include "board/level/LevelFile.h"
#include "engine/base/Text.h"
#include "support/TestLevel.h"

using testing::HasSubstr;

namespace {

LevelFile read(const TestLevel& level) {
    return LevelFile::read(Bundle(level.texts()), level.name);
}

TestLevel sequence(TestLevel first, TestLevel second = {.pieces = "."}) {
    // The fixed name lets a case tell from the message that the fault lies in the second board.
    second.name = "next";
    first.boards = {second};
    return first;
}

/// The second board lies on the right of the first; `third` is the name on the right of that.
TestLevel jigsaw(TestLevel first, const std::string& second = "172_1_7", const std::string& third = "0") {
    // The second board's default key leads left, back to the first.
    first.jigsawSet = {"test", "next", third, "0", "0", "0", "0", "0", "0"};
    return sequence(first, {.pieces = second});
}

TestLevel longBoard(TestLevel first, TestLevel second = {.pieces = "."}) {
    first.isLong = true;
    return sequence(first, second);
}

}  // namespace

TEST(LayoutRules, SoundLevelsPassAndEachBreachIsNamed) {
    const List<Goal> drop = {{codeOf(PieceKind::Fall), 1}};
    // An empty text marks a sound level. The other cases give a part of the expected message.
    const std::pair<TestLevel, std::string> cases[] = {
        {{.pieces = ". .", .cells = "14 14"}, ""},
        {sequence({.pieces = "."}, {.pieces = ".", .goals = {{GoalKind::Panzi, 1}}}), ""},
        {jigsaw({.pieces = "172_1_4 170"}), ""},
        {longBoard({.pieces = "99"}), ""},
        {longBoard({.pieces = "13 .", .goals = drop}), ""},
        {sequence({.pieces = "."}, {.pieces = ".", .cells = "20"}), "\"next\": only a single board"},
        {sequence({.pieces = "."}, {.pieces = ".", .goals = {{GoalKind::Panzi_B, 1}}}), "must be of kind 96"},
        {jigsaw({.pieces = "172_1_8", .goals = drop}), "no drop targets"},
        {jigsaw({.pieces = "172_1_8"}, "."), "\"next\": it needs a key"},
        {jigsaw({.pieces = "172_1_5"}), "state 5 leads to no board"},
        {jigsaw({.pieces = "."}), "\"next\": no key leads to it"},
        {jigsaw({.pieces = "172_1_4"}), "needs a key piece"},
        {jigsaw({.pieces = "172_1_4 170"}, "172_1_7", "nextt"), "the set names \"nextt\", which is neither"},
        {longBoard({.pieces = "."}), "honey eggs or a drop goal"},
        {longBoard({.pieces = "99 .", .hats = "0 4"}), "cannot have hats"},
        {longBoard({.pieces = "99"}, {.pieces = "202"}), "\"next\": a long board cannot have plates"},
        {longBoard({.pieces = ".", .goals = drop}), "a drop target to follow"},
        {longBoard({.pieces = "13 .", .goals = drop}, {.pieces = ". / # / # / #"}), "\"next\": it needs a cell in its"},
    };
    for (const auto& [level, fault] : cases) {
        const std::string found = join(LayoutRules::faultsOf(read(level)), "\n");
        EXPECT_THAT(found, HasSubstr(fault));
        // An empty text is found in every string, so the check above cannot fail for a sound
        // level. This one does when a fault is reported.
        EXPECT_EQ(found.empty(), fault.empty()) << found;
    }
}

TEST(LayoutRules, TheLessonNeedsItsGuidedMoveAndItsKeyUnderTheArrow) {
    TestLevel level{.pieces = ". . . . . . 172_1_8 172_2 / . . . . . . 172_2 172_3 / . .", .guided = {{0, 0}, {1, 0}}};
    EXPECT_EQ(LayoutRules::lessonFaultsOf(read(level)).size(), 0);
    // Text rows are counted from the bottom, so one more at the end lifts the key from (6, 2) to
    // (6, 3), away from the arrow. Together with the missing guided move that makes two faults.
    level.pieces += "/ .";
    level.guided.clear();
    EXPECT_EQ(LayoutRules::lessonFaultsOf(read(level)).size(), 2);
}

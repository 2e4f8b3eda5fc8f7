/*
 * Checks which goals the level window promises for levels made of several boards. Test levels are
 * installed as the level source, read back through LevelPreview and reduced to plain values that
 * can be compared as lists, order included.
 */
#include <gtest/gtest.h>

#include "board/level/LevelSource.h"
#include "core/tables/LevelTables.h"
#include "levelmap/LevelPreview.h"
#include "support/TestLevel.h"

namespace {

// Only the parts of a goal that the window shows; the defaulted comparison lets whole lists be
// compared at once.
struct Shown {
    GameMode mode;
    int kind, count;

    bool operator==(const Shown&) const = default;
};

List<Shown> goalsOf(const TestLevel& level) {
    level.install();
    const auto preview = LevelPreview::MapReader(level.name, Plat::mainSet);
    // The installed level is dropped before the result is used, so it cannot leak into a later
    // test. A preview that could not be read gives an empty list.
    LevelSource::use({});
    List<Shown> shown;
    if (preview)
        for (const LevelGoal& goal : preview->GameInfo) shown.add({goal.mode, goal.goal.kind, goal.goal.count});
    return shown;
}

}  // namespace

TEST(LevelPreview, BoardsPlayedInTurnShowAllTheirGoalsAndAKindAskedTwiceOnce) {
    const TestLevel second{.name = "b", .pieces = "0", .goals = {{96, 1}, {2, 6}}};
    const TestLevel third{.name = "c", .pieces = "0", .mode = GameMode::Map};
    const TestLevel fourth{.name = "d", .pieces = "0", .goals = {{2, 4}, {18, 3}}};
    // Kind 2 is asked for by the second board (6) and the fourth (4). It appears once, with 6 + 4
    // = 10, at the place where it first came up.
    const List<Shown> goals = goalsOf({.pieces = "0", .goals = {{7, 10}}, .boards = {second, third, fourth}});
    const List<Shown> expected = {{GameMode::Clear, 7, 10},
                                  {GameMode::Clear, 96, 1},
                                  {GameMode::Clear, 2, 10},
                                  {GameMode::Map, 0, 0},
                                  {GameMode::Clear, 18, 3}};
    EXPECT_EQ(goals, expected);
}

TEST(LevelPreview, ALongBoardAndAJigsawSetAskOnlyWhatTheirFirstBoardSays) {
    const TestLevel segment{.name = "b", .pieces = "0", .goals = {{2, 6}}};
    const List<Shown> first = {{GameMode::Clear, 7, 10}};
    EXPECT_EQ(goalsOf({.pieces = "0", .goals = {{7, 10}}, .boards = {segment}, .isLong = true}), first);

    TestLevel jigsaw{.pieces = "0", .goals = {{7, 10}}};
    // The set names nine boards, the level itself and j1 to j8. The eight added ones ask for kind
    // 2, which must not appear.
    jigsaw.jigsawSet.add("test");
    for (int i = 1; i < 9; ++i) {
        jigsaw.boards.add({.name = "j" + std::to_string(i), .pieces = "0", .goals = {{2, 6}}});
        jigsaw.jigsawSet.add("j" + std::to_string(i));
    }
    EXPECT_EQ(goalsOf(jigsaw), first);
}

/*
 * Plays scripted lesson levels through touches, as a player would, and checks the marks, the
 * finger and the step counter along the way. The tests that share the fixture read the marked
 * squares from the screen, follow the finger and then compare the controller's step with the
 * number of moves made. One of them runs once for each listed level, over many seeds. The last
 * suite builds a driver of its own for each screen size and measures where the speech bubble
 * stands.
 */
#include "board/cells/CellObj.h"
#include "match/MoveSearch.h"
#include "match/SwapInput.h"
#include "pieces/JewelObj.h"
#include "tutorial/FingerCtrl.h"
#include "tutorial/LessonFixture.h"

namespace {

using LevelScript = LessonFixture;

// The length of showsSpecial is also the number of steps that the test plays. For example, {1,
// {false, false, true}} plays three steps of level 1, and only the marks of the third hold a
// special piece.
struct Script {
    int level;
    /// For each step, whether its marks hold a special piece.
    List<bool> showsSpecial;
};

class EveryScript : public LessonFixture, public testing::WithParamInterface<Script> {};

/// The colours of the marked pieces, and whether one of them is special.
std::pair<std::map<int, int>, bool> piecesOn(const List<GridPos>& squares) {
    std::map<int, int> colours;
    bool special = false;
    for (GridPos square : squares) {
        const Jewel& jewel = liveBoard().JewelGribScript(square)->jewel;
        // A new colour starts at zero, so three marked pieces of one colour and one of another
        // give two entries, 3 and 1.
        ++colours[jewel.JewelType];
        special |= jewel.JewelPower != Power::None;
    }
    return {colours, special};
}

TEST_P(EveryScript, IsPlayedToItsEndByFollowingTheFinger) {
    const auto& [level, showsSpecial] = GetParam();
    for (int seed = 1; seed <= 25; ++seed) {
        // Seeded before the level is run, so that the seed in a failure message brings the same
        // board back.
        rng::seed(seed);
        game.run(fmt::format("level {}", level));
        for (int step = 0; step < showsSpecial.size(); ++step) {
            SCOPED_TRACE(fmt::format("seed {}, step {}\n{}", seed, step, levels::picture()));
            ASSERT_TRUE(game.isShown("AllMark"));
            const List<GridPos> marked = markedSquares();
            const auto [colours, special] = piecesOn(marked);
            EXPECT_EQ(special, showsSpecial[step]);
            // Two marks are only the pair to swap. With more, the first mark must be the one piece
            // of its colour and the others must share a second colour: four marks count as 1 and
            // 3.
            if (marked.size() > 2) {
                const int odd = liveBoard().JewelGribScript(marked.first())->jewel.JewelType;
                EXPECT_EQ(colours.size(), 2u) << "the marks hold the match and the piece in its way";
                EXPECT_EQ(colours.at(odd), 1);
            }
            followFinger();
            // Steps count from zero, so following the finger at step 0 must leave the counter at
            // 1. A failed assertion ends the test here, because the later steps would be judged
            // against the wrong marks.
            ASSERT_EQ(controller().Step, step + 1);
        }
        EXPECT_TRUE(guide().CheckGuideDone()) << "seed " << seed << "\n" << levels::picture();
        EXPECT_FALSE(game.isShown("AllMark") || game.isShown("Finger(Clone)"));
        EXPECT_EQ(controller().GameState, PlayState::PLAYING) << "the goals outlast the script, seed " << seed;
    }
    // This goes on with the game of the last seed. A move after the script still counts: level 1,
    // with three steps, must then stand at 4.
    game.run("bot --moves 1");
    EXPECT_EQ(controller().Step, showsSpecial.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryScript,
                         testing::Values(Script{1, {false, false, true}}, Script{2, {false, true}},
                                         Script{3, {false, true}}, Script{5, {false, true}}, Script{7, {false, true}}),
                         [](const auto& script) { return std::to_string(script.param.level); });

TEST_F(LevelScript, NothingButTheGuidedPiecesAnswersUntilItEnds) {
    game.run("level 7");
    player.Shuffle = 1;
    const std::string before = levels::picture();
    tapOver(game.find("Shuffle/Slot"));
    tapOver(guide().SettingBtn);
    EXPECT_FALSE(game.isShown("PauseUI"));

    const List<GridPos> marked = markedSquares();
    // Each square is paired with its next neighbour along both axes, so no pair is tried twice.
    // Pairs that start on a marked square are left out, but a swap from an unmarked square onto a
    // marked one is tried too.
    for (GridPos square : allSquares)
        for (GridPos other : {square + GridPos(1, 0), square + GridPos(0, 1)})
            if (onBoard(other) && !marked.contains(square)) levels::swap(game, square, other);
    EXPECT_EQ(levels::picture(), before);

    // Drops whatever the refused swaps left selected, so that it cannot mix with the guided move.
    controller().input().clearSelection();
    // The script of level 7 has two steps, so the second call ends it, and the button that did
    // nothing above must now open the pause screen.
    followFinger();
    followFinger();
    tapOver(guide().SettingBtn);
    EXPECT_TRUE(game.isShown("PauseUI"));
}

TEST_F(LevelScript, AMissingOrRefusedMoveFreesPlay) {
    // One round has no guided squares and the other has a pair. In both, the guide must count as
    // done as soon as the level starts, and an ordinary move must still raise the step to 1.
    for (const List<GridPos>& guided : {List<GridPos>{}, List<GridPos>{{2, 0}, {3, 0}}}) {
        TestLevel level = twoMoves();
        level.guided = guided;
        level.install();
        game.run("level test 7");
        EXPECT_TRUE(guide().CheckGuideDone());
        EXPECT_FALSE(game.isShown("AllMark"));
        moveRight();
        EXPECT_EQ(controller().Step, 1);
    }
}

TEST_F(LevelScript, TheLastStepOfLevel44WaitsForTheKeyThatItPointsAt) {
    for (int seed = 1; seed <= 10; ++seed) {
        rng::seed(seed);
        game.run("level 44\nexpect pref GUIDEMAP44 = 0");
        followFinger();
        EXPECT_EQ(game.text("Duihua/Text"), "点击(方向键)可以切换\r\n到其他地图哦");
        EXPECT_EQ(markedSquares(), (List<GridPos>{{7, 2}, {7, 1}, {6, 1}, {6, 2}}));

        game.wait(0.5f);
        // The mean of two diagonal corners is the middle of the two-by-two block marked above.
        const Vec2 key = (levels::screenPoint({6, 1}) + levels::screenPoint({7, 2})) / 2.f;
        const Vec2 arrow = Camera::main()->worldToScreen(Vec2(game.find("Arrow_d(Clone)/Picture")->position()));
        EXPECT_NEAR(arrow.x, key.x, 10);
        // Allows the arrow to stand 140 to 260 above the key, as it is found at one moment after
        // the wait.
        EXPECT_NEAR(arrow.y, key.y + 200, 60);

        // An ordinary legal move must not pass for the tap on the key, so the step has to stay at
        // 1.
        const MoveSearch::SupportPos move = MoveSearch(liveBoard()).allMoves().first();
        levels::swap(game, move.m_grid0, move.m_grid1);
        EXPECT_EQ(controller().Step, 1);

        const int startBoard = controller().MapIndex;
        game.tapAt(key);
        game.run("settle\nexpect not AllMark\nexpect not Duihua\nexpect pref GUIDEMAP44 = 1");
        EXPECT_NE(controller().MapIndex, startBoard);
        game.run("bot --moves 1");
        EXPECT_EQ(controller().Step, 2);
    }
    game.run("level 44\nbot --moves 2");
    EXPECT_EQ(controller().Step, 2) << "the bot follows the lesson";
}

TEST_F(LevelScript, EachPressOfTheLineViewLeavesOneFingerThatSweepsAndStartsOver) {
    enter(twoMoves());
    controller().is_limitLine = 1;
    controller().limitLineInfo = {"1", "0", "3"};
    controller().LineMode_btn->setActive(true);
    game.run("tap LineMode\ntap NormalMode_l\ntap LineMode");

    const Ref<Object> hand = game.find("Finger(Clone)");
    // Taken before the first wait, as the height to which the hand must come back after its sweep.
    const Vec3 start = hand->position();
    EXPECT_NEAR(start.x, 3, 0.01);
    game.waitUntil([&] { return hand->position().y < 0; }, "the sweep");
    game.waitUntil([&] { return controller().fingerScript->time > 0; }, "the pause");
    EXPECT_NEAR(hand->position().y, start.y, 0.01);
}

}  // namespace

namespace {

// The parameter is the screen size. It has to be known when the driver is built, so the test makes
// its own driver and does not use the lesson fixture.
class LessonTips : public testing::TestWithParam<glm::ivec2> {};

}  // namespace

TEST_P(LessonTips, StandAboveTheBoardOnEveryScreen) {
    Driver game({.size = GetParam()});
    const auto boardTop = [] {
        float top = -1e9f;
        // Places without a cell are skipped. The position is the middle of a cell, so half a cell
        // is added at the scale of the parent: with a scale of 0.8 the top lies 0.4 above the
        // middle.
        for (const Ref<CellObj>& cell : liveBoard().GribCellObj)
            if (cell) top = std::max(top, cell->object().position().y + 0.5f * cell->object().parent()->worldScale().y);
        return top;
    };
    // The direction key of level 44, and the two steps of the hammer lesson.
    for (const char* step : {"level 44\nbot --moves 1\nwait 0.6", "level 15\nwait 0.6", "tap Hammer1/Slot\nwait 0.6"}) {
        // The third entry starts no level and taps in the game that the second one left, so the
        // order of the list matters.
        game.run(step);
        const Ref<Object> tip = game.find("Duihua");
        const float bottom = tip->toWorld(Vec3(tip->rect().min, 0)).y;
        EXPECT_GT(bottom, boardTop()) << step;
        EXPECT_LT(tip->at("Portrait")->toWorld(Vec3(tip->at("Portrait")->rect().max, 0)).y,
                  Camera::main()->view().max.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonTips,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 2340}, glm::ivec2{1440, 1920}));

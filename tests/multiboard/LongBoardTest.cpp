/*
 * Plays levels whose board is longer than the window that shows it, and checks where the window
 * stands and what it holds. In these levels each segment under the top board adds nine rows, so
 * three segments start the window at curlongMapRow 27, and row 0 is the far end. A level is run by
 * Driver or BoardPlay, and the tests then read the state the game shares through controller(),
 * liveBoard() and store(). The tests of stored rows move the window with scroll instead of meeting
 * goals, and some compare boards by the lines that describe returns.
 */
#include "multiboard/LongBoard.h"

#include <gmock/gmock.h>

#include <set>

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceCreators.h"
#include "drive/Levels.h"
#include "drive/bot/Bot.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "support/BoardPlay.h"

namespace {

constexpr int egg = codeOf(PieceKind::Honey_egg);

// GribManager::cell is followed at each call, so the reference is to the long map of the manager
// in place at that moment.
LongMap& store() {
    return GribManager::cell->longMap;
}

TestLevel longBoardOf(TestLevel top, List<TestLevel> segments) {
    // The name a segment came with is overwritten, so two copies of eggSegment() in one level
    // still have names of their own.
    for (int k = 0; k < segments.size(); ++k) segments[k].name = "segment" + toText(k);
    top.boards = std::move(segments);
    top.isLong = true;
    return top;
}

/// The swap of (0, 2) and (1, 2) breaks the egg; the two moves below it are spare.
TestLevel eggSegment() {
    // Rows are written from the top down, so the last one is y = 0. Swapping (0, 2) and (1, 2)
    // turns 0 1 0 0 into 1 0 0 0, a match beside the egg at (4, 2). The row of 9s is Iron, which
    // stays where it is and parts the egg's row from the spare moves.
    return {.pieces = "0 1 0 0 99 / 9 9 9 9 / 0 1 0 0 # 2 3 2 2", .refill = false};
}

std::string describe(const JewelObj& piece) {
    const Jewel& jewel = piece.jewel;
    // The second material counts only while the parent of its object is active, so a name left on
    // a hidden part makes no difference between two boards.
    return fmt::format(
        "kind {} colour {} lives {}/{} power {} {} {}/{} {}", codeOf(jewel.Type), jewel.JewelType, jewel.JewelLife,
        jewel.JewelShowLife, codeOf(jewel.JewelPower), jewel.is_random, piece.render->material.name(),
        piece.show->object().parent()->active() ? piece.show->material.name() : "", piece.at("render")->childCount());
}

List<std::string> describe(const Board& board) {
    List<std::string> lines;
    // Pieces come first and then cells, in the board's own order, so two boards are equal only if
    // the same things stand in the same order. Empty cells add no line.
    for (const Ref<JewelObj>& piece : board.pieces()) lines.add(describe(*piece));
    for (const Ref<CellObj>& cell : board.GribCellObj)
        if (cell)
            lines.add(fmt::format("cell {} layers {} {} {}", codeOf(cell->cell.Type), cell->cell.CellType,
                                  cell->Cell_Up->object().active(), cell->get<SpriteRenderer>()->enabled()));
    return lines;
}

/// With the play controller off, so that nothing falls or matches.
void scroll(Driver& game, int rows) {
    controller().setEnabled(false);
    controller().is_start = true;
    LongBoard& window = JewelSpawner::spawn->longBoard();
    // A positive count moves the window towards row 0, and the same count negated brings it back.
    window.moveWholeJewel(0.05f, rows);
    game.waitUntil([&] { return !window.bMoveWholeJewel; }, "the end of the scroll");
}

}  // namespace

TEST(LongBoard, TheIntroShowsTheWholeLengthAndReturnsBeforePlayStarts) {
    // Eleven segments of nine rows put the starting window at row 99.
    longBoardOf(eggSegment(), List<TestLevel>::filled(11, eggSegment())).install();
    Driver game;
    game.run("intro test");
    // The maximum row is part of the condition because a current row of 0 alone does not tell the
    // far end from a map that has not been filled yet.
    game.waitUntil([] { return store().longMapMaxRow > 0 && store().curlongMapRow == 0; }, "the far end");
    game.waitUntil([] { return !controller().Loading->active(); }, "the cover to lift");
    game.wait(0.9f);
    EXPECT_FALSE(JewelSpawner::spawn->longBoard().bMoveWholeJewel);
    game.waitUntil([] { return !controller().is_start; }, "the goal banner");
    EXPECT_EQ(store().curlongMapRow, 99);
}

TEST(LongBoard, TheLastEggInViewScrollsNineRowsAndOnPastAWindowWithoutOne) {
    const TestLevel eggless{.pieces = "4 4 4 # # 2 3 2 2"};
    TestLevel top = eggSegment();
    // The three eggs stand in the windows at 27, 18 and 0. The second goal is met by the 4 4 4 of
    // the segment without an egg.
    top.goals = {{egg, 3}, {4, 3}};
    BoardPlay play(longBoardOf(top, {eggSegment(), eggless, eggSegment()}));
    // This match is one of the spare moves and leaves the egg whole, so the window stays.
    play.move({0, 0}, {1, 0});
    EXPECT_EQ(store().curlongMapRow, 27);

    play.move({0, 2}, {1, 2});
    EXPECT_EQ(store().curlongMapRow, 18);
    play.move({0, 2}, {1, 2});
    // The window passes row 9, whose segment has no egg, and goes from 18 to 0 after a single
    // move.
    EXPECT_EQ(store().curlongMapRow, 0);
    EXPECT_EQ(controller().Target[1].count, 0) << "the match that scrolled in";
    // Three moves have been made from a budget of 20, so neither the scrolling nor the match that
    // came with it took a step.
    EXPECT_EQ(controller().GameStep, 17);
    play.move({0, 2}, {1, 2});
    EXPECT_EQ(controller().GameState, PlayState::WIN);
}

TEST(LongBoard, TheWindowFollowsEachDropTargetAndCollectsItOnlyAtTheBottom) {
    const TestLevel top{.pieces = ". . 13 . . /" + TestLevel::randomPieces(5, 8),
                        .goals = {{codeOf(PieceKind::Fall), 2}},
                        .steps = 900,
                        .weights = {25, 25, 25, 25}};
    BoardPlay play(longBoardOf(top, {{.pieces = TestLevel::randomPieces(5)}}));

    List<int> windows;
    int left = 2;
    bot::Options options;
    options.maxMoves = top.steps;
    // Runs before each move of the bot. If the count fell since the last call, a target was
    // collected in between, and the window has to be back at row 9 for the next one. On the first
    // call the count equals left, so only the position is noted.
    options.beforeMove = [&] {
        EXPECT_EQ(countOf(PieceKind::Fall), 1);
        windows.add(store().curlongMapRow);
        const bool justCollected = controller().Target[0].count < left;
        EXPECT_TRUE(!justCollected || windows.last() == 9) << "the window goes back up for the next";
        left = controller().Target[0].count;
    };
    ASSERT_TRUE(bot::play(play.game, options));
    EXPECT_EQ(windows.first(), 9);
    EXPECT_EQ(store().curlongMapRow, 0);
}

TEST(LongBoard, ADropTargetInTheWindowsBottomRowIsFollowedAndNotCollected) {
    const TestLevel top{
        .pieces = "# # # # # 2 3 2 2 / # # 13 / # # 0 / # 0 1 / # # 0", .goals = {{11, 1}}, .refill = false};
    BoardPlay play(longBoardOf(top, {{.pieces = "# # 9 / # / 0 1 0 0 / # / # / # / # / # / #"}}));
    // The swap puts three 0s in column 2 at rows 0 to 2. They clear, and the target above them
    // falls from row 3 to row 0 of the window, which is row 9 of the whole board.
    play.move({1, 1}, {2, 1});
    EXPECT_EQ(controller().Target[0].count, 1);
    // The window moves down from 9 to 4, so the target in row 9 now shows at y = 5. The Iron right
    // below it, at (2, 8), keeps it from falling on.
    EXPECT_EQ(store().curlongMapRow, 4);
    EXPECT_EQ(kindAt({2, 5}), PieceKind::Fall);
}

TEST(LongBoard, APieceCodeMeansTheSameOnTheMainBoardAChildBoardAndAStoredRow) {
    const TestLevel table{.name = "table",
                          .pieces =
                              "51 78 32 31 80 162 71 154 163 / 8 9 11 12 14 28 70 174 175 /"
                              "56 63 20 88 128 135 170 179 186 / 207 208 203 176 169 166 845 197 13 /"
                              "0 1 0 0 99",
                          .cells = "8 9 10 11 18 19 4 / 1",
                          .refill = false};
    // The same table is built three ways: as a further board in a sequence, as a segment read from
    // stored rows, and as the main board. The child's description is the measure for the other
    // two.
    TestLevel first = eggSegment();
    first.boards = {table};
    BoardPlay play(first);
    const List<std::string> onChild = describe(*controller().ChildMapList[0]);

    play.enter(longBoardOf(eggSegment(), {table}));
    // Nine rows is the height of the segment, so the table now fills the window in place of the
    // top board.
    scroll(play.game, 9);
    EXPECT_EQ(describe(liveBoard()), onChild);

    play.enter(table);
    EXPECT_EQ(describe(liveBoard()), onChild);
}

TEST(LongBoard, ARandomPieceBelowTheTopMayComeAsASodaOrAPot) {
    TestLevel top = eggSegment();
    // Only the first, ninth and tenth weights are above zero, 10, 45 and 45 of 100, so three kinds
    // are expected on the board.
    top.weights = {10, 0, 0, 0, 0, 0, 0, 0, 45, 45};
    BoardPlay play(longBoardOf(top, {{.pieces = TestLevel::randomPieces()}}));
    scroll(play.game, 9);

    std::set<PieceKind> kinds;
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
        kinds.insert(piece->jewel.Type);
        EXPECT_NE(piece->render->material.name(), "") << describe(*piece);
    }
    EXPECT_EQ(kinds, (std::set{PieceKind::Jewel, PieceKind::Soda, PieceKind::Pot}));
}

TEST(LongBoard, ARowReturnsAsItLeft) {
    const TestLevel top{.pieces = "28 179 21 1 4 # # # 99 / 0 1 0 0 5 2 3 2 2", .cells = "10 9 1 19", .refill = false};
    BoardPlay play(longBoardOf(top, {eggSegment()}));
    const Board& board = liveBoard();
    // The pieces and cells are changed first because a row rebuilt from the level's text would
    // otherwise look the same as one restored from its stored state.
    pieceAt(0, 1)->Destroy(2, true, 0, true, false);
    pieceAt(1, 1)->Destroy(1, true, 0, true, false);
    board.GribCellObj(0, 0)->SetSprite();
    board.GribCellObj(1, 0)->SetSprite();
    Lawn::PuCaoPing(GridPos(2, 0));
    JewelSpawner::spawn->creators().SpawnJewelPower(1, Power::BOOM, {3, 1});
    JewelSpawner::spawn->creators().SpawnJewelPower(Colour::Magic, Power::MAGIC, {4, 1});
    // The hits have to finish before the description is taken, or the board would still be
    // changing between the two readings.
    play.game.wait(2);
    ASSERT_LT(livesAt({0, 1}), 5);
    ASSERT_EQ(kindAt({1, 1}), PieceKind::Soda) << "the lock is open";

    const List<std::string> asLeft = describe(board);
    scroll(play.game, 9);
    scroll(play.game, -9);
    EXPECT_EQ(describe(board), asLeft);
}

TEST(LongBoard, TheRefillTakesWhatLiesAboveTheWindowUpToTheFirstFixedPiece) {
    const TestLevel top{.pieces = "99 / 9 3 / 2 3 / 1 4 / # 3 / 31 9 # # # 2 3 2 2", .refill = false};
    BoardPlay play(longBoardOf(top, {eggSegment()}));
    scroll(play.game, 9);
    LongBoard& window = JewelSpawner::spawn->longBoard();

    // The Iron at (1, 9) lies directly above this place, so the column has nothing to give.
    EXPECT_FALSE(window.longMapNewJewel({1, 8}));
    // This call takes the piece from the column, so the checks below depend on it. Column 0 held
    // 31, a hole, 1, 2 and Iron in rows 9 to 13. With the 31 gone, the 1 drops to row 9 and the 2
    // to row 11, the hole stays at row 10, a random piece fills row 12, and the Iron at row 13
    // does not move.
    EXPECT_EQ(window.longMapNewJewel({0, 8})->jewel.JewelPower, Power::ROW_LIGHTING);
    const auto& stored = store().longMapJewelData;
    EXPECT_EQ(stored(0, 9).value().jewel.JewelType, 1);
    EXPECT_FALSE(stored(0, 10));
    EXPECT_EQ(stored(0, 11).value().jewel.JewelType, 2);
    EXPECT_EQ(stored(0, 12).value().txtId, PieceCode::Random);
    EXPECT_EQ(stored(0, 13).value().jewel.Type, PieceKind::Iron);
}

TEST(LongBoard, WithoutASegmentItIsAnOrdinaryBoard) {
    // The level is still marked as long, but its list of segments is empty, so one broken egg is
    // enough to win.
    TestLevel level = longBoardOf(eggSegment(), {});
    level.goals = {{egg, 1}};
    BoardPlay play(level);
    play.move({0, 2}, {1, 2});
    EXPECT_EQ(controller().GameState, PlayState::WIN);
}

/*
 * Builds live boards from level texts and checks what then stands on them: the start deal, single
 * pieces by code, a rebuild, belts and tracks, and the way out of a level that cannot be read. The
 * checks read shared state through liveBoard(), controller() and JewelSpawner::spawn, so each test
 * first sets up a game of its own. Level texts list their rows from the top down, while squares
 * count from the bottom left.
 */
#include <gmock/gmock.h>

#include "board/JewelSpawner.h"
#include "board/MultiCell.h"
#include "board/cells/CellObj.h"
#include "board/level/LevelSource.h"
#include "board/spawn/PieceBuilder.h"
#include "core/DataLoader.h"
#include "drive/Levels.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Supporter.h"
#include "pieces/Shapes.h"
#include "play/GameController.h"
#include "support/BoardPlay.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

/// "kind colour lives power look/inner look", and "+" for the mark of a power.
std::string describe(const JewelObj& piece) {
    const Jewel& jewel = piece.jewel;
    // Code 135, for example, gives "9 0 2 2 honey1/0+": kind 9, colour 0, two lives, power 2, the
    // look honey1 around the inner look 0, and a mark. A piece without materials ends in a bare
    // slash.
    return fmt::format("{} {} {} {} {}/{}{}", codeOf(jewel.Type), jewel.JewelType, jewel.JewelLife,
                       codeOf(jewel.JewelPower), piece.render->material.name(), piece.show->material.name(),
                       piece.find("render/PowerMark") ? "+" : "");
}

Ref<JewelObj> build(int code) {
    return PieceBuilder::ObstacleInstantiate(liveBoard(), {8, 8}, {.Type = code}, false);
}

}  // namespace

TEST(BoardBuild, AStartBoardHasAMoveAndNoMatchAndFollowsItsSeed) {
    BoardPlay play({.pieces = "6 . . # / . . . . / . # . . / . . . .", .weights = {33, 33, 34}});
    EXPECT_EQ(pieceAt(0, 3)->jewel.JewelType, 6);
    EXPECT_FALSE(liveBoard().cellAt({1, 1}));
    EXPECT_TRUE(controller().EmtpyPosList.contains({3, 3}));

    // Seeding before each deal makes the picture depend on the seed alone, so two deals compare
    // fairly whatever was dealt between them.
    const auto deal = [](int seed) {
        rng::seed(seed);
        PieceBuilder::JewelMapCreate(liveBoard());
        return levels::picture();
    };
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(deal(seed));
        EXPECT_TRUE(Supporter::isNoMoreMove(liveBoard()));
        for (const Ref<JewelObj>& piece : liveBoard().pieces()) EXPECT_LT(Shapes::getList(piece).size(), 3);
    }
    EXPECT_EQ(deal(5), deal(5));
    EXPECT_NE(deal(5), deal(6));
    // Four by four squares less two holes make 14. By now 34 deals have been laid one over the
    // other, so pieces left from an earlier deal would raise the count.
    EXPECT_EQ(JewelSpawner::spawn->JewelParent->childCount(), 14);
}

TEST(BoardBuild, EveryCodeGivesItsPiece) {
    BoardPlay play({.pieces = TestLevel::randomPieces(5, 5)});
    // A drawn colour is 3, since these pieces cannot take the eighth.
    liveBoard().JewelTypeList = {3, Colour::Eighth};
    liveBoard().JewelTypeProportion = {10, 90};
    const std::pair<int, const char*> expected[] = {
        {6, "1 6 1 0 30/"},
        {30, "1 0 1 3 0/+"},
        {50, "1 6 2 1 31/+"},
        {51, "1 8 1 8 35/"},
        {77, "19 6 1 0 34/"},
        {79, "1 3 1 4 16/+"},
        {8, "9 99 3 0 honey2/"},
        {135, "9 0 2 2 honey1/0+"},
        {189, "9 3 3 2 honey2/16"},
        {198, "9 9 4 9 honey3/36"},
        {182, "9 20 2 0 honey1/Soda2"},
        {208, "9 36 3 0 honey2/JamBottle1"},
        {113, "17 6 2 1 lock/31+"},
        {186, "17 23 2 0 lock/Pinggai3"},
        {14, "7 99 2 0 Ice2/"},
        {161, "22 3 1 0 qiqiu3/"},
        {165, "23 3 1 0 Pinggai3/"},
        {200, "35 99 3 0 ChainBox_B3/"},
        {860, "33 5 5 0 ChainBox30/"},
        {500, "0 0 1 0 /"},
    };
    for (const auto& [code, description] : expected) EXPECT_EQ(describe(*build(code)), description) << code;

    for (int code = 0; code <= 860; ++code) {
        if (code == PieceCode::MagicBox) continue;
        const Ref<JewelObj> piece = build(code);
        // Codes in these gaps still give a piece, of kind None and without a material, as 500 does
        // in the table. The hidden three have a kind, yet their render part has no material
        // either.
        const bool blank = code == 7 || code == 29 || (code >= 52 && code <= 55) || (code >= 209 && code <= 829);
        const bool hidden = isAnyOf(code, PieceCode::Shaoping, PieceCode::Basket, PieceCode::Fangxiang);
        EXPECT_EQ(piece->is(PieceKind::None), blank) << code;
        EXPECT_EQ(!piece->render->material, blank || hidden) << code;
    }
    // This code stands apart from the loop because it gives an empty reference, which the loop
    // would dereference.
    EXPECT_FALSE(build(PieceCode::None));
    // The loop has built 205 as well, which adds an entry when a level lays it; a piece built
    // singly must not.
    EXPECT_TRUE(controller().A_To_B_Strat.empty());
}

TEST(BoardBuild, RebuildingAHopelessBoardLeavesNothingBehind) {
    BoardPlay play({.pieces = TestLevel::randomPieces(5, 5)});
    TestLevel{.name = "stuck", .pieces = "167_1 167_2 168_1_1 168_2_1 200 200 / 205 206 168_2_0 168_3_1 200 200"}
        .install();
    play.game.run("intro stuck");
    // The lists below belong to the new board, so nothing is counted until its pieces are laid.
    play.game.waitUntil([] { return !JewelSpawner::spawn->isNew; }, "the pieces");

    ASSERT_EQ(liveBoard().BasketList.size(), 1);
    // The last numbers of the four 168 squares add up to the count: 1 + 1 + 0 + 1 = 3. The doll at
    // index 3 is the fourth, so it stays hidden.
    EXPECT_EQ(liveBoard().BasketList[0]->Count, 3);
    EXPECT_FALSE(liveBoard().BasketList[0]->DollList[3]->active());
    EXPECT_EQ(controller().CheckLineList.size(), 4);
    EXPECT_EQ(controller().A_To_B_Strat.size(), 1);
    // Twelve squares and two further children; pieces surviving from a discarded attempt would
    // come on top.
    EXPECT_EQ(JewelSpawner::spawn->JewelParent->childCount(), 12 + 2);
    // Of two neighbouring 200 squares the left one carries the vine, and the right one must not
    // repeat it.
    EXPECT_TRUE(pieceAt(4, 1)->find("Vine(Clone)"));
    EXPECT_FALSE(pieceAt(5, 1)->find("Vine(Clone)"));
}

TEST(BoardBuild, BeltsAndTracksFollowTheArrows) {
    BoardPlay play({.pieces = ". . . . . / . . . . . / . . 206 . . / 205 . . 205 .",
                    .cells = ". 16 . . . / 14 16 15 . . / . . . . . / 20 20 22 . ."});
    EXPECT_EQ(controller().LvdaiList.size(), 4);
    // This square and the one above it both hold 16, but here a 14, which runs right, feeds in
    // from the side, so the belt takes another part and a rotation.
    EXPECT_EQ(liveBoard().GribCellObj(1, 2)->at("Lvdai_z(Clone)")->localRotation(), Vec3(0, 180, 270));
    EXPECT_TRUE(liveBoard().GribCellObj(1, 3)->find("Lvdai(Clone)"));
    // The first 205 follows 20, 20 and 22 right and then up to the 206 at (2, 1). The second, at
    // (3, 0), has no track under it and yields an empty line, not a missing one.
    EXPECT_THAT(controller().A_To_BAllLine,
                ElementsAre(ElementsAre(GridPos(0, 0), GridPos(1, 0), GridPos(2, 0), GridPos(2, 1)), IsEmpty()));
}

TEST(BoardBuild, ABrokenLevelLogsOneErrorShowsATipAndReturnsToTheMapAtNoCost) {
    const Bundle::Texts sound = TestLevel{.pieces = TestLevel::randomPieces()}.texts();
    const struct {
        const char *text, *content, *blamed;
    } faults[] = {
        {"test", nullptr, "no level text \"test\""},
        {"test", "1\t1", "\"test\", token 2"},
        {"test_pieces", nullptr, "token 107: there is no text \"test_pieces\""},
        {"test_goal", "1\t0\t2x", "\"test_goal\", token 2"},
    };

    ExpectedErrors logged;
    Driver game({.failOnErrors = false});
    for (const auto& [text, content, blamed] : faults) {
        SCOPED_TRACE(blamed);
        Bundle::Texts texts = sound;
        // Erasing alone makes the text missing; with content given, a broken text takes its place.
        texts.erase(text);
        if (content) texts[text] = content;
        LevelSource::use(Bundle(texts));
        logged.errors.clear();

        game.run("house 7\nintro test\nuntil BuildFailed(Clone)");
        // Emptied while the tip is up, so that energy above 0 on the map must have been given back
        // on the way there.
        DataLoader::player.energy = 0;
        game.run("until scene MapScene");
        EXPECT_THAT(logged.errors, ElementsAre(HasSubstr(blamed)));
        EXPECT_GT(DataLoader::player.energy, 0);
    }
}

/*
 * Checks how match shapes are read from text and ordered, and how colours are drawn by weight,
 * including draws that have nothing left to choose.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/GraphInfo.h"
#include "board/spawn/ColourDraw.h"
#include "engine/assets/Content.h"
#include "engine/base/Random.h"

using testing::HasSubstr, testing::ThrowsMessage;

TEST(MatchTemplates, AreMirroredSortedAndDroppedBeyondTheirCount) {
    // The first number sorts: c has 1, a and d have 2, and the 9 of b lies beyond the four texts,
    // so three shapes remain.
    const List<GraphInfo> shapes = MatchTemplates::GetTemplate(
        {{"a", "2\t4\t2\t2\r\n1\t0\r\n1\t9\r\n"}, {"b", "9,0,1,1,9"}, {"c", "1,0,3,1\n1,9,1\n"}, {"d", "2,1,1,1,9"}});
    ASSERT_EQ(shapes.size(), 3);
    EXPECT_EQ(shapes[0].middlePos, GridPos(1, 0));
    EXPECT_EQ(shapes[1].power, Power::S_BOOM);
    // In a the 9 stands at the bottom right; mirroring left to right moves it to (0, 0), with the
    // 0 above it.
    EXPECT_EQ(shapes[1].middlePos, GridPos(0, 0));
    EXPECT_EQ(shapes[1].data[0][1], 0);
    EXPECT_EQ(shapes[2].power, Power::BOOM);
    EXPECT_EQ(MatchTemplates::TemplateList().size(), 28);
}

TEST(MatchTemplates, AFaultNamesItsFile) {
    for (const char* text : {"1,0,3,1,1,9", "1,0,x,1,1", "1,0,-1,1", "1,0,2,1,1,1", "1,0,2,1,9,9"})
        EXPECT_THAT([&] { MatchTemplates::GetTemplate({{"broken", text}}); },
                    ThrowsMessage<Error>(HasSubstr("broken")));
}

TEST(ColourDraw, WeightsWrapAroundAHundred) {
    rng::seed(1);
    const Board board{.JewelTypeList = {0, 2, 5}, .JewelTypeProportion = {30, 30, 30}};
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[ColourDraw::RandomJewelType(board)];
    // The weights add up to 90, and the missing 10 fall to the first colour: 30 + 10 = 40 in a
    // hundred.
    EXPECT_NEAR(counts[0], 4000, 200);
    EXPECT_NEAR(counts[5], 3000, 200);
    EXPECT_EQ(ColourDraw::RandomJewelType(board, {0, 5}), 2);
    // With every colour excluded the draw answers -1.
    EXPECT_EQ(ColourDraw::RandomJewelType(board, {0, 2, 5}), -1);
}

TEST(ColourDraw, ASearchWithNothingToFindEnds) {
    const Board board{.JewelTypeList = {Colour::Eighth, codeOf(PieceKind::Soda)}, .JewelTypeProportion = {50, 50}};
    EXPECT_EQ(ColourDraw::randomjewel(board, {0, 0}), Colour::Eighth);
    // Neither entry is an ordinary colour, so the search settles on 0.
    EXPECT_EQ(ColourDraw::ordinaryColour(board, {0, 0}), 0);
    EXPECT_THROW(ColourDraw::RandomJewelType(Board{}), Error);
}

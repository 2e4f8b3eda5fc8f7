/*
 * Checks where pieces come to rest once a match has opened squares below them, and which shapes
 * `Shapes::getList` finds around a piece. The fall tests take hold of a piece before the trigger
 * and ask the same piece for its square afterwards, so they follow the piece and not the cell. The
 * shape test makes no move at all.
 */
#include <gtest/gtest.h>

#include "pieces/Boards.h"
#include "pieces/JewelObj.h"
#include "pieces/Shapes.h"

using namespace boards;

TEST(Fall, PiecesPassHolesAndMonstersButNotAirWalls) {
    BoardPlay play(still("# # 1 2 / # # # 11 / # # # # 5 / # # 5 5 6"));
    // A monster with no plain piece beside it stays idle.
    const Ref<JewelObj> overHole = pieceAt(2, 3), overMonster = pieceAt(3, 3);
    // The match empties (2, 0) and (3, 0). One piece drops there from (2, 3) through two holes,
    // the other from (3, 3) past the monster at (3, 2).
    trigger(play);
    EXPECT_EQ(overHole->square(), GridPos(2, 0));
    EXPECT_EQ(overMonster->square(), GridPos(3, 0));

    // The air wall, floor code 13, lies on (2, 1), between the piece and the emptied square.
    play.enter(still("# # 1 / # # - # 5 / # # 5 5 6", ". . 13 / ."));
    const Ref<JewelObj> overWall = pieceAt(2, 2);
    trigger(play);
    EXPECT_EQ(overWall->square(), GridPos(2, 2));
}

TEST(Fall, OnlyASealedColumnFillsFromTheSide) {
    struct Case {
        const char *piece, *lid;
        GridPos end;
    };
    BoardPlay play(besideAMatch("9"));
    // Iron at (1, 0) keeps the piece from falling straight down. With iron at (2, 1) nothing can
    // reach (2, 0) from above, so the 1 and the 199 slide in, while the 13 stays.
    for (const Case& each : {Case{"1", "9", {2, 0}}, {"1", "-", {1, 1}}, {"199", "9", {2, 0}}, {"13", "9", {1, 1}}}) {
        SCOPED_TRACE(std::string(each.piece) + " beside " + each.lid);
        play.enter(still(fmt::format("# {} {} # 5 / # 9 5 5 6", each.piece, each.lid)));
        const Ref<JewelObj> piece = pieceAt(1, 1);
        trigger(play);
        EXPECT_EQ(piece->square(), each.end);
    }
}

TEST(Fall, TheRefillReachesEveryCellUnderIron) {
    BoardPlay play({.pieces = ". . . . . . / . . . . . . / . . 9 9 . . / . . . . 5 . / . . 5 5 6 ."});
    trigger(play);
    // Five rows of six squares make 30, the two irons included, so a single unfilled cell below
    // them fails the test.
    EXPECT_EQ(liveBoard().pieces().size(), 30);
}

TEST(Shapes, AQueryFindsTheShapeThatAPieceWouldComplete) {
    struct Case {
        const char* name;
        const char* pieces;
        int size;
    };
    // The piece at (2, 2) is asked about as if it had colour 5.
    const Case cases[] = {
        {"pair", "# 5 6 / # / #", 0},
        {"three through a lock", "# 5 6 61 / # / #", 3},
        {"no three through honey", "# 5 6 68 / # / #", 0},
        {"square", "# # 5 5 / # # 6 5 / # / #", 4},
        {"cross, without the odd piece of its long arm", "# # 5 / 5 5 6 / # # 5 / # # 5", 5},
        {"five, and a sixth beside its middle", "# # 5 / 5 5 6 5 5 / # / #", 6},
    };
    BoardPlay play(besideAMatch("9"));
    for (const Case& each : cases) {
        play.enter(still(each.pieces));
        // The layout has a 6 here, so no shape is complete before. In the cross the arms hold 3
        // and 4 pieces and share this one, 6 in all; the odd one is dropped, which leaves 5.
        pieceAt(2, 2)->jewel.JewelType = 5;
        EXPECT_EQ(Shapes::getList(pieceAt(2, 2)).size(), each.size) << each.name;
    }
}

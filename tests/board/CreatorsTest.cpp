/*
 * Runs the creators that replace pieces over time, and checks when the old piece goes, when the
 * new one shows and how long play stays held. References taken beforehand turn false once their
 * piece is destroyed, which is how the tests see it leave.
 */
#include <gtest/gtest.h>

#include "board/JewelSpawner.h"
#include "board/MultiCell.h"
#include "board/spawn/PieceCreators.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "support/BoardPlay.h"

namespace {

PieceCreators& creators() {
    return JewelSpawner::spawn->creators();
}

}  // namespace

TEST(PieceCreators, OverlappingDarknessAndFoamHoldPlayUntilTheLastEnds) {
    BoardPlay play({.pieces = ". . . . . / . . . . . / . . . . . / 11 . . . 166", .goals = {{25, 3}}});
    const Ref<JewelObj> darkened = pieceAt(1, 0), foamed = pieceAt(3, 0);
    creators().DarkInstantiate({1, 0}, pieceAt(0, 0));
    const Ref<JewelObj> foam = creators().FoamInstantiate(foamed);
    EXPECT_FALSE(foam->object().active());

    play.game.wait(0.5f);
    EXPECT_TRUE(foam->object().active());
    EXPECT_FALSE(foamed);
    // The goal began at 3 and grows by the foam just made.
    EXPECT_EQ(controller().Target[0].count, 4);
    EXPECT_TRUE(controller().isHeld());

    // At 1.9 seconds in all both effects are over; at half a second the hold was still on.
    play.game.wait(1.4f);
    EXPECT_FALSE(controller().isHeld());
    EXPECT_FALSE(darkened);
    EXPECT_EQ(kindAt({1, 0}), PieceKind::Bubble);
    EXPECT_EQ(Vec2(pieceAt(1, 0)->object().localPosition()), Vec2(1, 0));
}

TEST(PieceCreators, AFlaskThrowsFourPiecesOntoPlainOnes) {
    BoardPlay play({.pieces = ". . . . . / . . . . . / 31 . . . . / 167_1 167_2 . . ."});
    const Ref<ShaopingObj> flask = liveBoard().ShaopingList[0];
    // The throw is triggered by hand, from a full state of 3, and must leave the flask at 0.
    flask->State = 3;
    creators().JewelInstantiateByShaoping(flask);
    Pieces thrown = liveBoard().pieces();
    thrown.removeIf([](const Ref<JewelObj>& piece) { return piece->jewel.JewelType != Colour::Eighth; });
    EXPECT_EQ(thrown.size(), 4);
    EXPECT_EQ(flask->State, 0);
    // The special piece must keep its power, since thrown pieces replace plain ones.
    EXPECT_EQ(pieceAt(0, 1)->jewel.JewelPower, Power::ROW_LIGHTING);
    play.game.wait(0.5f);
    EXPECT_FALSE(controller().isHeld());
}

TEST(PieceCreators, APieceConjuredAndLostWhileHiddenStillTakesTheOldOneAway) {
    BoardPlay play({.pieces = "51 78 9 3"});
    const Ref<JewelObj> old = pieceAt(3, 0);
    creators().MagicBoxInstantiate({PieceCode::Pot, PieceCode::Soda}, pieceAt(2, 0));
    play.game.wait(0.4f);
    // The square already belongs to the new piece while the old object still stands there, so
    // destroying the new one now must neither strand the old one nor keep play held.
    EXPECT_EQ(kindAt({3, 0}), PieceKind::Pot);
    EXPECT_TRUE(old);
    destroyNow(pieceAt(3, 0)->object());
    play.game.wait(0.8f);
    EXPECT_FALSE(old);
    EXPECT_FALSE(controller().isHeld());
}

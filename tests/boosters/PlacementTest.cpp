/*
 * Puts boosters on a live board and checks which pieces they make and what they cost. The tests
 * enter a board, set the stock in `player`, then ask for a booster by taps in the replay dialog or
 * by raising a `GameController` flag. Game time has to run before the results are read.
 */
#include "boosters/BoosterFixture.h"

class PlacementTest : public BoosterFixture {
protected:
    void giveUp() {
        runOutOfSteps();
        game.run("tap outofmove/Close\nwait 0.6");
        player.energy = player.energy_limit;
    }
};

TEST_F(PlacementTest, TheChosenBoostersAreCarriedIntoTheNextTryAndTimedCopiesGoFirst) {
    enter(fullBoard());
    player.LihgtBoom = player.Magic = player.Six = player.AddStep = 2;
    // This copy comes up chosen without a tap and is the one spent: the save keeps Magic at 2,
    // while the three tapped boosters go from 2 to 1.
    boosterStock::grantTimed(player, BoosterKind::Magic, 1, 60);
    giveUp();
    game.run("expect Magic/Chosen\ntap Pop/Boom&HV\ntap Pop/Six\ntap Pop/AddStep");
    tapToReplay("RePlay/Restart");
    game.run("wait 2\nexpect step/Text = 23");

    for (const Power power : {Power::BOOM, Power::MAGIC, Power::SIX}) EXPECT_EQ(countPower(power), 1);
    EXPECT_EQ(countPower(Power::ROW_LIGHTING) + countPower(Power::COLLUMN_LIGHTING), 1);
    const Player saved = PlayerUtils::Load();
    EXPECT_THAT((std::array{saved.LihgtBoom, saved.Magic, saved.Six, saved.AddStep}), testing::ElementsAre(1, 2, 1, 1));
    EXPECT_TRUE(saved.MyTimeLimitedProps.empty());
    makeAnyMove();
}

TEST_F(PlacementTest, ATimedChoiceThatExpiresIsDropped) {
    enter(fullBoard());
    player.Six = 0;
    boosterStock::grantTimed(player, BoosterKind::Six, 1, 1);
    giveUp();
    game.run("expect Six/Chosen\nclock +61\nwait 0.02\nexpect not Six/Chosen\nexpect not Six//Time\nexpect Six/Add");

    tapToReplay("RePlay/Restart");
    // Raised by hand after the choice was dropped: without stock, the flag may neither make a
    // piece nor take `Six` below 0.
    GameController::is_PopSix = true;
    game.wait(2);
    EXPECT_EQ(countPower(Power::SIX), 0);
    EXPECT_EQ(player.Six, 0);
}

TEST_F(PlacementTest, ABoosterWaitsUnspentForGuidedMovesAndForEnoughPieces) {
    // The bottom row alone has too few pieces for the magic. Its `0 1 0 0` becomes `1 0 0 0` by
    // the guided swap, a match of three.
    const std::string top = "4 5 4 5 4 5 4 5 4 / 5 4 5 4 5 4 5 4 5 / ", bottom = "0 1 0 0 # 2 3 2 2";
    enter({.pieces = bottom, .refill = false});
    player.Magic = 1;
    GameController::is_PopMagic = true;
    game.wait(2);
    EXPECT_EQ(player.Magic, 1);

    enter({.pieces = top + bottom, .refill = false, .guided = {{1, 0}, {0, 0}}});
    player.Magic = 1;
    GameController::is_PopMagic = true;
    game.wait(2);
    EXPECT_EQ(player.Magic, 1);
    moveLeft();
    game.wait(2);
    EXPECT_EQ(player.Magic, 0);
    EXPECT_EQ(countPower(Power::MAGIC), 1);
}

TEST_F(PlacementTest, WhileABoosterLandsTheBarTakesNoTapAndAPieceClearedMeanwhileBecomesNothing) {
    enter(fullBoard());
    // With a hammer in stock, the refused tap below can't be put down to an empty slot.
    player.Magic = player.SingleBoom = 1;
    GameController::is_PopMagic = true;
    game.waitUntil([] { return countPower(Power::MAGIC) == 1; }, "the piece that the magic picks");
    game.run("tap Hammer1/Slot\nexpect not Hammer1/Armed");

    const Pieces pieces = liveBoard().pieces();
    const auto picked = std::find_if(pieces.begin(), pieces.end(), [](const Ref<JewelObj>& piece) {
        return piece->jewel.JewelPower == Power::MAGIC;
    });
    (*picked)->Destroy(1, false, 0, true, false);
    game.wait(1);
    levels::settle(game);
    EXPECT_EQ(countPower(Power::MAGIC), 0);
    EXPECT_EQ(player.Magic, 0);
    game.run("wait 0.5\ntap Hammer1/Slot\nexpect Hammer1/Armed");
}

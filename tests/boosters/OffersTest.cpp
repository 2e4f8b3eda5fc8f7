#include "boosters/BoosterFixture.h"
#include "drive/Home.h"

/// Logged in, with payments and adverts ready.
class LossOffersTest : public BoosterFixture {
protected:
    LossOffersTest() {
        game.run("host start");
        storePlayerAt(33, 0);
        enterHome(game);
        game.wait(1);
        enter(fullBoard());
    }
};

TEST_F(LossOffersTest, AnAdvertGivesThreeStepsOncePerTryAndAFailedOneNothing) {
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.5\nhost choose showVideoAd Close\ntap TanChuangADS/Button\nwait 2");
    EXPECT_EQ(controller().GameStep, 0);
    game.run("host choose showVideoAd Finish\ntap TanChuangADS/Button\nwait 3\nsettle\nexpect step/Text = 3");

    runOutOfSteps();
    game.run("expect PlayOn/Cost (1) = 600\ntap outofmove/Close\nwait 0.5\nexpect not TanChuangADS\nexpect RePlay");
}

TEST_F(LossOffersTest, TheReplayAdvertCostsEnergyAndBringsTwoBonuses) {
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.5\ntap TanChuangADS/Close\nwait 0.6\nhost choose showVideoAd Finish");
    player.energy = player.energy_limit;
    tapToReplay("adstart");
    game.wait(2);
    EXPECT_EQ(player.energy, player.energy_limit - 5);
    const int specials = countPieces([](const Jewel& jewel) { return jewel.JewelPower != Power::None; });
    EXPECT_EQ(specials + (controller().GameStep - 20) / 3, 2);
}

/*
 * Follows the offers around a loss: adverts, paid packs, the month card, the store and gift bags.
 * The fixture starts the simulated host and passes through the home before entering a full board,
 * and the tests then choose the host's answer to an advert or press its payment buttons. What was
 * granted is checked on the screen and in the player's data. Whether adverts are offered depends
 * on static flags, which two of the tests turn off.
 */
#include "boosters/BoosterFixture.h"
#include "drive/Home.h"
#include "engine/http/Http.h"
#include "platform/DataBaseLoad.h"
#include "play/Timer.h"
#include "store/StorePanel.h"
#include "support/ExpectedErrors.h"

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
    // The first closing of the offer brings up the advert instead of the replay page. Closing the
    // video early gives nothing and leaves the offer open for another attempt.
    game.run("tap outofmove/Close\nwait 0.5\nhost choose showVideoAd Close\ntap TanChuangADS/Button\nwait 2");
    EXPECT_EQ(controller().GameStep, 0);
    game.run("host choose showVideoAd Finish\ntap TanChuangADS/Button\nwait 3\nsettle\nexpect step/Text = 3");

    runOutOfSteps();
    // The price is still 600, so the advert did not count as a paid continue. It is also used up
    // for this try: closing the offer now goes straight to the replay page.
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
    // Either bonus may be a special piece or three extra steps, and the sum counts both kinds. One
    // special and 23 steps, for example, give 1 + 3 / 3 = 2.
    EXPECT_EQ(specials + (controller().GameStep - 20) / 3, 2);
}

TEST_F(LossOffersTest, TheReplayAdvertsBonusesComeBesideABoosterChosenOnTheSamePage) {
    // One copy is chosen on the page below. Its piece is then taken off the count of specials, so
    // that only the advert's bonuses remain in the sum.
    player.Magic = 2;
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.5\ntap TanChuangADS/Close\nwait 0.6\ntap Pop/Magic\nwait 0.5");
    game.run("host choose showVideoAd Finish");
    player.energy = player.energy_limit;
    tapToReplay("adstart");
    game.wait(2);
    EXPECT_EQ(countPower(Power::MAGIC), 1) << "the booster chosen on the page";
    const int specials = countPieces([](const Jewel& jewel) { return jewel.JewelPower != Power::None; });
    EXPECT_EQ(specials - 1 + (controller().GameStep - 20) / 3, 2) << "and the two bonuses of the advert";
}

TEST_F(LossOffersTest, ThePaidPackIsSoldTwiceADayAndACancelledPaymentGivesNothing) {
    runOutOfSteps();
    game.run("tap AdsOn\nuntil Host//Cancel\nwait 1\ntap Host//Cancel\nwait 1");
    EXPECT_EQ(controller().GameStep, 0);
    for (int bought = 0; bought < 2; ++bought) {
        game.run("tap AdsOn\nuntil Host//Pay\nwait 1\ntap Host//Pay\nwait 3\nsettle\nexpect step/Text = 5");
        // Loses again after each purchase, so that the next round, and the check after the loop,
        // find the offer open.
        runOutOfSteps();
    }
    // Two paid packs have not raised the coin price either.
    game.run("expect not AdsOn\nexpect PlayOn/Cost (1) = 600");
}

TEST_F(LossOffersTest, AMonthCardBoughtOnTheOfferContinuesOnceForFree) {
    runOutOfSteps();
    game.run("tap YueKa\nuntil Host//Pay\nwait 1\ntap Host//Pay\nuntil PlayOn/tips\nwait 1");
    // A reward window may lie over the offer and would catch the tap on PlayOn. The coins are read
    // after it, so its contents do not blur the check that the continue was free.
    if (game.isShown("getProp")) game.run("tap getProp//Take\nwait 1");
    const int coins = player.soap;
    {
        // While the reply is held back, both taps fall into the same wait. They must lead to one
        // continue: 5 steps, not 10.
        const http::HeldReplies held("monthcard");
        game.run("tap PlayOn\ntap PlayOn");
    }
    game.run("wait 3\nsettle\nexpect step/Text = 5\nexpect not outofmove");
    EXPECT_EQ(player.soap, coins);

    runOutOfSteps();
    // The free continue is spent, and as it was not paid in coins the price starts at 600.
    game.run("expect not PlayOn/tips\nexpect not YueKa\nexpect PlayOn/Cost (1) = 600");
}

TEST_F(LossOffersTest, TooFewCoinsOpenTheStoreAndChargeNothing) {
    runOutOfSteps();
    // One coin short of the price. The offer must survive the visit to the store, so that the same
    // button works once the coins are there.
    player.soap = 599;
    game.run("tap PlayOn\nwait 1");
    EXPECT_TRUE(Timer::timer->store().object().activeInTree());
    EXPECT_EQ(player.soap, 599);
    EXPECT_EQ(controller().GameStep, 0);

    player.soap = 600;
    game.run("tap Shop//Close\nwait 1\ntap PlayOn\nwait 2\nexpect step/Text = 5");
}

TEST_F(LossOffersTest, TheNextLevelsPageGivesABoosterForAnAdvert) {
    enter({.pieces = "0 1 0 0", .goals = {{0, 3}}, .refill = false});
    player.Magic = 0;
    // Only Magic is left empty of these three, so its slot is the one to offer the advert.
    player.Six = player.AddStep = 1;
    game.run("swap 0 0 1 0\nuntil Win//Next\nwait 1\ntap Win//Next\nuntil RePlay/Next\nwait 1");
    // The booster won is chosen at once, without a further tap, and the advert button goes away.
    game.run("host choose showVideoAd Finish\ntap Magic/ShowAd\nwait 2\nexpect Magic/Chosen\nexpect not ShowAd");
    EXPECT_EQ(boosterStock::total(player, BoosterKind::Magic), 1);

    player.InfiniteHeartTime = wallclock::now().addMinutes(30);
    game.run("wait 0.1\nexpect not RePlay/Next//Cost");
}

TEST_F(LossOffersTest, ALostLevelsPageOffersNoBoosterAdvertAndShowsTheEnergyItReallyCosts) {
    player.Magic = player.Six = player.LihgtBoom = 0;
    player.soap = 588;
    // The free energy and the timed Six both last one minute, so the single jump of 61 seconds
    // ends them together. The open page must then show the cost of 5 and an empty slot without
    // being opened again.
    player.InfiniteHeartTime = wallclock::now() + TimeSpan::fromMinutes(1);
    boosterStock::grantTimed(player, BoosterKind::Six, 1, 1);
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.5\ntap TanChuangADS/Close\nwait 0.6\nexpect not RePlay/Restart//Cost");
    game.run("clock +61\nwait 0.1\nexpect RePlay/Restart//Cost = 5\nexpect Six/Add\nexpect not ShowAd");
    // Buying from the shop leads back to the page, which is drawn anew and must still offer no
    // advert.
    game.run("tap Pop/Boom&HV\nwait 0.5\ntap Bundle(Clone)/Buy#1\nwait 1\nexpect RePlay\nexpect not ShowAd");
}

TEST_F(LossOffersTest, ABagBoughtUnderTheReplayPageFillsTheSlotsAndGivesWayToTheNext) {
    // With these off, closing the offer leads to the replay page with no advert in between.
    DataBaseLoad::IsGuanggaoF = DataBaseLoad::IsGGreplay = false;
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.6\ntap RePlay/LiBao//GouMai\nuntil Host//Pay\nwait 1\ntap Host//Pay");
    game.run("until getProp//Take\nwait 1\ntap getProp//Take\nwait 1");
    ASSERT_GT(player.Six, 0);
    EXPECT_EQ(game.text("Six/Btn/Text"), std::to_string(player.Six));
    // The bar lies under the page, and the hammers from the bag must show there too.
    EXPECT_EQ(game.text("Hammer2/Slot/Count"), std::to_string(player.CRBoom));
    // One entry for each bag still on sale: the old entries must be gone when the list is filled
    // again.
    EXPECT_EQ(game.find("RePlay/LiBao//Content")->childCount(), DataLoader::TuijianShopList.size());
    EXPECT_FALSE(DataLoader::timelimit);
}

TEST_F(LossOffersTest, AGiftBagShowsTheGoodsItHasRoomForAndWarnsOfTheRest) {
    DataBaseLoad::IsGuanggaoF = DataBaseLoad::IsGGreplay = false;
    runOutOfSteps();
    DataLoader::Is_timelimit = false;
    DataLoader::TuijianShopList = {std::make_shared<StoreCoinCbj>(
        StoreCoinCbj{.ID = 90,
                     .Name = "满满一篮",
                     .Count = 600,
                     .DisCount = 1,
                     .PropData = "1002_1,1003_1,1001_50,1004_1,1005_x,1005_1,1006_1,1007_1,1010_1",
                     .Type = StoreCoinCbj::giftBag,
                     .ShortName = "basket",
                     .state = 1})};
    // Stands before the page opens, because the warnings come while the bag is being drawn.
    const ExpectedErrors logged;
    game.run("tap outofmove/Close\nwait 0.6\nexpect RePlay/LiBao//basket/JinBi = 50");
    const Ref<Object> slots = game.find("RePlay/LiBao//basket/DaoJu");
    // The unreadable entry must not leave a hidden slot in the row, as the goods after it move up.
    for (int slot = 0; slot < slots->childCount(); ++slot) EXPECT_TRUE(slots->child(slot)->active()) << slot;
    EXPECT_EQ(game.text("RePlay/LiBao//basket/DaoJu/6/Text"), "x1");
    // Of the nine entries, 1001_50 goes to the coin label and 1005_x has no readable count. The
    // seven left are more than the slots can take, which gives the second warning.
    ASSERT_EQ(logged.warnings.size(), 2);
    EXPECT_THAT(logged.warnings[0], testing::HasSubstr("1005_x"));
    EXPECT_THAT(logged.warnings[1], testing::HasSubstr("no room"));
}

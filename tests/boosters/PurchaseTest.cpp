/*
 * Buys boosters through the shop panels and checks prices, coins and stock. An empty slot on the
 * board or in the replay dialog opens the bundles, and from there a single page sells one or
 * three. Stock is emptied before the tap, since that is what turns a slot into a way to the shop.
 */
#include "boosters/BoosterFixture.h"
#include "boosters/BoosterPurchase.h"
#include "engine/ui/Text.h"
#include "levelmap/ButtonActionController.h"
#include "play/Timer.h"

using BoosterPurchaseTest = BoosterFixture;

TEST_F(BoosterPurchaseTest, AnEmptySlotSellsTheBundlesOfItsOwnRow) {
    enter(fullBoard());
    player.CRBoom = player.LihgtBoom = 0;
    // Exactly the two bundles bought below: 2127 for three `CRBoom`, then 2352 for five
    // `LihgtBoom`, which ends at 0 coins.
    player.soap = 2127 + 2352;
    game.run("tap Hammer2/Slot\nwait 0.5\nexpect Bundle(Clone)/Buy/Cost#4 = 5516\ntap Bundle(Clone)/Buy#2");
    game.run("wait 1.1\nexpect not DaoJuBuyPanel\nexpect Hammer2/Slot/Count = 3");
    EXPECT_EQ(PlayerUtils::Load().CRBoom, 3);
    EXPECT_EQ(player.soap, 2352);

    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.6\ntap Pop/Boom&HV\nwait 0.5\nexpect not RePlay\ntap DaoJuBuyPanel/Close");
    game.run("wait 0.5\ntap Pop/Boom&HV\nwait 0.5\ntap Bundle(Clone)/Buy#3\nwait 1\nexpect Boom&HV/Btn/Text = 5");
    EXPECT_EQ(PlayerUtils::Load().LihgtBoom, 5);
    EXPECT_EQ(player.soap, 0);
}

TEST_F(BoosterPurchaseTest, TheSinglePageSellsOneOrThreeAndOnlyToThoseWhoCanPay) {
    enter(fullBoard());
    player.SingleBoom = player.Shuffle = 0;
    // The price of three, less than three times 488. Spending it all also leaves nothing for the
    // shuffle at 900, whose Buy must then end in `Failtobuy`.
    player.soap = 1300;
    // The shop of an empty slot leads to it.
    game.run("tap Hammer1/Slot\nwait 0.5\ntap DaoJuBuyPanel/Single\nwait 0.5\nexpect not DaoJuBuyPanel");
    game.run("expect BuyProp//Cost = 488\ntap BuyProp/More\ntap BuyProp/Buy\nwait 0.5\ntap Confirm/Yes\nwait 1");
    EXPECT_EQ(player.SingleBoom, 3);
    EXPECT_EQ(player.soap, 0);

    game.run("tap Shuffle/Slot\nwait 0.5\ntap DaoJuBuyPanel/Single\nwait 0.5\nexpect BuyProp//Cost = 900");
    game.run("tap BuyProp/Buy\nwait 0.5\ntap Failtobuy/Close\nwait 0.5");
    makeAnyMove();
}

TEST_F(BoosterPurchaseTest, TheNextTrysDialogSellsThreeAndLeadsBackToThePage) {
    enter(fullBoard());
    player.Six = 0;
    player.soap = 1000;
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.6\ntap Pop/Six\nwait 0.5\ntap DaoJuBuyPanel/Single\nwait 0.5");
    // `More` moves the offer from one at 388 to three at 1000, all the coins there are.
    game.run("expect BuyBegionProp//Cost = 388\ntap BuyBegionProp//More\nexpect BuyBegionProp//Cost = 1000");
    game.run("tap BuyBegionProp//Buy\nwait 1");
    game.run("expect not BuyBegionProp\nexpect Six/Btn/Text = 3");
    EXPECT_EQ(player.soap, 0);
}

TEST_F(BoosterPurchaseTest, APriceThatTheCoinsJustMeetIsShownAsAffordable) {
    const auto colourOf = [&](const std::string& path) { return game.find(path)->require<Text>()->color; };
    enter(fullBoard());
    player.Six = 0;
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.6");
    player.soap = 388;
    game.run("tap Pop/Six\nwait 0.5");
    EXPECT_EQ(colourOf("Bundle(Clone)/Buy/Cost#1"), ButtonActionController::yellow);
    EXPECT_EQ(colourOf("Bundle(Clone)/Buy/Cost#2"), ButtonActionController::red);

    player.soap = 387;
    // The shop is closed and opened anew, so the colour read next belongs to 387 coins, one short
    // of the price.
    game.run("tap DaoJuBuyPanel/Close\nwait 0.5\ntap Pop/Six\nwait 0.5");
    EXPECT_EQ(colourOf("Bundle(Clone)/Buy/Cost#1"), ButtonActionController::red);
}

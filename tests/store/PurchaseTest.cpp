/*
 * Checks that paid orders are granted once, whatever interrupts them: refusals, kills, lost
 * answers, scene changes, odd servers or a phone store that does not start. Money takes one of two
 * roads, an order that the game fetches from the server once paid, or, with phoneStore, a receipt
 * kept in IosReceipt until the server has checked it. Held replies stop a purchase between two
 * steps, and runAndKill ends the process there, so that the next run over the same folder shows
 * what was still owed. OddServer takes the server's place where the order list itself has to be
 * forged.
 */
#include <unistd.h>

#include <regex>

#include "StoreFixture.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "levelmap/ButtonActionController.h"
#include "net/protocal/Protocal.h"
#include "platform/analytics/Reports.h"
#include "platform/host/EventObj.h"
#include "server/Database.h"
#include "store/Catalogue.h"
#include "store/purchase/IAPManager.h"
#include "store/purchase/Purchase.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"
#include "support/Relay.h"

namespace {

// Makes the server's data send purchases down the phone store's road, with receipts to check.
const std::string phoneStore = R"({"phoneType": 2})";

/// Plays one run in a process of its own, which ends without a chance to tidy up.
void runAndKill(const std::string& dataPatch, const std::function<void(StoreRun&)>& play) {
    // Successive runs of a test get the same folder, so what a killed run saved and what its
    // server recorded are there for the next one.
    const std::filesystem::path folder = dataFolder::path();
    const auto run = [&] {
        StoreRun shop(dataPatch, folder);
        play(shop);
        // _exit skips the destructors, so neither the game nor the server in shop gets to close.
        // The exit code carries failed expectations to the parent, which cannot see them
        // otherwise.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

// The first run must show the 600 coins and the second must not, yet still own them. The first is
// killed without a tap on Take, so the coins have to be saved before the player accepts them.
void expectGrantedInTheNextRunOnly(const std::string& dataPatch) {
    runAndKill(dataPatch, [](StoreRun& shop) {
        shop.game.run("expect getProp//Count = 600");
        EXPECT_EQ(shop.player.soap, 600);
    });
    runAndKill(dataPatch, [](StoreRun& shop) {
        shop.game.run("expect not getProp");
        EXPECT_EQ(shop.player.soap, 600);
        EXPECT_TRUE(shop.player.IosReceipt.empty());
    });
}

TEST(Buying, ACoinPackIsShownOnceFliesToTheCounterAndIsSaved) {
    StoreRun shop;
    shop.openStore();
    shop.game.run("expect store.coins2/Count = 3000\nexpect store.coins2/SongBack/Text = 200");
    shop.buy("store.coins2");
    shop.game.run("expect getProp//Title = 商城道具\nexpect not store_plane\nexpect not EventObj//loading");
    // The pack's 3000 and its bonus of 200 are in the save while the panel is still up. The
    // counter on the screen follows later: it reads 0 until the coins have flown to it.
    EXPECT_EQ(PlayerUtils::Load().soap, 3200);
    shop.game.run("tap getProp//Take\nwait 0.5\nexpect Rewards/PropPre(Clone)\nexpect Coins/Text = 0\nwait 0.6");
    shop.game.run("expect SoapInc/Text = +3200\nexpect Coins/Text = 3200\nwait 25\nexpect not getProp");
    EXPECT_EQ(shop.player.soap, 3200);
}

TEST(Buying, OnEveryRoadOnlyAPaymentGrantsAndNoOverlayStays) {
    struct Road {
        std::string dataPatch, channel;
    };
    int coins = 0;
    for (const Road& road : {Road{"", "a1471"}, Road{"", "other"}, Road{phoneStore, "a1471"}}) {
        runAndKill(road.dataPatch, [&](StoreRun& shop) {
            Protocal::ChannelType = road.channel;
            shop.openStore();
            // Both refusals come before the payment in the same run, so one that left the purchase
            // open would block the buying below.
            for (const std::string refusal : {"Cancel", "Fail"}) {
                shop.tapToBuy("store.coins1");
                shop.game.run("tap Host//" + refusal + "\nwait 1\nexpect not EventObj//loading\nexpect not getProp");
            }
            shop.buy("store.coins1");
            shop.game.run("expect getProp\nexpect not EventObj//loading");
            EXPECT_EQ(shop.player.soap, coins + 600);
        });
        // Counted here in the parent, because whatever the child process changes is lost with it.
        // The runs share one save, so they end at 600, 1200 and 1800 coins.
        coins += 600;
    }
}

TEST(Buying, TheBackKeyWaitsWithAPaidOrderInsteadOfClosingTheStoreUnderIt) {
    StoreRun shop;
    shop.openStore();
    shop.tapToBuy("store.coins1");
    // Held only after the order is placed, so that what hangs is the confirmation of a payment
    // already made.
    const http::HeldReplies held("load");
    shop.game.run("tap Host//Pay\nwait 1\nexpect EventObj//loading");
    shop.game.run("back\nwait 1.5\nexpect not Host\nexpect store_plane\nexpect EventObj//loading");
}

TEST(Buying, AnOrderPaidJustBeforeAKillIsGrantedByTheNextRunOnly) {
    runAndKill("", [](StoreRun& shop) {
        shop.openStore();
        shop.tapToBuy("store.coins1");
        // The server has taken the money, but the game is killed before it hears so.
        const http::HeldReplies held("standin/pay");
        shop.game.run("tap Host//Pay\nwait 1\nexpect not getProp");
    });
    expectGrantedInTheNextRunOnly("");
}

TEST(Buying, AnOrderHandedOverJustBeforeAKillIsGrantedByTheNextRunOnly) {
    runAndKill("", [](StoreRun& shop) {
        shop.openStore();
        shop.tapToBuy("store.coins1");
        // This stops one step later than a held payment answer: the server has handed the order
        // over and the game has not seen the list. The next run must be given the same delivery
        // again, or the order would be lost.
        const http::HeldReplies held("load");
        shop.game.run("tap Host//Pay\nwait 1\nexpect not getProp");
    });
    expectGrantedInTheNextRunOnly("");
}

TEST(Buying, AReceiptWhoseCheckFailedIsGrantedByTheNextRunOnly) {
    runAndKill(phoneStore, [](StoreRun& shop) {
        shop.openStore();
        shop.tapToBuy("store.coins1");
        {
            const http::HeldReplies held("standin/receipt");
            shop.game.run("tap Host//Pay\nwait 0.5");
            // The server goes while the receipt's reply is still held. When the block ends the
            // game gets its receipt but finds nobody to check it, so the receipt has to stay in
            // IosReceipt for the next run.
            shop.server.reset();
        }
        shop.game.run("wait 1\nexpect not EventObj//loading\nexpect not getProp");
        EXPECT_EQ(shop.player.IosReceipt.size(), 1);
    });
    expectGrantedInTheNextRunOnly(phoneStore);
}

TEST(Buying, AReceiptCheckedJustBeforeAKillIsGrantedByTheNextRunOnly) {
    runAndKill(phoneStore, [](StoreRun& shop) {
        shop.openStore();
        shop.tapToBuy("store.coins1");
        const http::HeldReplies held("iospaycheck");
        shop.game.run("tap Host//Pay\nwait 1\nexpect not getProp");
    });
    expectGrantedInTheNextRunOnly(phoneStore);
}

TEST(Buying, AReceiptSentAgainWhileItsCheckIsOnItsWayIsGrantedOnce) {
    StoreRun shop(phoneStore);
    shop.openStore();
    shop.tapToBuy("store.coins1");
    {
        const http::HeldReplies held("iospaycheck");
        shop.game.run("tap Host//Pay\nwait 1");
        // Sends the same receipt again while the first check is unanswered. Both answers arrive
        // after the block, and only one may grant, in coins as well as in the statistics read
        // below.
        Protocal::CheckIosReceipt();
        shop.game.wait(1);
    }
    shop.game.run("wait 1\nexpect getProp//Count = 600");
    shop.takeReward();
    EXPECT_EQ(shop.player.soap, 600);
    EXPECT_TRUE(shop.player.IosReceipt.empty());
    const auto reports =
        server::Database(shop.folder / "shop.db").query("SELECT data FROM statistics WHERE category = '04000'");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports[0].text("data"), testing::EndsWith("/600"));
    EXPECT_THAT(files::read(dataFolder::path() / reports::fileName),
                testing::ContainsRegex("attribution\tpayment\t[0-9a-f]+\tweixinpay\tCNY\t6\n"));
}

/// The paid-order fetches among a server's requests.
int deliveriesAsked(const OddServer& server) {
    return static_cast<int>(std::ranges::count_if(server.requests(), [](const std::string& request) {
        // The path is shared with other fetches, so datatype=6 is what marks one for paid orders.
        return request.starts_with("POST /load ") && request.find("datatype=6") != std::string::npos;
    }));
}

/// Answers every paid-order fetch with `orders`, a list's items, under the fetch's own ticket, and `more`; relays the
/// rest to the stand-in on `port`.
OddServer::Answer forgedDeliveries(int port, std::string orders, bool more) {
    // Captures by value, since the answer goes on being called after this function and its
    // parameters are gone.
    return [=](const std::string& request) {
        std::smatch ticket;
        // A load without a ticket is no paid-order fetch and goes to the real server, so the rest
        // of the game works as usual.
        if (!request.starts_with("POST /load ") || !std::regex_search(request, ticket, std::regex("ticket=(\\w+)")))
            return relay(port, request);
        return OddServer::ok(fmt::format(R"({{"Error": 0, "Data": [{}], "Ticket": "{}", "More": {}}})", orders,
                                         ticket[1].str(), int(more)));
    };
}

TEST(Buying, AServerThatAlwaysSaysMoreIsAskedAgainOnlyAsThePollingWould) {
    StoreRun shop;
    // One coin for every fetch, and always more to come.
    const OddServer forger(
        forgedDeliveries(shop.server->port(), R"({"subject": "store.coins1", "prop_data": "1001_1"})", true));
    Protocal::URL = forger.url() + "/";
    const int coins = shop.player.soap;
    Protocal::GetPurchaseLost();
    shop.game.wait(44);
    // Fetches at 0, 10, 20, 30 and 40 seconds make five within the 44.
    EXPECT_EQ(deliveriesAsked(forger), 5) << "the first, then one every ten seconds";
    shop.game.wait(120);
    // At that pace 164 seconds would bring 17 fetches, so 11 shows that the asking stops after the
    // first and ten more, although the server still promises more.
    EXPECT_EQ(deliveriesAsked(forger), 11) << "and ten more at most";
    EXPECT_EQ(PlayerUtils::Load().soap - coins, 11) << "each delivery granted once";
}

// The stand-in delivers a hundred orders at a time: a forged delivery of more is taken only so far.
TEST(Buying, ADeliveryOfMoreOrdersThanTheServerSendsGrantsItsFirstHundred) {
    StoreRun shop;
    const List<std::string> orders =
        List<std::string>::filled(200, R"({"subject": "store.coins2", "prop_data": "1001_3200"})");
    const OddServer forger(forgedDeliveries(shop.server->port(), join(orders, ","), false));
    Protocal::URL = forger.url() + "/";
    // Collects the warnings from here on, so it has to exist before the oversized delivery
    // arrives.
    const ExpectedErrors expected;
    const int coins = shop.player.soap;
    Protocal::GetPurchaseLost();
    shop.game.wait(2);
    EXPECT_EQ(PlayerUtils::Load().soap - coins, 100 * 3200);
    EXPECT_THAT(expected.warnings, testing::Contains(testing::HasSubstr("a delivery lists 200 paid orders")));
}

TEST(Buying, MoreOrdersThanOneDeliveryHoldsAllComeInOneRun) {
    StoreRun shop;
    const std::string token = Protocal::token();
    const auto ask = [&](const std::string& path, const http::Form& form) {
        const http::Request sent = http::post(shop.server->url() + "/" + path, form);
        shop.game.waitUntil([&] { return sent.isDone(); }, path);
        return Json::parse(sent.reply().body);
    };
    // One more than the hundred that a delivery holds, so the last order needs a second fetch. The
    // wait of 12 seconds below leaves room for the ten seconds between fetches.
    constexpr int orders = 101;
    for (int k = 0; k < orders; ++k) {
        const Json order = ask("beforepay", {{"Token", token}, {"type", 1}});
        ask("standin/pay", {{"order", order["Order"].printed()}});
    }
    const int coins = shop.player.soap;
    Protocal::GetPurchaseLost();
    shop.game.wait(12);
    EXPECT_EQ(PlayerUtils::Load().soap - coins, orders * 600);
}

TEST(Buying, ATicketKeptByAnEarlierVersionStillBringsItsDeliveryOnce) {
    StoreRun shop;
    const std::string token = Protocal::token();
    const auto ask = [&](const std::string& path, const http::Form& form) {
        const http::Request sent = http::post(shop.server->url() + "/" + path, form);
        shop.game.waitUntil([&] { return sent.isDone(); }, path);
        return Json::parse(sent.reply().body);
    };
    const Json order = ask("beforepay", {{"Token", token}, {"type", 1}});
    ask("standin/pay", {{"order", order["Order"].printed()}});
    // Delivered under the old key's ticket, and the answer lost.
    ASSERT_EQ(ask("load", {{"Token", token}, {"datatype", 6}, {"ticket", "earlier"}})["Error"].integer(), 0);
    // The server has already tied the order to this ticket. The game must ask under the stored
    // one, as a new ticket would not bring back a delivery that was already made.
    prefs::setString("DELIVERYTICKET", "earlier");
    const int coins = shop.player.soap;
    // The first pass grants the 600 coins, and the second must add nothing.
    for (int launch = 0; launch < 2; ++launch) {
        Protocal::GetPurchaseLost();
        shop.game.wait(2);
        EXPECT_EQ(PlayerUtils::Load().soap - coins, 600) << launch;
    }
    EXPECT_FALSE(prefs::has("DELIVERYTICKET"));
}

TEST(Buying, TheHostDeliversLostOrdersOnOtherChannels) {
    StoreRun shop;
    shop.openStore();
    shop.tapToBuy("store.newbie");
    // Held until the test ends, so the game never hears of the payment from the dialog. Only the
    // check made with the shop list can bring the order.
    const http::HeldReplies held("standin/pay");
    shop.game.run("tap Host//Pay\nwait 1");
    Protocal::ChannelType = "other";
    // The second check finds the same paid order behind it and must leave the coins at 800.
    for (int check = 0; check < 2; ++check) {
        Protocal::GetAllShopInfo();
        shop.game.wait(1);
        EXPECT_EQ(shop.player.soap, 800);
        EXPECT_FALSE(DataLoader::Is_newmember);
    }
}

TEST(Buying, AConfirmationIsGrantedAndSavedInASceneThatCannotShowIt) {
    StoreRun shop;
    shop.game.run("tap LibaoIcon/xianshi\nwait 1\ntap XianShi/Button\nuntil Host\nwait 0.5");
    {
        const http::HeldReplies held("load");
        shop.game.run("tap Host//Pay\nwait 0.5");
        // The scene is replaced while the confirmation is held, so the answer finds no reward
        // panel to open. The coins must reach the save all the same.
        scenes::loadText("Empty", "<scene/>");
        shop.game.wait(0.5f);
    }
    shop.game.run("wait 1\nexpect not EventObj//loading");
    EXPECT_EQ(PlayerUtils::Load().soap, 1500);
    EXPECT_FALSE(DataLoader::timelimit);
}

TEST(Buying, ARefusedPressKeepsTheOrderAndABadChannelIdBlocksNothing) {
    StoreRun shop;
    shop.game.run("host remove CommodityPurchase");
    Purchase::BuySoap(Protocal::StoreCoins[0]);
    Purchase::BuySoap(DataLoader::gameplayon);
    // The second press comes while the first purchase is still open, so it must not overwrite the
    // goods that the first one is waiting for.
    EXPECT_EQ(EventObj::payinfo.goods.ShortName, "store.coins1");
    enterHome(shop.game);
    shop.game.wait(2);
    EXPECT_FALSE(eventObj().is_onPurchase);

    Protocal::ChannelType = "other";
    // This id is not a number. The purchase has to give up cleanly, without leaving the overlay or
    // is_onPurchase behind to block later ones.
    Protocal::StoreCoins[0]->ChannelShopID = "coins";
    Purchase::BuySoap(Protocal::StoreCoins[0]);
    shop.game.run("expect not EventObj//loading");
    EXPECT_FALSE(eventObj().is_onPurchase);
}

TEST(Buying, APhoneStoreThatFailedToStartBlocksNothing) {
    StoreRun shop(phoneStore);
    shop.game.run("host remove storeInitialize");
    shop.openStore();
    // Emptied after the store has opened, so that the log compared below holds only what the tap
    // wrote.
    ButtonActionController::ShowLog.clear();
    shop.game.run("expect not StoreLoading\ntap store.manor/GouMai\nwait 1\nexpect not EventObj//loading");
    EXPECT_FALSE(EventObj::is_Buying);
    EXPECT_EQ(ButtonActionController::ShowLog,
              "\nBuyProductID FAIL. Not initialized.\nthe phone's store did not start: this host has no store");
    shop.game.run("tap store_plane/Top/Close\nwait 1\nexpect not store_plane");
}

TEST(Buying, ThePhoneStoresOddAnswersLeaveNoOverlay) {
    StoreRun shop(phoneStore);
    shop.game.run("host choose storePurchase Pay");
    // Keeps the regular answer away for the whole test, so that the odd ones sent by hand are all
    // the game gets.
    const http::HeldReplies held("standin/receipt");
    ButtonActionController::ShowLog.clear();
    for (const std::string answer : {"OnStorePurchaseDeferred store.coins1", "OnStorePurchase unknown"}) {
        // The second pass also proves that the first left nothing locked, since the overlay must
        // appear again for a new purchase.
        Purchase::BuySoap(Protocal::StoreCoins[0]);
        shop.game.run("wait 0.5\nexpect EventObj//loading\nhost answer " + answer);
        shop.game.run("wait 0.5\nexpect not EventObj//loading");
        EXPECT_FALSE(EventObj::is_Buying);
    }
    // A deferred purchase is only written to the log.
    EXPECT_EQ(ButtonActionController::ShowLog,
              "\nBuyProductID FAIL. Not initialized.\nthe phone's store is ready"
              "\nthe phone's store handed over the unknown product \"unknown\"");
}

}  // namespace

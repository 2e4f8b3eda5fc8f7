/*
 * Plays the store's offers through a scripted game and its server: purchases made from inside a
 * level, the month card, the time-limited bag, adverts, notices and an exchange right. The tests
 * drive the screens with command lines, then read the player, the protocol's state or the server's
 * database. Offers leaves out the activities and the comeback so that the icon column stays
 * predictable, and OffersWithCard puts one activity back. The last two tests need no fixture, as
 * they feed a hand-made offer list to the server's data or straight to the catalogue's parser.
 */
#include "StoreFixture.h"
#include "drive/Levels.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/hud/HomeNotices.h"
#include "match/Supporter.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/EventObj.h"
#include "play/GameController.h"
#include "server/Database.h"
#include "store/Catalogue.h"
#include "store/offers/ExchangeCards.h"
#include "store/offers/MonthCard.h"
#include "store/offers/MonthCardRequests.h"
#include "support/Waits.h"

namespace {

class Offers : public testing::Test, protected StoreRun {
protected:
    /// Without the activities, whose exchange cards add an icon to the column and a panel after the month card, and
    /// without the comeback, whose icon joins the column too.
    explicit Offers(const std::string& activities = "[]")
        : StoreRun(R"({"activities": {"centre": )" + activities + R"(}, "comeback": null})") {}

    void runOutOfSteps() {
        game.run("steps 1");
        Supporter::sp->isNoMoreMove();
        levels::swap(game, Supporter::sp->AvaiableMove[0], Supporter::sp->AvaiableMove[1]);
        game.run("until outofmove\nwait 1");
    }
    // The tap only starts the order, so this waits for the host's payment dialog to appear before
    // paying on it.
    void pay(const std::string& button) { game.run("tap " + button + "\nuntil Host\nwait 0.5\ntap Host//Pay\nwait 1"); }
    /// Pays for that offer without the game's knowledge, so that the next confirmation lists it beside its own.
    void payUnheard(int offer) {
        const auto post = [this](const std::string& path, const http::Form& form) {
            const http::Request request = http::post(server->url() + "/" + path, form);
            // The game has to keep running while the request is out, so this pumps it instead of
            // blocking. The lambda's captures stay valid because it returns only after the answer
            // is in.
            pumpUntil([&] { return request.isDone(); }, "the answer to " + path);
            return Json::parse(request.reply().body);
        };
        const Json order = post("beforepay", {{"Token", Protocal::token()}, {"type", offer}});
        ASSERT_EQ(Protocal::GetInt("Error", post("standin/pay", {{"order", order["Order"].printed()}})), 0);
    }
    // Call this right after the tap that should give the continue: it waits for the answer itself,
    // then checks that no panel or loading overlay is left over the level.
    void expectFiveSteps() {
        game.run("wait 3\nexpect not outofmove\nexpect not getProp\nexpect not EventObj//loading");
        EXPECT_EQ(controller().GameStep, 5);
    }
};

TEST_F(Offers, TooFewCoinsLeadThroughTheStoreBackToTheContinue) {
    game.run("level 8");
    runOutOfSteps();
    game.run("tap outofmove/PlayOn\nuntil store_plane\nwait 0.5");
    eventObj().GetPayReward(std::string());
    game.run("wait 0.5\nexpect store_plane");
    buy("store.tools");
    game.run("expect getProp//Title = 商城道具");
    takeReward();
    game.tap("outofmove/PlayOn");
    expectFiveSteps();

    // The second continue is paid for with money through AdsOn, so the coins noted here must come
    // out unchanged.
    const int coins = player.soap;
    runOutOfSteps();
    pay("outofmove/AdsOn");
    expectFiveSteps();
    // Asking for the shop list again must not deliver the order behind that continue a second
    // time, neither as a panel nor as coins.
    Protocal::GetAllShopInfo();
    game.run("wait 1\nexpect not getProp");
    EXPECT_EQ(player.soap, coins);
}

TEST_F(Offers, TheMonthCardGivesItsGiftItsCoinsAndAContinueOnceEach) {
    game.run("tap LibaoIcon/tenyuan\nwait 1\nexpect Tenyuan/Button = ¥10");
    pay("Tenyuan/Button");
    game.run("expect not getProp\ntap Tenyuan/LingQu\nwait 1\nexpect getProp//Title = 月卡大礼包");
    takeReward();
    game.run(
        "expect not tenyuan\nexpect not Pause_UI\ntap VIP_Glod\nwait 1.4\nexpect Coins/Text = 1100\nexpect not "
        "VIP_Glod");
    // Both claims were already taken through the screens above. Repeating them directly, past the
    // buttons that have gone, must leave the coins at 1100.
    Protocal::UserMonthCardReward(Protocal::MonthCardClaim::Gift);
    Protocal::UserMonthCardReward(Protocal::MonthCardClaim::DailyCoins);
    game.wait(1);
    EXPECT_EQ(player.soap, 1100);

    game.run("level 8");
    runOutOfSteps();
    game.run("expect PlayOn/tips = 免费续步\ntap outofmove/PlayOn");
    expectFiveSteps();

    // The server refuses a second one, and then the paid continue is laid out.
    Protocal::monthcardinfo->XubuTime = DateTime();
    // With XubuTime cleared the game takes the continue for unused and shows the tips again, so
    // the refusal can only come from the server's own record.
    runOutOfSteps();
    game.run("expect PlayOn/tips\ntap outofmove/PlayOn\nwait 1\nexpect outofmove\nexpect not PlayOn/tips");
    EXPECT_EQ(player.soap, 1100);

    // 86400 seconds are one day: the daily coins come back, while the card's own offer stays away
    // because the card is still held.
    game.run("clock +86400");
    enterHome(game);
    game.run("wait 1\nexpect VIP_Glod\nexpect not tenyuan");
}

TEST_F(Offers, ThePhoneStoreSellsInALevelAndLeadsBackToTheContinue) {
    Protocal::PhoneType = StoreCoinCbj::throughPhoneStore;
    game.run("level 8");
    runOutOfSteps();
    game.run("tap outofmove/PlayOn\nuntil store_plane\nwait 0.5");
    buy("store.coins1");
    game.run("expect getProp//Count = 600\nexpect not EventObj//loading");
    takeReward();
    game.run("until outofmove\nexpect not store_plane");
    EXPECT_THAT(game.run("host calls storePurchase"), testing::HasSubstr("store.coins1"));
    // Load reads the saved player rather than the one in memory, so this shows that the 600 coins
    // would survive a restart.
    EXPECT_EQ(PlayerUtils::Load().soap, 600);
    // A receipt left here would still be waiting for the server's check and would be sent again.
    EXPECT_TRUE(player.IosReceipt.empty());
}

TEST_F(Offers, ACardBoughtInALevelMakesThatContinueFree) {
    game.run("level 8");
    runOutOfSteps();
    pay("outofmove/YueKa");
    game.run("expect PlayOn/tips\ntap outofmove/PlayOn");
    expectFiveSteps();
}

TEST_F(Offers, ACardConfirmedInALevelWithAnotherOrderGrantsThatOrderToo) {
    game.run("level 8");
    runOutOfSteps();
    game.run("tap outofmove/PlayOn\nuntil store_plane\nwait 0.5");
    // The coin pack is paid for while the game knows nothing of it. Buying the card next brings a
    // confirmation that lists both orders, and the panel with 600 belongs to this one.
    payUnheard(Protocal::StoreCoins[0]->ID);
    game.run("tap store_plane/Top/Close\nuntil outofmove\nwait 1");
    pay("outofmove/YueKa");
    game.run("wait 1\nexpect getProp//Count = 600");
    takeReward();
    EXPECT_EQ(player.soap, 600);
    game.run("until outofmove\nexpect PlayOn/tips");
}

TEST_F(Offers, TheTimeLimitedBagPopsUpOnceAndGoesForGoodWhenBought) {
    game.run("expect not guanggao\ntap LibaoIcon/jiantou\nexpect guanggao\ntap LibaoIcon/jiantou\nexpect not guanggao");
    prefs::setInt(SaveKeys::RETURNTANCHU, 2);  // So has the comeback.
    prefs::setInt(SaveKeys::DENGLU_COUNT, 1);
    // Nothing taps the bag here: until waits for it to open by itself, which is the pop-up being
    // tested.
    game.run("until XianShi\nwait 1\nexpect XianShi//XianJia = ¥12\nexpect ZhengPin/4/Text = 2小时");
    EXPECT_TRUE(home().TanChuangCunZai);
    pay("XianShi/Button");
    // One Take is not enough for the bag: another getProp must be standing after it, and
    // takeReward deals with that one.
    game.run("tap getProp//Take\nwait 1\nexpect getProp");
    takeReward();
    EXPECT_FALSE(home().TanChuangCunZai);
    // The 2小时 shown on the bag are 120 minutes of endless hearts counted from now. The tolerance
    // of one minute covers the time that the script itself takes.
    EXPECT_NEAR((player.InfiniteHeartTime - wallclock::now()).totalMinutes(), 120, 1);
    game.run("expect not Pause_UI\nexpect not xianshi\nexpect guanggao\nexpect not LibaoIcon/jiantou");
    enterHome(game);
    game.run("wait 2\nexpect not xianshi\nexpect not XianShi");
}

TEST_F(Offers, TheStoreOpensAndClosesWithoutItsServer) {
    // Two different failures are tried: first the server is gone while the network is up, then the
    // network itself is off. The store is closed by its button in the first case and by the back
    // key in the second.
    server.reset();
    openStore();
    game.run("expect store_plane/tishi\ntap store_plane/Top/Close\nwait 1\nexpect not store_plane");
    http::setOffline(true);
    openStore();
    game.run("back\nwait 1\nexpect not store_plane\nexpect not backdrop");
}

TEST_F(Offers, ALateCatalogueOpensTheStoreOnlyInTheSceneThatAsked) {
    for (const bool leaves : {false, true}) {
        {
            // The reply is kept back until held goes out of scope at the end of this block. In the
            // second pass the level has been entered by then, so the catalogue arrives in a scene
            // that never asked for it.
            const http::HeldReplies held("getshopbar");
            game.run("tap bottomIcon/Store\nwait 1\nexpect Shop/backdrop");
            home().UIClickTime = 0.7f;
            if (leaves) game.run("level 8");
        }
        game.run("wait 1\nexpect not Shop/backdrop");
        EXPECT_EQ(game.isShown("store_plane"), !leaves);
        if (!leaves) game.run("tap store_plane/Top/Close\nwait 1");
    }
}

TEST_F(Offers, BothAdvertsOpenTheRewardPopUp) {
    game.run("host choose showVideoAd Finish\ntap LibaoIcon/jiantou\ntap guanggao\nuntil getProp\nwait 1");
    takeReward();
    game.run("tap bottomIcon/Mission\nwait 2\ntap GuangGao/Button\nuntil getProp\nwait 1\nexpect not GuangGao");
}

TEST_F(Offers, AnAdvertWithoutARewardRowIsNotShown) {
    // Without these two rows the adverts have nothing to give.
    DataBaseLoad::MyRewardData.removeIf([](const RewardConfig& row) { return row.id == 23 || row.id == 24; });
    game.run("host choose showVideoAd Finish\ntap LibaoIcon/jiantou\ntap guanggao\nwait 2\nexpect not getProp");
    // The missing panel alone would not prove much, as an advert could have played for nothing.
    // The host's call list shows that none was even requested.
    EXPECT_THAT(game.run("host calls"), testing::Not(testing::HasSubstr("showVideoAd")));
}

TEST_F(Offers, TheAdvertStaysInAnEmptyTaskListWhichGivesWayToTheMonthCard) {
    player.Mission.clear();
    game.run("tap bottomIcon/Mission\nwait 2\nexpect GuangGao\nexpect not JingQingQiDai");
    home().monthCard().GoToMonthCard();
    game.run("wait 2\nexpect not GuangGao\nexpect Pause_UI\ntap Tenyuan/Close\nwait 1\nexpect not Pause_UI");
}

TEST_F(Offers, TheConnectionNoticesGiveTheMapBack) {
    home().notices().FailConnectShow();
    // Clicks on the map are off while the notice is up, and its OK button must turn them on again,
    // or the map would stay dead.
    EXPECT_FALSE(DataLoader::enableclick);
    game.run("wait 1\ntap FailConnect//OK\nexpect not FailConnect");
    EXPECT_TRUE(DataLoader::enableclick);
    home().notices().Nolianwang();
    game.run("wait 1\ntap lianwangtishi//OK\nexpect not lianwangtishi");
}

/// With the month card's run in the server's list, and nothing else.
class OffersWithCard : public Offers {
protected:
    // The id 15 is what the server's claim starts its period with, so the test below looks for it
    // in the database.
    OffersWithCard()
        : Offers(R"([{"id": 15, "activty_type": 14, "titile": "月卡", "start_time": -1, "end_time": 30,
                      "effective_start_time": -1, "effective_end_time": 30}])") {}
};

TEST_F(OffersWithCard, AnExchangeRightBecomesACode) {
    DataLoader::isMonthCard = true;
    DataBaseLoad::ActMonthCard = ActivityObj{.Effective_end_time = DateTime(2027, 2, 1, 15, 30)};
    DataBaseLoad::UserPhone = "1";
    game.run("tap LibaoIcon/tenyuan\nwait 1");
    pay("Tenyuan/Button");
    game.run("tap Tenyuan/LingQu\nwait 1\nexpect not DuiHuanCard");
    takeReward();
    game.run("expect 30/Count = 1\ntap 30/DuiHuan\nwait 1\nexpect 30/FuZhi\nexpect 7/QianWang");
    EXPECT_THAT(game.text("30/Image/Text"), testing::StartsWith("DEMO-"));
    // The right is recorded once for the run of its activity that the server lists, whatever end the game names.
    EXPECT_TRUE(server::Database(folder / "shop.db").first("SELECT * FROM claims WHERE period LIKE '15 2027-02-%'"));
}

// A fault costs only the part that holds it. The price "dear" is no number, so the whole first
// offer goes; in the second only the item 1001_x is dropped, and 1002_1 still gives one Magic.
TEST(Catalogue, ABrokenOfferOrItemLeavesTheOthers) {
    StoreRun shop(R"({"offers": [
        {"id": 1, "type": 1, "shortname": "broken", "name": "a", "menoy": "dear", "prop_data": "1001_1"},
        {"id": 2, "type": 8, "shortname": "odd", "name": "b", "menoy": 1990, "discount": 0.5, "prop_data": "1001_x,1002_1"}]})");
    shop.openStore();
    // Prices are kept in hundredths: 1990 is shown as ￥19 with the fraction cut off, and at a
    // discount of 0.5 it becomes 995, shown as ￥9.95.
    shop.game.run("expect not broken\nexpect odd/Text = ￥19\nexpect odd/GouMai = ￥9.95 抢购");
    const int magic = shop.player.Magic;
    shop.buy("odd");
    EXPECT_EQ(shop.player.Magic, magic + 1);
    EXPECT_EQ(shop.player.soap, 0);
}

TEST(Catalogue, TheTimeLimitedBagEndsWithItsPeriod) {
    struct Case {
        const char *start, *end, *period, *expected;
    };
    Protocal::dt = DateTime(2027, 3, 20, 12);
    // While the offer runs, its end is that of the current period. From March 1 at 10:00 in steps
    // of 7 days the periods turn on the 8th, 15th and 22nd, so noon on the 20th gives the 22nd at
    // 10:00, even where the offer's own end is the 21st. Once that end has passed, as on the 18th,
    // or with a period of 0, the offer's own end counts.
    for (const Case& each : {Case{"2027-03-01 10:00", "2027-03-30", "7", "2027-03-22 10:00:00"},
                             {"2027-03-01 10:00", "2027-03-18", "7", "2027-03-18 00:00:00"},
                             {"2027-03-15 10:00", "2027-03-21", "7", "2027-03-22 10:00:00"},
                             {"2027-03-01 10:00", "2027-03-30", "0", "2027-03-30 00:00:00"}}) {
        // Cleared for each case, so that the assertion below cannot pass on the bag left by the
        // case before.
        DataLoader::timelimit = nullptr;
        Protocal::OnGetAllShopInfo(Json::parse(fmt::format(
            R"({{"Error": 0, "Data": [{{"id": 1, "type": 7, "shortname": "bag", "menoy": 1, "discount": 1, "prop_data": "",
                "start_time": "{}", "end_time": "{}", "resettime": {}}}]}})",
            each.start, each.end, each.period)));
        ASSERT_TRUE(DataLoader::timelimit);
        EXPECT_EQ(DataLoader::timelimit->EndTime.toText(), each.expected);
    }
}

}  // namespace

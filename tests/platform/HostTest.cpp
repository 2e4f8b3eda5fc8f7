/*
 * Drives the whole game against a simulated host and checks what comes back from adverts,
 * payments, sharing, the back key and the analytics. Most tests start from the HostAtHome fixture
 * and run short scripts: the game calls the host, the script presses a button of the Host dialog
 * or sends a callback itself, and the test reads the player, the saved prefs or the recorded host
 * calls. Replies take time, so a wait stands between an action and its check.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/adverts/NativeAd.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/analytics/Reports.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/EventObj.h"
#include "platform/host/OpenUrl.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "store/rewards/RewardPopup.h"

using testing::HasSubstr;

namespace {

/// At home, logged in, with payments and adverts ready.
class HostAtHome : public testing::Test {
protected:
    // Energy is set to 0 only after the home has loaded, and its next recovery lies six minutes
    // ahead. The tests can therefore read a change of energy as a paid advert.
    HostAtHome() {
        game.run("host start");
        storePlayerAt(13, 0);
        enterHome(game);
        game.wait(1);
        DataLoader::player.energy = 0;
        DataLoader::player.energy_recovery = wallclock::now().addMinutes(6).toText();
    }

    static void offerEnergy() { adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Energy); }

    Driver game;
};

// Splitting at the text gives one part more than it has occurrences: found twice, it leaves three
// parts, and the result is 2. It counts occurrences, not lines.
int reportsHolding(std::string_view text) {
    return split(files::read(dataFolder::path() / reports::fileName), text).size() - 1;
}

}  // namespace

// An advert closed early pays nothing. The second one runs until its dialog goes by itself, and
// pays 5.
TEST_F(HostAtHome, AdvertRewardsOnceAndOnlyWhenFinished) {
    offerEnergy();
    game.run("until Host//Close\nwait 1\ntap Host//Close\nwait 4");
    EXPECT_EQ(DataLoader::player.energy, 0);

    // The first offer is still open on the server, so only the game can refuse the repeated callback.
    offerEnergy();
    // The host reports the same finish a second time here; paying it again would give 10.
    game.run("until Host//Close\nuntil not Host\nhost answer OnAdsFinish\nwait 1");
    EXPECT_EQ(DataLoader::player.energy, 5);
}

TEST_F(HostAtHome, CashAdvertDoesNotConfirmAnAbandonedOne) {
    game.run("host choose showVideoAd Close");
    offerEnergy();
    game.run("wait 1\nhost choose showVideoAd Finish");
    // The energy advert was abandoned and this one finishes. Its finish must not be taken for that
    // of the offer before it, so the energy stays at 0.
    adverts::show(AdvertType::CashTask);
    game.wait(1);
    EXPECT_EQ(DataLoader::player.energy, 0);
}

TEST_F(HostAtHome, AdvertReplyActsOnItsOwnRequest) {
    game.run("host choose showVideoAd Close");
    offerEnergy();
    game.wait(1);
    {
        // Keeps the server's answer to the energy advert back while a mission advert is asked for.
        // The answer is let through when the block ends, and must then pay the energy it was sent
        // for.
        const http::HeldReplies held("WatchAd");
        game.run("host answer OnAdsFinish");
        adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Mission);
        game.wait(1);
    }
    game.wait(1);
    EXPECT_EQ(DataLoader::player.energy, 5);
    // This is the time that the advert cooldown is counted from. No mission advert was confirmed,
    // so nothing may have been stored.
    EXPECT_FALSE(prefs::has(DataBaseLoad::GUANGGAOBTIME));
}

TEST_F(HostAtHome, AnOfferTappedWhileAConfirmationIsLostSendsItInsteadOfAskingAgain) {
    offerEnergy();
    game.run("until Host//Close\ntap Host//Close\nwait 1");
    // Points the game at an address where nothing answers, and keeps the real one to put back. The
    // confirmation sent in between is lost, so no energy is paid yet.
    const std::string server = std::exchange(Protocal::URL, "http://127.0.0.1:1/");
    game.run("host answer OnAdsFinish\nwait 2");
    Protocal::URL = server;
    EXPECT_EQ(DataLoader::player.energy, 0);

    // This mission offer sends the lost confirmation again instead of opening an advert: no dialog
    // appears, the 5 energy arrive, and the mission's cooldown does not start.
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoB1, AdvertType::Mission);
    game.run("wait 1\nexpect not Host");
    EXPECT_EQ(DataLoader::player.energy, 5);
    EXPECT_FALSE(prefs::has(DataBaseLoad::GUANGGAOBTIME));
    // Paid, it lets the next advert be asked for.
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoB1, AdvertType::Mission);
    game.run("until Host//Close");
}

TEST_F(HostAtHome, UnpaidOrdersLeaveNoOverlay) {
    // "Pay" fails too, since the server knows no such order.
    for (const std::string button : {"Cancel", "Fail", "Pay"}) {
        // Sets by hand the state of a running purchase, with its overlay up. Whichever button
        // answers, both flags and the overlay have to be cleared.
        eventObj().is_onPurchase = true;
        eventObj().showWait(true);
        VelloqSDkCtrl::CommodityPurchase("1", "金币", "unknown", "600");
        game.run("wait 0.1\ntap Host//" + button + "\nwait 1\nexpect not Host\nexpect not EventObj//loading");
        EXPECT_FALSE(eventObj().is_onPurchase || eventObj().Is_GetAward) << button;
    }
}

TEST_F(HostAtHome, PollingGivesUpAfterTenTries) {
    // With the reply held back, no try can succeed. The overlay still stands after 99 seconds and
    // is gone by 101, which puts the ten tries about ten seconds apart.
    const http::HeldReplies held("load");
    game.run("host answer onPurchaseSuccess\nwait 99\nexpect EventObj//loading\nwait 2\nexpect not EventObj//loading");
    EXPECT_EQ(eventObj()._purchaseState, EventObj::PurchaseState::None);
}

TEST_F(HostAtHome, FailedShareTakesItsOverlayDown) {
    game.run("host answer ShareFailed 分享失败\nexpect Tip = 分享失败\nexpect EventObj//loading");
    // The wait stands over the home as a panel does: the day's pop-ups hold back, and the back key asks nothing.
    EXPECT_TRUE(panels::anyOpen());
    game.run("back\nwait 0.5\nexpect not Host");
    // With the half second before, this makes 5.1 seconds, just past the time for which the
    // overlay stands.
    game.run("wait 4.6\nexpect not EventObj//loading");
    EXPECT_FALSE(panels::anyOpen());
}

// It is held for the object that outlives the scenes, so it still stands, and still counts, in the next one.
TEST_F(HostAtHome, TheWaitOutlivesItsScene) {
    game.run("host answer ShareFailed 分享失败\nlevel 1\nexpect EventObj//loading");
    EXPECT_TRUE(panels::anyOpen());
    game.run("wait 5.1\nexpect not EventObj//loading");
}

TEST_F(HostAtHome, BackKeyQuitsOnlyWhenConfirmedAndAnsweredAgainStays) {
    game.run("back\ntap Host//Stay\nwait 0.1");
    EXPECT_FALSE(frame::quitRequested());
    // The second press of the key answers the open question with staying. It neither quits nor
    // opens another dialog.
    game.run("back\nwait 0.1\nexpect Host//Quit\nback\nwait 0.1\nexpect not Host");
    EXPECT_FALSE(frame::quitRequested());
    game.run("back\ntap Host//Quit\nwait 0.1");
    EXPECT_TRUE(frame::quitRequested());
}

// The reward pop-up goes only by its button: the key over it asks nothing, and its button answers at once.
TEST_F(HostAtHome, TheBackKeyOverAPanelThatOnlyItsButtonClosesAsksNothingAndHoldsNoTap) {
    RewardPopup::give("1001_100", RewardSource::MailOrAchievement);
    game.run(
        "wait 1.5\nback\nwait 0.1\nexpect not Host\nexpect getProp\ntap getProp//Take\nwait 1.5\nexpect not getProp");
}

TEST_F(HostAtHome, TheSettingsQuitAsksTheSameOneQuestionWhoseFirstAndGreenChoiceStays) {
    game.run("tap Set_up\nwait 1.5\ntap Quit\nwait 1\nexpect not Setting\nexpect not QuitUI");
    // The order of the children is the order of the choices, so index 0 must be Stay. The sprites
    // then show that it is green and Quit is not.
    const List<Ref<Object>> buttons = game.find("Host/Panel/Buttons")->children();
    EXPECT_EQ(buttons[0]->name, "Stay");
    EXPECT_EQ(buttons[0]->require<Image>()->sprite, Sprite::load("kit/button-green"));
    EXPECT_NE(game.find("Host//Quit")->require<Image>()->sprite, Sprite::load("kit/button-green"));
    // Opening the settings again shows that staying has left nothing over the home that would
    // block a tap.
    game.run("tap Host//Stay\nwait 0.5\nexpect not Host\ntap Set_up\nwait 1.5\nexpect Setting");
    EXPECT_FALSE(frame::quitRequested());
    game.run("tap Quit\nwait 1\ntap Host//Quit\nwait 0.1");
    EXPECT_TRUE(frame::quitRequested());
}

TEST_F(HostAtHome, BackKeyClosesAPanelWithoutAskingToQuit) {
    const std::pair<std::string, std::string> panels[] = {
        {"Set_up", "Setting"},    {"bottomIcon/Store", "store_plane"}, {"bottomIcon/Mission", "MissionUI"},
        {"Top/map", "Play/Play"}, {"OpenOverview", "MapInformation"},  {"OpenRing", "RingView"}};
    for (const auto& [button, panel] : panels) {
        game.run("tap " + button + "\nwait 1.5\nexpect " + panel);
        // The dialog is looked for at once, while the panel gets two seconds to close.
        game.run("back\nexpect not Host\nwait 2\nexpect not " + panel);
    }
    // With no panel left, the same key does ask.
    game.run("back\nexpect Host//Quit");
}

TEST_F(HostAtHome, OtherChannelsShowAdvertsTheirOwnWay) {
    const std::pair<std::string, std::string> channels[] = {{"a1483", "showChannelAd(tili, MiliSdkUtil, OnAdCallback)"},
                                                            {"a1600", "showVideoAd(9)"}};
    for (const auto& [channel, call] : channels) {
        Protocal::ChannelType = channel;
        // The channel before has paid 5, so the energy goes back to 0 for the next one.
        DataLoader::player.energy = 0;
        offerEnergy();
        game.run("until Host//Close\nwait 1\ntap Host//Close\nwait 1");
        EXPECT_EQ(DataLoader::player.energy, 0) << channel;
        offerEnergy();
        game.run("until Host//Close\nuntil not Host\nwait 1");
        EXPECT_EQ(DataLoader::player.energy, 5) << channel;
        // The rewards are the same for both channels; only the recorded call shows which way the
        // advert was asked for.
        EXPECT_THAT(game.run("host calls"), HasSubstr(call));
    }
}

TEST_F(HostAtHome, LateRewardsOutliveTheirScene) {
    const int coins = DataLoader::player.soap;
    ASSERT_TRUE(DataLoader::gameplayon);
    // Replaces the home with an empty scene, so none of its objects are left when the adverts
    // finish and the purchase is reported. The rewards have to reach the player without them.
    scenes::loadText("Empty", "<scene/>");
    game.run("wait 0.1\nhost choose showVideoAd Finish");

    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Continue);
    game.wait(1);
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoA1, AdvertType::MapGift);
    game.run("wait 1\nhost answer PurchaseSuccess " + DataLoader::gameplayon->ShortName);
    // Reads the player through `Load` and not from the copy in DataLoader, so the 60 coins must
    // have been stored.
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 60);
    EXPECT_EQ(prefs::getInt(SaveKeys::XUBUDATA), 1);
}

TEST_F(HostAtHome, AMonthCardReportedByTheHostGrantsNoGoodsOfItsOwn) {
    ASSERT_TRUE(DataLoader::monthcard);
    // Gives the card goods, so that paying them out would show in the soap count.
    DataLoader::monthcard->PropData = "1001_500";
    const int coins = DataLoader::player.soap;
    game.run("host answer PurchaseSuccess store.monthcard1\nwait 1");
    EXPECT_EQ(DataLoader::player.soap, coins);
}

TEST_F(HostAtHome, AnInterstitialOnlyShowsItselfAndHoldsNothingUp) {
    MiliSdkUtil::CreateAd("qiandao");
    game.step();
    EXPECT_FALSE(game.isShown("Host")) << "no dialog waits for an answer";
    EXPECT_THAT(game.run("tree HostToast(Clone)"), HasSubstr("模拟：插屏广告"));
    // The tap would not get through if the advert covered the home or waited for an answer.
    game.run("tap bottomIcon/Mission\nwait 1\nexpect MissionUI");
}

TEST_F(HostAtHome, NativeAdvertIsShownAndClosedOnce) {
    const Ref<Object> frame = instantiate(loadTemplate("platform/NativeAd"), game.find("Canvas_UI"));
    for (int i = 0; i < 2; ++i) NativeAd::ShowNativeAd(*frame);
    for (int i = 0; i < 2; ++i) NativeAd::NativeAdClose();
    // The pattern has to match the whole text and allows one line only, so a second call would
    // fail it. The size may be one less than 900 by 420 through rounding.
    EXPECT_THAT(game.run("host calls showNativeAd"), testing::MatchesRegex("[^\n]*, (899|900), (419|420)\\)\n"));
    EXPECT_EQ(game.run("host calls nativeAdClose"), "nativeAdClose()\n");
}

TEST_F(HostAtHome, PaymentsAreReportedInFenToTheHostAndInYuanToTheServices) {
    // Reports are written only once this is set, as the analytics test below shows.
    DataBaseLoad::Is_AnalyticsStart = true;
    PayInfo payment{.orderid = "order-1"};
    payment.goods.ShortName = "store.coins600";
    payment.goods.Count = 600;
    payment.goods.DisCount = 1;
    TaikingDataCtrl::PayBefore(payment);
    TaikingDataCtrl::PaySuccess(payment);
    // Success is not reported at once: the count is still 0 here and 1 after the wait.
    EXPECT_EQ(reportsHolding("charge success"), 0);
    game.wait(5.5f);
    // The 600 fen of the goods appear as 6 yuan in the reports, while the host's own call below
    // keeps 600.
    EXPECT_EQ(reportsHolding("charge request\torder-1\tstore.coins600\t6\tCNY"), 1);
    EXPECT_EQ(reportsHolding("charge success\torder-1"), 1);
    EXPECT_EQ(reportsHolding("payment\torder-1\tweixinpay\tCNY\t6\n"), 1);
    EXPECT_THAT(game.run("host calls AdonPay"), HasSubstr("order-1, 600, CNY"));
}

TEST(HostLinks, AreEscapedAndOnlyForTheWeb) {
    Driver game;
    // The name holds both characters that would break up a query, so `a&b=c` must arrive as
    // `a%26b%3Dc`. The token below is treated alike, and the file address must not reach the host
    // at all.
    VelloqSDkCtrl::ShareWebPageLaxin({.url = "https://a.example/s", .u_name = "a&b=c", .u_id = "7"}, "u");
    OpenUrl::Openweb("x&y", 3);
    OpenUrl::OpenUpdateweb("file:///etc/passwd");
    const std::string calls = game.run("host calls");
    EXPECT_THAT(calls, HasSubstr("/s?unionid=u&u_id=7&u_name=a%26b%3Dc&u_id=7&pass_num=0&head_id=0"));
    EXPECT_THAT(calls, HasSubstr("/event/act?tp=1&token=x%26y&activityid=3"));
    EXPECT_THAT(calls, testing::Not(HasSubstr("passwd")));
}

TEST(AdvertCooldown, CountsDownAndTreatsALaterTimeAsRunOut) {
    Driver game({.now = "2027-01-04T10:02:30"});
    // It is 10:02:30. From 10:00 two and a half minutes have passed and the button shows 3 more;
    // from 09:57 five and a half have passed and it is ready. 23:00 is still to come and counts as
    // run out, and "1" is no time, so the text stays.
    const std::pair<const char*, const char*> cases[] = {
        {"10:00", "CD3分钟"}, {"09:57", "立即观看"}, {"23:00", "立即观看"}, {"1", "unchanged"}};
    for (const auto& [stored, label] : cases) {
        prefs::setString(DataBaseLoad::GUANGGAOBTIME, stored);
        // The scene is loaded anew for each case, after the time is stored, so that the button
        // starts with that value.
        scenes::loadText("Offer", R"(<scene><GuanggaoBtime name="Offer" type="1">
            <object name="Button"><Text name="Text" text="unchanged"/></object></GuanggaoBtime></scene>)");
        game.step(2);
        EXPECT_EQ(game.text("Button/Text"), label) << stored;
    }
}

TEST(Analytics, KeepTheirOnceRulesAndWaitForTheLaunch) {
    wallclock::pin(DateTime(2027, 1, 31, 9));
    TaikingDataCtrl::GuideInfo("插画结束");
    // A call before the launch must not leave its mark, or the first real report would be held
    // back as a repeat.
    EXPECT_FALSE(prefs::has("插画结束"));

    DataBaseLoad::Is_AnalyticsStart = true;
    // Four passes twelve hours apart, starting at nine in the morning, fall on two days. The guide
    // step and the unlocked map are reported once in all, the chance once on each day, and the
    // started level on all four passes.
    for (int halfDay = 0; halfDay < 4; ++halfDay) {
        TaikingDataCtrl::GuideInfo("插画结束");
        TaikingDataCtrl::PlayerUnlockMap(7);
        TaikingDataCtrl::PintuChanceInfo();
        TaikingDataCtrl::PlayerStartJiubaMap(14);
        wallclock::jump(12 * 3600);
    }
    EXPECT_EQ(reportsHolding("插画结束"), 1);
    EXPECT_EQ(reportsHolding("关卡滞留\t关卡\t第0007关"), 1);
    EXPECT_EQ(reportsHolding("主题屋购买次数"), 2);
    EXPECT_EQ(reportsHolding("第5关"), 4);
}

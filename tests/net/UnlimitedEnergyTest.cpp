#include <gtest/gtest.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "net/ClientFixture.h"
#include "net/Settings.h"
#include "net/protocal/GiftCodes.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/DataBaseLoad.h"
#include "store/StoreFixture.h"
#include "store/purchase/Purchase.h"

namespace {

/// A server copy ahead of a new install's record, which the install takes unasked.
constexpr const char* aheadRecord = "300,21,9,25,2027-01-04 08:00:00,4_5,1_2_3";
constexpr std::int64_t halfAnHour = 30 * 60'000;

class UnlimitedEnergy : public ClientFixture {
protected:
    UnlimitedEnergy() {
        Settings::deviceId = "device";
        DataLoader::MySceneData = {{1, {2, 2}}, {2, {2, 2, 2}}};
    }

    /// An install whose first folder redeemed the code under `name` and lost the answer.
    void redeemedElsewhere(const std::string& name) {
        const std::string token = login("a1471device");
        post("save", {{"Token", token}, {"datatype", 0}, {"Info", aheadRecord}});
        post("checkcdk", {{"Token", token}, {"info", "XIAOYUAN"}, {"claim", name}, {"what", "gift code XIAOYUAN"}});
    }
    /// A new install of the account: a save begun afresh, which takes the server's copy.
    void reinstall() {
        Player fresh = PlayerUtils::Load();
        fresh.Unlocklevel = 1;
        fresh.soap = fresh.star = 0;
        fresh.InfiniteHeartTime = DateTime();
        DataLoader::player = fresh;
        PlayerUtils::playerSave(fresh);
        launch();
    }
    static void launch() {
        scenes::load("MapScene");
        Protocal::connect();
        run();
    }
    std::int64_t serverEnd() { return rows("SELECT ends FROM unlimited_energy").at(0).number("ends"); }
    /// To the second, as the save keeps it.
    static std::int64_t shownEnd() { return PlayerUtils::Load().InfiniteHeartTime.unixMilliseconds() / 1000; }
};

}  // namespace

// One code of half an hour, whose answer the first folder lost: a reinstall takes it in, the first folder is paid from
// its own claim again, and a second reinstall takes nothing in. The account's period runs half an hour, and every
// install that took the copy shows it.
TEST_F(UnlimitedEnergy, AClaimsPeriodIsAddedOnceHoweverManyInstallsTakeItIn) {
    redeemedElsewhere("first-folder");
    const std::int64_t start = wallclock::unixMilliseconds();
    reinstall();
    ASSERT_EQ(PlayerUtils::Load().Unlocklevel, 21) << "the copy was taken";
    const std::int64_t end = serverEnd();
    EXPECT_NEAR(end - start, halfAnHour, 1000);
    EXPECT_EQ(shownEnd(), end / 1000);

    // The first folder, launched again, still has the code open under its name, and is answered as before.
    prefs::setString("OpenClaim.gift code XIAOYUAN", "first-folder");
    Protocal::RedeemAwaitedCode();
    run();
    EXPECT_EQ(serverEnd(), end);

    wallclock::jump(60);
    reinstall();
    EXPECT_EQ(serverEnd(), end);
    EXPECT_EQ(shownEnd(), end / 1000) << "the second reinstall shows the period that still runs";
}

TEST_F(UnlimitedEnergy, GoodsOfOneClaimWithTwoPeriodsAddBothAndAnUnnamedGrantAddsEachTime) {
    launch();
    const std::int64_t start = wallclock::unixMilliseconds();
    for (int install = 0; install < 2; ++install) {
        const Protocal::GrantsOfClaim ofClaim("claim");
        Protocal::GetJiInfiniteTime(30, DateTime());
        Protocal::GetJiInfiniteTime(15, DateTime());
        run();
    }
    EXPECT_NEAR(serverEnd() - start, halfAnHour * 3 / 2, 1000);
    Protocal::GetJiInfiniteTime(30, DateTime());
    run();
    Protocal::GetJiInfiniteTime(30, DateTime());
    run();
    EXPECT_NEAR(serverEnd() - start, halfAnHour * 7 / 2, 1000);
    EXPECT_EQ(shownEnd(), serverEnd() / 1000);
}

// A delivery of paid orders is claimed under its ticket, which a reinstall is handed with the kept delivery.
TEST(UnlimitedEnergyOfPaidOrders, GoesUnderTheDeliverysTicket) {
    StoreRun shop;
    const auto ask = [&](const std::string& path, http::Form form) {
        form.add("Token", Protocal::token());
        const http::Request sent = http::post(shop.server->url() + "/" + path, form);
        shop.game.waitUntil([&] { return sent.isDone(); }, path);
        return Json::parse(sent.reply().body);
    };
    ask("standin/pay", {{"order", ask("beforepay", {{"type", 22}})["Order"].printed()}});
    prefs::setString("OpenClaim.paid orders", "lost-ticket");
    Protocal::GetPurchaseLost();
    shop.game.wait(2);
    const auto end = shop.player.InfiniteHeartTime;
    ASSERT_GT(end, wallclock::now().addMinutes(29));
    const Json again = ask("getInfiniteTimeByWord", {{"time", 30}, {"date", 0}, {"claim", "lost-ticket"}});
    EXPECT_EQ(DataBaseLoad::getTime(again["Time"].printed())->unixMilliseconds() / 1000, end.unixMilliseconds() / 1000)
        << "granted again from the kept delivery, it adds nothing";
}

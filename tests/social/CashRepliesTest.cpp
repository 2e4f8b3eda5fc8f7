/*
 * Feeds replies of the cash activity straight into the `Protocal` handlers, most of them
 * malformed, partial or arriving at an awkward time, and checks what the game makes of them. The
 * first two tests need no scene: they look at the returned amount and the logged warnings. The
 * others share a fixture that enters the home scene and waits for the activity's state, then read
 * the outcome from the mission record, the preferences and the store's nodes. That record and the
 * handlers' fields are static, so a test sets those it depends on before it sends a reply.
 */
#include <gmock/gmock.h>

#include "engine/storage/Prefs.h"
#include "home/HomeFixture.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/CashRecords.h"
#include "social/cash/CashStore.h"
#include "social/cash/RedPacket.h"
#include "support/ExpectedErrors.h"
#include "support/StandIn.h"

namespace {

bool warned(const ExpectedErrors& log, std::string_view words) {
    return std::ranges::any_of(log.warnings, [&](const std::string& w) { return w.find(words) != std::string::npos; });
}

TEST(CashReplies, AnUnreadableAmountReadsZeroWithAWarningThatNamesItsField) {
    struct Case {
        const char* item;
        int amount;
    };
    // The amount is what follows the underscore: `9001_300` gives 300, while a missing underscore,
    // an empty tail, letters or an empty item all give 0.
    for (const Case& c :
         {Case{"9001_300", 300}, Case{"9001", 0}, Case{"9001_", 0}, Case{"9001_lots", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.item);
        // A fresh log for each item, so that a warning about one cannot satisfy the check for the
        // next.
        ExpectedErrors log;
        EXPECT_EQ(Protocal::rewardAmount(c.item, "sign3"), c.amount);
        // Works as an equivalence only because no item here spells out a genuine amount of 0.
        EXPECT_EQ(warned(log, "\"sign3\""), c.amount == 0);
    }
}

TEST(CashReplies, AKeyWithAnUnreadableActivityIdOpensThePageForTheIdAsked) {
    // The id asked for must be in place before the reply, since the page falls back to it when
    // `9o1`, with a letter in the middle, cannot be read.
    Protocal::Jifenactivityid = 901;
    ExpectedErrors log;
    Protocal::OnGetLinkCode(Json::parse(R"({"Error": 0, "Key": "k1", "Activityid": "9o1"})"));
    EXPECT_TRUE(warned(log, "\"9o1\"")) << testing::PrintToString(log.warnings);
    EXPECT_TRUE(warned(log, "opens for 901"));
}

// `CashActivityListed` stands first among the bases, so it is constructed before `HomeFixture` and
// destroyed after it.
class CashRepliesAtHome : private CashActivityListed, public HomeFixture {
protected:
    void SetUp() override {
        enter();
        game.waitUntil([] { return Protocal::Is_jifen; }, "the points activity's state");
        game.run("wait 0.5\ntry tap HongBao(Clone)/Close/Button\nwait 0.3\ntry tap HongBao(Clone)/Open/Button\nwait 1");
    }
    static XianJinaActivity& record() { return *DataBaseLoad::_xianJinaActivity; }
    /// A reply of the activity to `datatype`, with the state keys the stand-in always sends.
    static void reply(const std::string& datatype, const std::string& more = "") {
        // `more` lands just before the closing brace, so it must be empty or begin with a comma.
        // Doubled braces are literal ones to `fmt`.
        Protocal::OnActivityJifen(Json::parse(
            fmt::format(R"({{"Error": 0, "datatype": "{}", "score": 9000, "is_new": 0, "sign_first": 0, "sign_r1": 0,)"
                        R"( "sign_days": 0, "d1": 0, "r1": 0, "r11": 0, "d2": 0, "r2": 0, "r21": 0, "d3": 1, "r3": 0,)"
                        R"( "r31": 0, "d4": 1, "r4": 1, "r41": 0, "d5": 0, "r5": 0, "r51": 0{}}})",
                        datatype, more)));
    }
    bool shown(const std::string& path) { return game.isShown("xianJinStore/" + path); }
};

TEST_F(CashRepliesAtHome, AnAmountsReplyLackingAMissionStillDrawsFiveWithAWarning) {
    ExpectedErrors log;
    Protocal::OnGetActivityJifenInfo(Json::parse(
        R"({"Error": 0, "Data": [{"name": "sign1", "prop_data": "9001_300"}, {"name": "job1", "prop_data": "9001_500"},)"
        R"( {"name": "job2", "prop_data": "9001_800"}, {"name": "job4", "prop_data": "9001_400"},)"
        R"( {"name": "job5", "prop_data": "9001_1000"}]})"));
    EXPECT_TRUE(warned(log, "\"job3\"")) << testing::PrintToString(log.warnings);
    EXPECT_FALSE(warned(log, "\"job2\""));
    EXPECT_EQ(record().mission(3).zuanNum, 0);
    // job5 keeps its own place: the gap at job3 does not shift later amounts down.
    EXPECT_EQ(record().mission(5).zuanNum, 1000);
    game.wait(1);
    home().UIClickTime = 0;
    game.run("tap jifen\nwait 1.5\ntry tap Finish/Close\nwait 0.5");
    for (int k = 1; k <= XianJinaActivity::missionCount; ++k)
        EXPECT_TRUE(shown(fmt::format("RenWu/Mask/content/{}", k))) << k;
}

TEST_F(CashRepliesAtHome, TheSignInOpensTheStoreUnderTheClickLockAndZeroDaysMarkNoDay) {
    home().UIClickTime = CameraMovement::clickLockSeconds;
    // Makes sure the lock really holds, or the store's opening would prove nothing about it.
    ASSERT_TRUE(home().isClickLocked());
    reply("s");
    game.wait(0.5);
    EXPECT_TRUE(game.find("xianJinStore")->activeInTree());
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(shown(fmt::format("QianDao/JiangLi/{}/Signed", day)));
        EXPECT_FALSE(shown(fmt::format("QianDao/JiangLi/{}/Doubble", day)));
    }
    EXPECT_EQ(game.text("QianDao/WenZi/Text1/Text"), "0");
}

TEST_F(CashRepliesAtHome, RepliesAwayFromHomeUpdateTheRecordAndPreferencesOnly) {
    game.run("level 1\nwait 1");
    ASSERT_FALSE(CashStore::atHome());
    reply("0", R"(, "is_new": 1, "reward": "9001_8888")");
    EXPECT_EQ(prefs::getInt(RedPacket::waitingKey, 0), 1);
    EXPECT_EQ(prefs::getInt(RedPacket::pointsKey, 0), 8888);
    for (const char* datatype : {"s", "s1", "d3", "d5", "r4", "r41"}) {
        SCOPED_TRACE(datatype);
        reply(datatype, R"(, "reward": "9001_400")");
        // Every reply carries a score of 9000, whatever its datatype.
        EXPECT_EQ(record().allZuanNum, 9000);
    }
    // These agree with `d3` and `r4`, both 1 in what `reply` sends, and with the 400 in
    // `9001_400`.
    EXPECT_EQ(record().mission(3).missionState, 1);
    EXPECT_EQ(record().mission(4).isGet, 1);
    EXPECT_EQ(record().signInfo.zuanNum, 400);
}

}  // namespace

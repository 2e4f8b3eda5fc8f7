/*
 * Checks the lottery from the text of its prizes to the wheel on screen. A spin is sent as a
 * claim, its answer is granted and saved at once, and only then does the wheel run to the prize's
 * slot and show the pop-up, so coins and animation are checked apart. The fixture's server is
 * patched with a prize table whose weights leave a single possible draw, which makes each run
 * repeatable. Tests that need a broken answer point Protocal::URL at an OddServer for a while and
 * then restore it.
 */
#include <gmock/gmock.h>

#include "../support/ExpectedErrors.h"
#include "LostAnswer.h"
#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/lottery/ChouJiang.h"
#include "events/lottery/ChouJiangActivity.h"
#include "events/lottery/LotteryPanel.h"
#include "events/shared/BusyRequest.h"
#include "net/protocal/Lottery.h"
#include "net/protocal/Urls.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/OddServer.h"
#include "support/StandIn.h"

namespace {

TEST(LotteryNames, EachItemIsNamedAndWhatCannotBeReadIsLeftOut) {
    struct Case {
        const char* prize;
        const char* name;
    };
    // Items are separated by commas, and each is an id and a number joined by an underscore. What
    // the number means depends on the id: 1012_1440 is named as one piece, while 1018_90 is read
    // as minutes and shown as 90 / 60 = 1.5 hours. An unreadable item drops out alone, so
    // "1001,1005_2" still names its second item.
    const Case cases[] = {
        {"1001_500", "金币*500"},        {"1001_300,1008_5", "金币*300,体力*5"},
        {"1012_1440", "限时六消魔法*1"}, {"1018_90", "无限体力*1.5小时"},
        {"1023_1", "购物卡50元*1"},      {"1030_1", ""},
        {"1001,1005_2", "小锤锤*2"},     {"1001_lots", ""},
    };
    const ExpectedErrors expected;
    for (const Case& each : cases) EXPECT_EQ(LotteryPanel::GetPropName(each.prize), each.name) << each.prize;
    // Three items are left out above, 1030_1, the bare 1001 and 1001_lots, but only two warnings
    // are expected, so leaving an item out does not in itself warn.
    EXPECT_EQ(expected.warnings.size(), 2u);
}

TEST(LotteryReplies, ABadPrizeOrHistoryEntryIsSkippedAndTheRestKeptInOrder) {
    // The replies fill in an existing activity, so a new one is made first; it also keeps lists
    // from earlier tests out of the comparison.
    Lottery::_chouJiangActivity.emplace();
    const ExpectedErrors expected;
    Protocal::OnGetActivityChouJiangInfo(Json::parse(R"({"Error": 0, "Data": [
        {"sort": 3, "prop_data": "1003_1"}, 7, {"sort": 1, "prop_data": "1001_5"}, {"sort": 2, "prop_data": "1001"}]})"));
    // The entries are put in order of `sort`, not of arrival, and the 7 is dropped. A prize
    // without a count stays in the list as it came, for this step does not read the prize text.
    EXPECT_EQ(Lottery::_chouJiangActivity->jiangliList, (List<std::string>{"1001_5", "1001", "1003_1"}));

    Protocal::OnGetActivityChouJiangData(Json::parse(R"({"Error": 0, "Data": [
        {"id": 5, "reward": "1001_5", "create_dt": "2027-01-02 10:00:00"}, "x",
        {"id": 9, "reward": "1022_1", "key": "GK1", "create_dt": "2027-01-03 08:30:00"},
        {"id": 7, "reward": "1005_1", "create_dt": "soon"}]})"));
    const List<ChouJiangData>& history = Lottery::_chouJiangActivity->dataList;
    // Of five entries two remain: "x" is no record, and id 7 has a date that cannot be read. The
    // newer entry, id 9, comes first although it arrived later.
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].key, "GK1");
    EXPECT_EQ(history[1].reward, "1001_5");
    EXPECT_EQ(history[1].dateTime, DateTime(2027, 1, 2, 10));
    // One warning each for the 7, the "x" and the date "soon".
    EXPECT_EQ(expected.warnings.size(), 3u);
    EXPECT_TRUE(expected.errors.empty());
}

/// At home at level 14, against a server whose wheel draws only the prize of slot 3.
class LotteryAtHome : public testing::Test {
protected:
    // The prize table is a parameter so that derived fixtures can swap it. The server is built
    // first, as the game needs its address.
    explicit LotteryAtHome(const char* prizes = onlySlotThree)
        : server(std::in_place, standInOptions(dataFolder::path() / "lottery.db", withTestPatch(prizes))),
          game({.server = server->url()}) {
        game.run("save 14 7\nhome\nwait 2");
    }

    // Returns once the panel has had a second to settle. wheel() below may be called only while a
    // panel exists, since it goes through LotteryPanel::current().
    void openWheel() { game.run("tap HuoDongIcon/choujiang\nuntil chouJiangPanel\nwait 1"); }
    ChouJiang& wheel() { return LotteryPanel::current()->wheel(); }

    // Sorted, the slots hold 1001_5, 1005_2, 1001_700 and 1001_700. Only the third has weight, but
    // the fourth holds the same prize, which lets a test tell which of two equal slots the wheel
    // picks.
    static constexpr const char* onlySlotThree = R"({"lotteryPrizes": {"33": [
        {"sort": 2, "prop_data": "1005_2", "weight": 0}, {"sort": 3, "prop_data": "1001_700", "weight": 1},
        {"sort": 1, "prop_data": "1001_5", "weight": 0}, {"sort": 4, "prop_data": "1001_700", "weight": 0}]}})";

    // Optional so that a test can stop the server in the middle of a game.
    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};

TEST_F(LotteryAtHome, ASpinIsGrantedAtOnceAndTheWheelStopsOnTheLaterSlotOfItsPrize) {
    openWheel();
    const int coins = player.soap;
    game.tap("start/doing");
    // A tenth of a second is enough for the answer but not for the run, so the coins checked next
    // cannot come from the pop-up.
    game.run("wait 0.1\nexpect not start/doing\nexpect start/done\nexpect chouJiangPanel/count = 0");
    EXPECT_EQ(player.soap, coins + 700) << "granted before the wheel moves";
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 700) << "and saved";
    EXPECT_TRUE(wheel().running());
    game.run("until getProp\nexpect getProp//Title = 转盘奖励\nexpect chouJiangPanel/Pause_UI");
    // `degree` counts slots from 0, so 3 is the fourth slot.
    EXPECT_EQ(wheel().degree, 3) << "two slots hold it: the later";
    EXPECT_EQ(player.soap, coins + 700) << "the pop-up only shows it";
    game.run("tap getProp//Take\nwait 1.5\nexpect not chouJiangPanel/Pause_UI");
    EXPECT_FALSE(wheel().running());
}

TEST_F(LotteryAtHome, TheFrameRunsThreeLapsThenSlowsOntoThePrize) {
    openWheel();
    const Ref<Object> slots = LotteryPanel::current()->object().at("jiangli");
    const Ref<Object> frame = wheel().m_frame;
    game.tap("start/doing");
    // Each slot the frame moves under, with the frames since its move before.
    struct Move {
        int slot, frames;
    };
    List<Move> moves;
    Ref<Object> under = frame->parent();
    int since = 0;
    // Steps frame by frame until the prize shows, with a limit of 480 frames, or 8 seconds at 60 a
    // second, so that a wheel that never stops fails the test instead of hanging it.
    for (int frames = 0; frames < 60 * 8 && !game.isShown("getProp"); ++frames) {
        game.step();
        ++since;
        // The frame moves by changing its parent, so a new parent marks a move. While it is hidden
        // `under` is left alone, and a move made in that time is counted once the frame shows.
        if (frame->parent() == under || !frame->active()) continue;
        under = frame->parent();
        moves.add({slots->children().indexOf(under), since});
        since = 0;
    }
    ASSERT_EQ(moves.size(), 3 * 8 + 4) << "three laps of the eight slots, then the slowing run onto the fourth";
    // Moves 0 to 23 go round slots 0 to 7 three times; moves 24 to 27 are slots 0 to 3, the last
    // being the prize. The timing check after this starts at move 1, because the wait before move
    // 0 includes the server's answer.
    for (int i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i].slot, i < 24 ? i % 8 : i - 24) << "move " << i;
    // A step comes in the first frame at which its wait is over, which adding up frames may miss by one.
    for (int i = 1; i < 24; ++i) EXPECT_THAT(moves[i].frames, testing::AnyOf(3, 4)) << "a fast move after 0.05 s";
    // Waits in seconds for the last four moves. At 60 frames a second they come to 7.5, 7.5, 15
    // and 30 frames, hence the tolerance of one.
    const float slow[] = {0.125f, 0.125f, 0.25f, 0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(moves[24 + i].frames, 60 * slow[i], 1) << "slow move " << i;
    EXPECT_TRUE(game.isShown("getProp"));
    EXPECT_NEAR(since, 60, 2) << "the prize shows a second after the last move";
}

TEST_F(LotteryAtHome, TapsDuringARunSendNoSecondSpinAndReopeningKeepsTheFrame) {
    game.run("pref choujiangtanchu 2");
    openWheel();
    // The advertisement earns a second spin. With one still left after the first tap, a further
    // spin would be possible, so it is the guard and not an empty count that stops it.
    game.run("host choose showVideoAd Finish\ntap Button/guanggao\nwait 4\nexpect not Button/guanggao");
    const int coins = player.soap;
    game.tap("start/doing");
    game.run("wait 0.8\nexpect chouJiangPanel/count = 1");
    wheel().m_button->interactable = true;  // As if the button had stayed live: the guard alone must hold.
    LotteryPanel::current()->ClickStart();
    // The panel is closed and opened again in the middle of the run, which must still reach its
    // prize.
    game.run("wait 0.5\ntap chouJiangPanel/Close\nwait 1\ntap HuoDongIcon/choujiang\nwait 0.5\nuntil getProp");
    EXPECT_EQ(player.soap, coins + 700);
    // Reads the server's own table, since a second spin could be sent without showing in the
    // coins.
    EXPECT_EQ(server::Database(dataFolder::path() / "lottery.db")
                  .first("SELECT COUNT(*) AS n FROM lottery_draws")
                  ->number("n"),
              1);
}

TEST_F(LotteryAtHome, TheBackKeyStepsBackThroughTheHistoryAndTheWheelBeforeTheHostAsksToQuit) {
    openWheel();
    game.run("tap chouJiangPanel/jilu\nuntil chouJiangJiLu\nwait 0.5");
    // The first press closes only the history: the wheel beneath is still there with its start
    // button.
    game.run("back\nwait 0.1\nexpect not Host\nexpect not chouJiangJiLu\nexpect chouJiangPanel//start/doing");
    game.run("wait 1\nback\nwait 0.1\nexpect not Host\nwait 1.5\nexpect not chouJiangPanel");
    game.run("wait 1\nback\nexpect Host//Quit");
}

TEST_F(LotteryAtHome, TheHelpOpenedAsTheWheelClosesKeepsTheCoverAsDoesTheWheelItLeadsBackTo) {
    openWheel();
    // The help is tapped a tenth of a second after the wheel began to close. The end of that
    // closing must not take away the cover that the help now needs.
    game.run("back\nwait 0.1\ntap chouJiangPanel/wenhao\nwait 1\nexpect huodonghelp//Quit\nexpect Canvas_UI/Pause_UI");
    game.run("tap huodonghelp//Quit\nwait 1\nexpect chouJiangPanel//start/doing\nexpect Canvas_UI/Pause_UI");
    game.run("tap chouJiangPanel/Close\nwait 1.5\nexpect not Canvas_UI/Pause_UI");
}

TEST_F(LotteryAtHome, AReplyThatFindsTheHomeGoneIsGrantedAndSavedWithoutTheWheel) {
    openWheel();
    const int coins = player.soap;
    {
        // Holds the answer until the level has replaced the home scene, so it arrives with no
        // wheel to run. The grant must not depend on the wheel, nor may the spin stay busy for
        // want of one.
        const http::HeldReplies held("activityRunner");
        game.tap("start/doing");
        game.run("wait 0.3\nlevel 1");
    }
    game.run("wait 1");
    EXPECT_EQ(player.soap, coins + 700);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 700);
    EXPECT_FALSE(Protocal::lotterySpin().busy());
}

TEST_F(LotteryAtHome, WithTheServerStoppedASpinGrantsNothingAndFreesTheWheel) {
    openWheel();
    const int coins = player.soap;
    // Destroys the server, so the tap that follows gets no answer at all. The start button must
    // come back, or the wheel would be stuck for the session.
    server.reset();
    game.run("tap start/doing\nwait 2\nexpect start/doing\nexpect not getProp");
    EXPECT_EQ(player.soap, coins);
    EXPECT_FALSE(Protocal::lotterySpin().busy());
}

TEST_F(LotteryAtHome, APrizeWhoseAnswerWasLostIsPaidOnceByTheNextStateReply) {
    openWheel();
    const int coins = player.soap;
    LostAnswer spin("lottery spin 33");
    // The spin is tapped with its reply held, which is the time when its open claim can be read
    // from the preferences.
    spin.send("activityRunner", [&] { game.run("tap start/doing\nwait 0.3"); });
    game.run("until getProp\ntap getProp//Take\nwait 1.5");
    ASSERT_EQ(player.soap, coins + 700);
    EXPECT_FALSE(spin.open());
    spin.forget(player.soap, coins);
    // The first state reply finds the open claim and sends it again, and the prize is paid; the
    // second finds nothing open and must add nothing. The server still counts one draw, so it
    // answered the repeat with the prize already drawn.
    for (int reply = 0; reply < 2; ++reply) {
        Protocal::GetActivityChouJiang(33);
        game.wait(4);
    }
    EXPECT_EQ(player.soap, coins + 700);
    EXPECT_FALSE(spin.open());
    EXPECT_EQ(server::Database(dataFolder::path() / "lottery.db")
                  .first("SELECT COUNT(*) AS n FROM lottery_draws")
                  ->number("n"),
              1)
        << "no second spin is spent";
}

TEST_F(LotteryAtHome, AnAnswerThatNamesNoPrizePaysNothingUntilTheNextStateReplySendsTheSpinAgain) {
    const int coins = player.soap;
    const std::string sound = Protocal::URL;
    // Reports success, but with data in which no prize can be found. The claim must stay open even
    // though the request is over.
    const OddServer garbling([](const std::string&) {
        return OddServer::ok(R"({"Error": 0, "Data": [7, null], "Token": [], "Time": 1.5, "Order": {}})");
    });
    Protocal::URL = garbling.url() + "/";
    ASSERT_TRUE(Protocal::ClickActivityChouJiang(33));
    game.wait(1);
    EXPECT_EQ(player.soap, coins);
    EXPECT_FALSE(Protocal::lotterySpin().busy());
    Protocal::URL = sound;
    // The fixture's server has not seen this spin before. The state reply makes the game send the
    // open claim, and this time it is drawn and paid.
    Protocal::GetActivityChouJiang(33);
    game.wait(2);
    EXPECT_EQ(player.soap, coins + 700);
    EXPECT_FALSE(LostAnswer("lottery spin 33").open());
}

TEST_F(LotteryAtHome, APrizeSentAgainBeforeTheWheelWasOpenedIsPaidOnceAndLeavesTheWheelFree) {
    const int coins = player.soap;
    LostAnswer spin("lottery spin 33");
    spin.send("activityRunner", [&] {
        // In a lambda a failed ASSERT leaves only the lambda, not the test; the coin check after
        // it then ends the test.
        ASSERT_TRUE(Protocal::ClickActivityChouJiang(33));
        game.wait(0.3);
    });
    game.wait(1);
    ASSERT_EQ(player.soap, coins + 700);
    spin.forget(player.soap, coins);
    // As the next home scene's state reply does.
    Protocal::GetActivityChouJiang(33);
    game.wait(2);
    EXPECT_EQ(player.soap, coins + 700);
    EXPECT_FALSE(spin.open());
    EXPECT_FALSE(Protocal::lotterySpin().busy());
    openWheel();
    // The spin was used and paid without the panel, so the wheel opens with none left and at rest,
    // and does not run for a prize already granted.
    game.run("expect chouJiangPanel/count = 0\nexpect start/done");
    EXPECT_FALSE(wheel().running());
}

TEST_F(LotteryAtHome, APrizeThatNoSlotHoldsStopsTheWheelOnTheFirstAndTheNextSpinGoes) {
    openWheel();
    const std::string sound = Protocal::URL;
    const OddServer unknown(
        [](const std::string&) { return OddServer::ok(R"({"Error": 0, "reward": "", "unused": 1})"); });
    Protocal::URL = unknown.url() + "/";
    game.tap("start/doing");
    // Waits until the spin is over or the wheel has started, either of which means the answer is
    // in. Restoring the address earlier could send the request to the wrong server.
    game.waitUntil([] { return !Protocal::lotterySpin().busy() || LotteryPanel::current()->wheel().running(); },
                   "the spin's answer");
    Protocal::URL = sound;
    game.run("wait 5\nexpect not getProp\nexpect not chouJiangPanel/Pause_UI");
    EXPECT_EQ(wheel().degree, 0);
    EXPECT_FALSE(wheel().running());
    EXPECT_FALSE(Protocal::lotterySpin().busy());
    const int coins = player.soap;
    // The first spin went to the other server, so the fixture's server still has one to give.
    game.run("tap start/doing\nuntil getProp");
    EXPECT_EQ(player.soap, coins + 700);
}

class EmptyPrize : public LotteryAtHome {
protected:
    EmptyPrize() : LotteryAtHome(R"({"lotteryPrizes": {"33": [{"sort": 1, "prop_data": "", "weight": 1}]}})") {}
};

// With no pop-up to take, nothing the player does would end the run, so it must free the spin and
// lift the cover by itself. The last line proves it by closing the panel.
TEST_F(EmptyPrize, ARunWithoutAPrizeEndsWithoutBlockingTheWheel) {
    openWheel();
    game.run("tap start/doing\nwait 5\nexpect not getProp\nexpect not chouJiangPanel/Pause_UI");
    EXPECT_FALSE(Protocal::lotterySpin().busy());
    game.run("tap chouJiangPanel/Close\nwait 1\nexpect not chouJiangPanel");
}

// Draws 30 minutes of unlimited energy from the third slot, a prize that shows in the counters as
// a state and not as a number.
class UnlimitedEnergyPrize : public LotteryAtHome {
protected:
    UnlimitedEnergyPrize()
        : LotteryAtHome(R"({"lotteryPrizes": {"33": [{"sort": 1, "prop_data": "1001_5", "weight": 0},
            {"sort": 2, "prop_data": "1005_2", "weight": 0}, {"sort": 3, "prop_data": "1018_30", "weight": 1}]}})") {}
};

TEST_F(UnlimitedEnergyPrize, TheCountersShowThePrizeOnlyOnceTheWheelStopsOnIt) {
    openWheel();
    // The three fast laps alone last 24 * 0.05 = 1.2 seconds, so at this point the wheel is still
    // turning while the save already has the prize.
    game.run("tap start/doing\nwait 1.2");
    ASSERT_TRUE(wheel().running());
    EXPECT_GT(PlayerUtils::Load().InfiniteHeartTime, wallclock::now()) << "granted and saved at once";
    game.run("expect not title/Energy/Infinite\nexpect title/Energy/Text");
    // The button becomes usable again when the wheel stops, which makes it the sign to wait for.
    game.waitUntil([&] { return wheel().m_button->interactable; }, "the wheel's stop");
    game.run("wait 0.1\nexpect title/Energy/Infinite\nexpect not title/Energy/Text");
}

// Gives all the weight to a ninth prize, one more than the wheel has slots.
class NinePrizes : public LotteryAtHome {
protected:
    NinePrizes()
        : LotteryAtHome(R"({"lotteryPrizes": {"33": [
            {"sort": 1, "prop_data": "1001_1", "weight": 0}, {"sort": 2, "prop_data": "1001_2", "weight": 0},
            {"sort": 3, "prop_data": "1001_3", "weight": 0}, {"sort": 4, "prop_data": "1001_4", "weight": 0},
            {"sort": 5, "prop_data": "1001_5", "weight": 0}, {"sort": 6, "prop_data": "1001_6", "weight": 0},
            {"sort": 7, "prop_data": "1001_7", "weight": 0}, {"sort": 8, "prop_data": "1001_8", "weight": 0},
            {"sort": 9, "prop_data": "1001_900", "weight": 1}]}})") {}
};

TEST_F(NinePrizes, APrizeBeyondTheSlotsIsNotDrawnAndTheWheelStopsOnTheFirst) {
    // Declared before the wheel opens, so that warnings raised while the slots are filled are
    // gathered too.
    const ExpectedErrors expected;
    openWheel();
    const Ref<Object> slots = LotteryPanel::current()->object().at("jiangli");
    ASSERT_EQ(slots->childCount(), 8);
    for (int i = 0; i < slots->childCount(); ++i)
        EXPECT_EQ(slots->child(i)->at<Text>("LotteryPrize(Clone)/Prop/Count")->text, fmt::format("x{}", i + 1));
    const int coins = player.soap;
    game.run("tap start/doing\nuntil getProp\nexpect getProp//Count = 900");
    // No slot holds the ninth prize, so the wheel falls back to slot 0, yet the pop-up and the
    // coins follow the server's answer and not the slot.
    EXPECT_EQ(wheel().degree, 0);
    EXPECT_EQ(player.soap, coins + 900) << "the server's prize is granted all the same";
    EXPECT_FALSE(expected.warnings.empty());
    EXPECT_TRUE(expected.errors.empty());
}

}  // namespace

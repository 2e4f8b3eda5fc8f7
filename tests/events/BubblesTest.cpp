/*
 * Drives the bubble event through its whole round: the count comes from the server, opening a
 * level claims a stage, the answer pays and saves it, and the reward pop-up then shows it without
 * paying again. The tests act through taps and timed waits on `game`, then compare three places
 * that must agree: the player in memory, the player read back with `PlayerUtils::Load()`, and the
 * shared statics in `DataBaseLoad` and `Protocal`. Stages stand at 2, 5 and 10 bubbles, and the
 * first two pay 200 and 300 coins. The last fixture plays a level instead and sets those statics
 * by hand.
 */
#include <gmock/gmock.h>

#include "core/player/PLayerInfo.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "events/LostAnswer.h"
#include "events/bubbles/BubblePanel.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/TabStrip.h"
#include "events/records/ActivityRecords.h"
#include "home/HomeFixture.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Paopao.h"
#include "platform/DataBaseLoad.h"
#include "play/PlayFixture.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"

namespace {

class BubblesAtHome : public HomeFixture {
protected:
    BubblesAtHome() { storePlayerAt(40, 20); }

    /// Comes home with that many bubbles on the server.
    void enterWith(int bubbles) {
        // The order matters: the event must be open and its rewards loaded before a count is
        // uploaded, and the count is then fetched back so that `_Paopaoinfo.Level` holds the
        // server's answer. Tests may dereference `_PaopaoReward` after this.
        enter();
        game.waitUntil([] { return DataBaseLoad::_Paopaoinfo.Open && DataBaseLoad::_PaopaoReward; }, "the bubbles");
        Protocal::UploadActivityPaopao(bubbles);
        game.wait(0.3);
        BubblePopUp::PaoPaoDataGet();
        game.waitUntil([bubbles] { return DataBaseLoad::_Paopaoinfo.Level == bubbles; }, "the count");
    }
    void openLevel() {
        // The red packet may or may not be showing, hence `try`; left open it could cover what is
        // tapped next.
        game.run("try tap HongBao(Clone)/Close/Button\nwait 0.5");
        home().popUp().PopUpShow(DataLoader::MyData[39]);
        game.wait(0.5);
    }
    /// With five bubbles, the level pop-up claims the first stage, which is paid and then lost as far as the save
    /// knows, as after a kill. Gives the coins before.
    int loseFirstStagesAnswer() {
        // Five bubbles reach both the 2 and the 5 stage, but one opening claims just the first, so
        // the coins rise by 200. `forget` then puts the coins back, and the stage counts as open
        // again although the server has paid it.
        enterWith(5);
        const int coins = player.soap;
        stage.send("activitypaopao", [&] {
            openLevel();
            game.wait(1);
        });
        game.wait(1.5);
        EXPECT_EQ(player.soap, coins + 200);
        EXPECT_FALSE(stage.open());
        stage.forget(player.soap, coins);
        return coins;
    }

    LostAnswer stage{"bubble stage 23 1"};
};

}  // namespace

TEST_F(BubblesAtHome, EachOpeningClaimsOneStageWhichIsSavedBeforeItIsShown) {
    // Labels follow unlocked level - bubbles + stage - 1: with level 40 and five bubbles, 40 - 5 +
    // 2 - 1 = 36 and 40 - 5 + 10 - 1 = 44.
    enterWith(5);
    const int coins = player.soap;
    openLevel();
    EXPECT_EQ(game.text("Gift2/level"), "第36关");
    EXPECT_EQ(game.text("Gift10/level"), "第44关");
    EXPECT_TRUE(game.isShown("Bubbles/paopaoMask"));
    // Long enough for the reply, but before the reward pop-up is looked at, so the save read next
    // shows that paying does not wait for the player to take the gift.
    game.wait(1.2);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200) << "paid as the reply came";
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardone, 1);
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardtwo, 0) << "one stage at each opening";
    EXPECT_TRUE(game.isShown("Gift2/old"));
    game.run("wait 1.8\nexpect getProp/Panel/Title/Text = 疯狂泡泡奖励\ntap getProp//Take\nwait 0.5");
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
    EXPECT_TRUE(home().PopUpUIObj->active());
    EXPECT_TRUE(home().Pause_UI->active()) << "the pop-up comes back dimming the home";
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200) << "the pop-up pays nothing more";

    // A second opening is needed for the second stage: 200 + 300 makes 500 over the starting
    // coins, again before anything is taken.
    game.run("tap PopUpUI/Back/Close\nwait 1.5");
    openLevel();
    game.wait(3);
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardtwo, 1);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 500);
}

TEST_F(BubblesAtHome, AStagePastTheMainLinesLastLevelNamesNoLevel) {
    const int last = DataLoader::MyData.size();
    // With no bubbles the stages fall on last - 2 + 2 - 1 = last - 1, which exists, then on last +
    // 2 and last + 7, which lie past the end and leave their labels empty.
    player.Unlocklevel = last - 2;
    enterWith(0);
    openLevel();
    EXPECT_EQ(game.text("Gift2/level"), fmt::format("第{}关", last - 1));
    EXPECT_EQ(game.text("Gift5/level"), "");
    EXPECT_EQ(game.text("Gift10/level"), "");
}

TEST_F(BubblesAtHome, AStageWhoseAnswerWasLostIsPaidOnceByTheNextStateReply) {
    const int coins = loseFirstStagesAnswer();
    // Two state replies in a row: the first settles the open stage and pays 200, and the second
    // must find nothing left to pay.
    for (int reply = 0; reply < 2; ++reply) {
        Protocal::GetActivitypaopao(Protocal::actpaopao);
        game.wait(2);
    }
    EXPECT_EQ(player.soap, coins + 200);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200) << "and saved";
    EXPECT_FALSE(stage.open());
}

TEST_F(BubblesAtHome, AnAnswerThatDoesNotNameTheStagePaysNothingUntilTheStageIsClaimedAgain) {
    const int coins = loseFirstStagesAnswer();
    // The server has paid; its answer comes back with the right status and the wrong fields.
    Protocal::_PaopaoReward = 1;
    // Status 0 alone must not pay. `Reward` is an array here, where a good answer names the stage
    // as a string, so the claim stays open and the state request below settles it.
    Protocal::OnGetActivityPaopaoReward(Json::parse(R"({"Error": 0, "Data": [7, null], "Reward": []})"));
    EXPECT_EQ(player.soap, coins);
    EXPECT_TRUE(stage.open());
    Protocal::GetActivitypaopao(Protocal::actpaopao);
    game.wait(2);
    EXPECT_EQ(player.soap, coins + 200);
    EXPECT_FALSE(stage.open());
}

TEST_F(BubblesAtHome, ARefusedClaimGrantsNothingAndGivesThePopUpBack) {
    enterWith(2);
    const int coins = player.soap;
    // Cut off after `enterWith`, which needs the server, and before the level opens, which sends
    // the claim. Two bubbles are just enough for the first stage, so there is a claim to fail.
    http::setOffline(true);
    openLevel();
    game.wait(1.5);
    http::setOffline(false);
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardone, 0);
    EXPECT_EQ(PlayerUtils::Load().soap, coins);
    EXPECT_TRUE(home().popUp().isPopup);
    game.run("tap PopUpUI/Back/Close\nwait 1.5");
    EXPECT_FALSE(home().popUp().isPopup);
}

TEST_F(BubblesAtHome, AStageRewardClosedAfterTheLevelPopUpLeavesItClosed) {
    enterWith(2);
    openLevel();
    game.run("wait 3\nexpect getProp/Panel/Title/Text = 疯狂泡泡奖励\nback\nwait 1.5");
    // Stops here if the back key left the pop-up open, since the checks after the gift is taken
    // would then prove nothing about it coming back.
    ASSERT_FALSE(home().popUp().isPopup);
    game.run("tap getProp//Take\nwait 0.5");
    EXPECT_FALSE(home().PopUpUIObj->active()) << "no level pop-up without its backdrop and its start";
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
}

TEST_F(BubblesAtHome, APreviewShowsTheStagesGoodsForAMoment) {
    // No stage is reached at zero bubbles, so no claim or reward pop-up gets in the way of the
    // previews.
    enterWith(0);
    openLevel();
    game.run("tap Gift5/new\nwait 0.2");
    const Ref<Object> group = game.find("Preview5/group");
    int shown = 0;
    // Counts active cells rather than children, as the group may hold cells that are switched off.
    for (const Ref<Object>& cell : group->children()) shown += cell->active() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(game.text("Preview5/group/Cell1/num"), "x300");
    game.wait(1.2);
    EXPECT_FALSE(game.isShown("Preview5"));

    // A stage whose reward has not come has nothing to preview.
    DataBaseLoad::_PaopaoReward->Jieduan03 = "";
    game.run("tap PopUpUI/Back/Close\nwait 1.5");
    openLevel();
    game.run("tap Gift10/new\nwait 0.2");
    EXPECT_FALSE(game.isShown("Preview10"));
}

namespace {

class BubblesInPlay : public PlayFixture {};

}  // namespace

TEST_F(BubblesInPlay, AWonLevelAddsABubbleAndTheNextPageClaimsTheStageReachedOnce) {
    enter(twoMoves({{0, 3}}, 3));
    // Four bubbles with the first stage paid: the win makes five, which reaches the second stage
    // and leaves that as the one to claim.
    DataBaseLoad::_Paopaoinfo = {.Level = 4, .Rewardone = 1, .Open = true};
    DataBaseLoad::_PaopaoReward = PaopaoReward{"1001_200", "1001_300,1002_1", "1001_600"};
    PLayerInfo::MapPlayer = DataLoader::MyData[39];
    player.Unlocklevel = 40;
    GameController::is_Paopao = true;
    game.run("swap 0 0 1 0\nuntil Win/Tips\ntry tap getProp//Take\nwait 1\ntap Win//Next\nwait 2\ntry tap Host//Close");
    game.run("until Bubbles//Gift2/level");
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Level, 5);
    // Winning level 40 unlocks 41, so the labels are 41 - 5 + 2 - 1 = 37, then 40 and 45. The bar
    // is filled by bubbles out of ten, 5 / 10 = 0.5.
    EXPECT_EQ(game.text("Bubbles//Gift2/level"), "第37关");
    EXPECT_EQ(game.text("Bubbles//Gift5/level"), "第40关");
    EXPECT_EQ(game.text("Bubbles//Gift10/level"), "第45关");
    EXPECT_FLOAT_EQ(game.find("Bubbles//JinDuTiao/back/fill")->require<Image>()->fillAmount, 0.5f);

    // This level was entered without the server, which refuses the claim; it stays pending for the next answer.
    game.wait(1.5);
    EXPECT_EQ(Protocal::_PaopaoReward, 2);
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
    const int coins = player.soap;
    // The answer is handed in directly. It names stage 2, the one still pending, so it pays the
    // 300 of `1001_300` and saves at once; taking the gift later must leave the coins as they are.
    Protocal::OnGetActivityPaopaoReward(Json::parse(R"({"Error": 0, "Reward": "2"})"));
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 300);
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardtwo, 1);
    game.run("wait 2\nexpect getProp/Panel/Title/Text = 疯狂泡泡奖励\ntap getProp//Take\nwait 0.5");
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 300);
    EXPECT_TRUE(Timer::timer->popUps().PopUpUIObj->activeInTree());
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
}

TEST_F(BubblesAtHome, AStateThatFindsTheBubblesUnseenTodayLightsTheirTab) {
    enterWith(0);
    // The centre is opened first so that its strip has a tab to carry the dot.
    game.run("try tap HongBao(Clone)/Close/Button\nwait 0.5\ntap bottomIcon/Activity\nwait 2");
    const Ref<Object> tab = home().centre().TitleContent->find("2");
    ASSERT_TRUE(tab);
    const Json state = Json::parse(
        R"({"Error": 0, "Data": [{"level": 0, "endtime": "2027-01-10 00:00:00", "starttime": "2027-01-01 00:00:00"}]})");
    for (const bool seenToday : {true, false}) {
        prefs::setString(DataBaseLoad::PAOPAOHONGDIANTIME, seenToday ? wallclock::now().date().toText() : "2018-1-1");
        // Switched off before each reply, so a lit dot can come from that reply alone and not from
        // the round before.
        TabStrip::dot(tab)->setActive(false);
        Protocal::OnActivitypaopao(state);
        EXPECT_EQ(TabStrip::dot(tab)->active(), !seenToday);
    }
}

TEST_F(BubblesAtHome, OnceAllTenBubblesArePaidTheIconStillShowsThePopUpWithItsWayToTheLevels) {
    enterWith(10);
    ActivityPaopaoInfo& bubbles = DataBaseLoad::_Paopaoinfo;
    // Marks all three stages paid in local state, so nothing is left to claim and the icon has
    // only the way to the levels to offer.
    bubbles.Rewardone = bubbles.Rewardtwo = bubbles.Rewardthree = 1;
    game.run("try tap HongBao(Clone)/Close/Button\nwait 0.5");
    // The icon may be folded away; the arrow is tapped just when it is hidden, as a tap on a row
    // already spread could fold it.
    if (!game.isShown("HuoDongIcon/paopao")) game.tap("HuoDongIcon/jiantou");
    game.run("wait 0.5\ntap HuoDongIcon/paopao\nwait 1");
    EXPECT_TRUE(game.isShown("PaoPaoTanChuKuang"));
    EXPECT_TRUE(game.isShown("PaoPaoBtn"));
}

TEST_F(BubblesAtHome, ThePopUpOfARunJustBegunLeadsToTheNextLevel) {
    enterWith(0);
    game.run("try tap HongBao(Clone)/Close/Button\nwait 0.5");
    if (!game.isShown("HuoDongIcon/paopao")) game.tap("HuoDongIcon/jiantou");
    game.run("wait 0.5\ntap HuoDongIcon/paopao\nwait 1\ntap PaoPaoBtn\nuntil PopUpUI//Play/Play");
    EXPECT_FALSE(game.isShown("PaoPaoTanChuKuang"));
    // The button must open the player's next level, not whichever map the pop-up held before.
    EXPECT_EQ(home().popUp().map->Level, player.Unlocklevel);
}

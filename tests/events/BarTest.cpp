/*
 * Plays the bar event at home against the game's server: opening a glass, spending, regaining and
 * buying chances, collecting stage rewards and sharing. A test enters the home, opens the bar once
 * its records have arrived, opens a glass's pop-up and starts a level from there, then compares
 * the screen with the static records in DataBaseLoad. Go-ins are answered later, so their results
 * are read after waitForReplies(). Several tests hold replies back or go offline to fix the order
 * in which taps and answers meet.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/player/PLayerInfo.h"
#include "core/screen/Cover.h"
#include "core/tables/GameTables.h"
#include "drive/Targets.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/scene/Scenes.h"
#include "events/bar/BarChances.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bar/JiubaMapObj.h"
#include "events/records/ActivityRecords.h"
#include "home/HomeFixture.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"

namespace {

class BarAtHome : public HomeFixture {
protected:
    // The player is stored here, before a test calls enter(), so a test can still change the coins
    // or the records in between.
    BarAtHome() { storePlayerAt(21, 7); }

    // Both records are awaited first, because the tests read them and the panel shows them. The
    // icon may be folded away behind the arrow, which is tapped only when the icon is not already
    // shown.
    void openBar() {
        game.waitUntil([] { return DataBaseLoad::_barinfo.Open && DataBaseLoad::_Jiubareward; }, "the bar's records");
        if (!game.isShown("HuoDongIcon/jiuba")) game.tap("HuoDongIcon/jiantou");
        game.run("tap HuoDongIcon/jiuba\nwait 1");
    }
    // Glasses count from 1. The bar must be open, and the wait covers both the server's answer
    // about chances and the change from bar to pop-up.
    void openGlass(int n) { game.run("tap Jiu" + std::to_string(n) + "/Empty\nwait 1.2"); }
    // Returns once no go-in is pending, whether it succeeded or failed, so callers still have to
    // check the outcome.
    void waitForReplies() {
        game.waitUntil([] { return !Protocal::isGoingIn(); }, "the go-in's answer");
    }
    /// The glasses cleared, on the server.
    void clearGlasses(int level) {
        Protocal::UploadActivityBar(level);
        game.wait(0.5);
    }
    /// Spends chances on the server as a replay would, so that no level starts.
    void spendChances(int count) {
        // A copy of the table's row, so that setting its Level leaves the shared table as it was.
        auto glass = std::make_shared<Plat>(*GameTables::MyJiubaMap[0]);
        glass->Level = 1;
        MapInfo replay;
        replay.is_Bar = replay.Is_restart = true;
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Protocal::GoinActivityBar(glass, replay));
            // A go-in is refused while another is pending, so each must be answered before the
            // next is sent.
            waitForReplies();
        }
    }
};

}  // namespace

TEST_F(BarAtHome, AGlassOpensOneOfItsThreeLevelsForAChanceAndNoEnergy) {
    enter();
    openBar();
    EXPECT_TRUE(game.isShown("Jiu1/Count/D"));
    EXPECT_TRUE(game.isShown("Jiu2/Count/L"));
    EXPECT_TRUE(game.isShown("Prop"));  // The first glass's reward shows as the panel opens.
    openGlass(1);
    EXPECT_FALSE(JiubaCtrl::_jiuba->isOpen());
    EXPECT_EQ(game.text("type03/top/Text"), "第 1 杯");
    // The player starts with 2 chances; the go-in below leaves 1.
    EXPECT_EQ(game.text("JiubaHD/Chances/chance"), "2");
    EXPECT_FALSE(game.isShown("Milestones//LiChengBei"));
    const int energy = player.energy;
    game.run("tap Play/Play");
    waitForReplies();
    // The first glass covers levels 1 to 3, so any of them may be drawn. IntoLevel holds the
    // number of the glass, not of the level.
    EXPECT_THAT(PLayerInfo::MapPlayer->Level, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(DataBaseLoad::IntoLevel, 1);
    EXPECT_EQ(DataBaseLoad::_barinfo.Chance, 1);
    game.run("until scene PlayScene");
    // Compared only once the level's scene has begun, so that a cost taken on the way in would
    // show.
    EXPECT_EQ(player.energy, energy);
}

TEST_F(BarAtHome, AGlassPopUpShowsTheGoalsOfTheLevelThatItStarts) {
    enter();
    openBar();
    std::set<std::string> drawn;
    for (int opening = 0; opening < 6; ++opening) {
        // From the second round on, the pop-up of the round before is closed first, which brings
        // back the bar with its glasses.
        if (opening > 0) game.run("tap Back/Close\nwait 1.5");
        openGlass(1);
        const std::string shown = home().popUp().map->Name;
        drawn.insert(shown);
        // The goals are read from the level's own file and set against the pop-up. If the pop-up
        // drew one level and described another, the counts would differ.
        const List<Goal> goals = LevelFile::read(LevelSource::bundleOf(Plat::barSet), shown).first().info;
        for (int i = 0; i < goals.size(); ++i)
            EXPECT_EQ(game.text("Goals/Goal" + std::to_string(i + 1) + "/Text"), std::to_string(goals[i].count));
        // A level with fewer goals must not keep a goal left from the opening before.
        EXPECT_FALSE(game.isShown("Goals/Goal" + std::to_string(goals.size() + 1)));
        // Level names count from 1 and the table's rows from 0: level "3" is row 2.
        EXPECT_EQ(game.text("TargetInfo"), GameTables::MyJiubaMap[std::stoi(shown) - 1]->TargetInfo);
    }
    EXPECT_GT(drawn.size(), 1u) << "each opening draws one of the glass's three levels";
    EXPECT_THAT(drawn, testing::IsSubsetOf({"1", "2", "3"}));
    const std::string shown = home().popUp().map->Name;
    game.run("tap Play/Play");
    waitForReplies();
    // Play must start the level that was shown and not draw again.
    EXPECT_EQ(PLayerInfo::MapPlayer->Name, shown);
}

TEST_F(BarAtHome, BelowTwoChancesThePopUpCountsDownToTheNextAndShowsItComeBack) {
    enter();
    spendChances(2);
    openBar();
    openGlass(1);
    // An empty countdown means that the time must be hidden; its text is then not read.
    const auto shows = [&](const char* chances, const char* countdown) {
        EXPECT_EQ(game.text("JiubaHD/Chances/chance"), chances);
        if (*countdown) {
            EXPECT_EQ(game.text("JiubaHD/time"), countdown);
        }
        EXPECT_EQ(game.isShown("JiubaHD/time"), *countdown != 0);
    };
    // A chance comes back every three hours, and the minutes are rounded down, so a moment after
    // the start reads 02:59. After 3600 seconds it is 01:59; 7200 more complete the three hours,
    // give one chance and start the count anew; 10800 more give the second, and with both back the
    // countdown goes.
    shows("0", "恢复时间   02小时59分钟后");
    game.run("clock +3600\nwait 0.1");
    shows("0", "恢复时间   01小时59分钟后");
    game.run("clock +7200\nwait 0.1");
    shows("1", "恢复时间   02小时59分钟后");
    game.run("clock +10800\nwait 0.1");
    shows("2", "");
}

TEST_F(BarAtHome, AChanceBoughtAfterARefusedStartPlaysAtOnce) {
    // Enough for one chance, which costs 500 coins.
    player.soap = 700;
    enter();
    spendChances(2);
    openBar();
    openGlass(1);
    // With no chance left, Play leads to the offers and not to a level.
    game.run("tap Play/Play\nuntil incchance/group/SoapBuy/button\nwait 0.5\ntap SoapBuy/button");
    game.run("until ConfirmChangeUI/Image\nwait 0.5\ntap ConfirmChangeUI/Image\nwait 1");
    // The confirmation has led back to the bar. The glass is opened afresh and must show the
    // bought chance, and the refused start must not leave a pending go-in that would block this
    // one.
    game.run("tap Jiu1/Empty\nuntil PopUpUI//Play/Play\nwait 0.3\nexpect JiubaHD/Chances/chance = 1\ntap Play/Play");
    waitForReplies();
    game.run("until scene PlayScene");
    EXPECT_EQ(DataBaseLoad::_barinfo.Chance, 0);
}

TEST_F(BarAtHome, TheBackKeyClosesTheOutOfChancesPanelAndTheConfirmationButLeavesTheBarToItsClose) {
    player.soap = 700;
    enter();
    spendChances(2);
    openBar();
    openGlass(1);
    // The second of waiting lets the panel finish opening before the key is pressed.
    game.run("tap Play/Play\nuntil incchance/group/SoapBuy/button\nwait 1");
    // The panel goes with its dimmer, and the bar stays closed.
    game.run("back\nwait 1\nexpect not Host\nexpect not incchance\nexpect not Canvas_UI/Pause_UI");
    EXPECT_FALSE(JiubaCtrl::_jiuba->isOpen());

    openBar();
    openGlass(1);
    game.run("tap Play/Play\nuntil incchance/group/SoapBuy/button\nwait 0.5\ntap SoapBuy/button");
    game.run("until ConfirmChangeUI/Image\nwait 1");
    // The confirmation gives the bar back, and the same key does not close that at once.
    game.run("back\nwait 1.5\nexpect not Host\nexpect not ConfirmChangeUI\nexpect Jiuba(Clone)/Jiu1/Empty");
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen());
    // The bar itself is no step of the key's, nor is a tap on the dimmer around it: only its Close takes it down.
    game.run("back\nwait 1.5\nexpect not Host\nexpect Jiuba(Clone)/Jiu1/Empty\ntap 540 60\nwait 1.5");
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen());
    game.run("tap Jiuba(Clone)/Button/Close\nwait 1.5\nexpect not Canvas_UI/Pause_UI");
}

TEST_F(BarAtHome, AGoInWaitsAloneAndEveryOutcomeFreesIt) {
    enter();
    // Row 6 is level 7, the first of the third glass, whose levels are 7 to 9.
    auto glass = std::make_shared<Plat>(*GameTables::MyJiubaMap[6]);
    glass->Level = 3;
    MapInfo info;
    info.is_Bar = true;
    {
        // While the answer is held the first go-in stays pending, so the second call must return
        // false and send nothing.
        const http::HeldReplies held("activitybar");
        EXPECT_TRUE(Protocal::GoinActivityBar(glass, info));
        EXPECT_FALSE(Protocal::GoinActivityBar(glass, info));
        game.wait(0.5);
    }
    waitForReplies();
    EXPECT_EQ(DataBaseLoad::_barinfo.Chance, 1) << "a second start while one waits spends no second chance";
    EXPECT_THAT(PLayerInfo::MapPlayer->Level, testing::AllOf(testing::Ge(7), testing::Le(9)));
    EXPECT_EQ(DataBaseLoad::IntoLevel, 3);

    http::setOffline(true);
    EXPECT_TRUE(Protocal::GoinActivityBar(glass, info));
    waitForReplies();
    // That this call is accepted shows that the failed one before it no longer counts as pending.
    EXPECT_TRUE(Protocal::GoinActivityBar(glass, info));
    http::setOffline(false);
}

TEST_F(BarAtHome, AGoInAnsweredAfterTheHomeHasGoneStartsNothing) {
    enter();
    auto glass = std::make_shared<Plat>(*GameTables::MyJiubaMap[0]);
    glass->Level = 1;
    MapInfo info;
    info.is_Bar = true;
    {
        const http::HeldReplies held("activitybar");
        Protocal::GoinActivityBar(glass, info);
        game.wait(0.2);
        // The home is replaced while the answer is still held; the answer is let through only at
        // the closing brace.
        scenes::load("Load");
        game.wait(0.2);
    }
    waitForReplies();
    // The server has spent the chance and the record follows it, 2 becoming 1. IntoLevel stays at
    // -1, which means that no glass was entered.
    EXPECT_EQ(DataBaseLoad::_barinfo.Chance, 1);
    EXPECT_EQ(DataBaseLoad::IntoLevel, -1);
}

TEST_F(BarAtHome, AWonGlassPaysItsStageOnceAndTheBarShowsTheNextGlass) {
    enter();
    openBar();
    clearGlasses(1);
    const int coins = player.soap;
    const std::string stage = DataBaseLoad::_Jiubareward->Jieduan01;
    // The sums below count on 200 coins from this stage, so a different reward stops the test
    // here.
    ASSERT_THAT(stage, testing::StartsWith("1001_200"));

    // Set before enter(), these two make the home start as it does after a return from a level of
    // glass 1.
    CameraMovement::Is_bar = true;
    DataBaseLoad::IntoLevel = 1;
    enter();
    game.run("until getProp\nexpect getProp/Panel/Title/Text = 酒吧活动奖励");
    // The coins are read from the stored player, so the reward must have been saved and not only
    // shown.
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200);
    EXPECT_EQ(DataBaseLoad::_barinfo.Rewardone, 1);
    // Taking the reward opens the bar by itself; the test never taps its icon.
    game.run("tap getProp//Take\nwait 2");
    ASSERT_TRUE(JiubaCtrl::_jiuba->isOpen());
    EXPECT_TRUE(game.isShown("Jiu2/Count/D"));
    EXPECT_FALSE(game.isShown("Jiu1")) << "drunk by the bartender";
    game.wait(4);
    EXPECT_EQ(DataBaseLoad::IntoLevel, -1) << "the celebration has played";
    EXPECT_TRUE(game.isShown("Jiu1/Count/F"));

    // Entering once more without coming from the bar must not pay the same stage again, so the
    // total stays at 200 above the start.
    CameraMovement::Is_bar = false;
    enter();
    game.wait(3);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200);
}

TEST_F(BarAtHome, TwoTapsOnTheCoinsBuyOneChanceAndTooFewCoinsOpenTheStore) {
    player.soap = 700;
    enter();
    // Gives the progress of the comeback's task of type 4, or -1 if there is none. value() throws
    // when the record is empty, so the wait below has to come before the first call.
    const auto coinsTask = [] {
        for (const HuiGuiMission& task : ActivityStatics::_huiGuiActivity.value().returnMissionsList)
            if (task.type == 4) return task.jindu;
        return -1;
    };
    game.waitUntil([] { return ActivityStatics::_huiGuiActivity.has_value(); }, "the comeback's record");
    const int spent = coinsTask();
    // Opens the offers directly. No chance has been spent, so the purchase takes the player from 2
    // to 3.
    home().barChances().JiubaNoChance();
    game.wait(1);
    {
        const http::HeldReplies held("activitybar");
        // The second tap falls while the first purchase is still unanswered. Only one may count:
        // 700 less 500 leaves 200, which could not pay for another.
        game.run("tap SoapBuy/button\nwait 0.1\ntap SoapBuy/button");
        game.wait(0.5);
    }
    game.wait(1);
    EXPECT_EQ(player.soap, 200);
    EXPECT_EQ(coinsTask(), spent + 500) << "the comeback's coins task counts the chance";
    EXPECT_EQ(DataBaseLoad::_barinfo.Chance, 3);
    EXPECT_TRUE(game.isShown("ConfirmChangeUI"));
    game.run("tap ConfirmChangeUI/Image\nwait 1");
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen());

    home().barChances().JiubaNoChance();
    // With 200 coins left the same button leads to the store and takes nothing.
    game.run("wait 1\ntap SoapBuy/button\nwait 1\nexpect Shop");
    EXPECT_EQ(player.soap, 200);
}

TEST_F(BarAtHome, AChanceAnswerForAClosedPanelOpensNothing) {
    enter();
    openBar();
    {
        const http::HeldReplies held("activitybar");
        // The glass asks the server for the chances and the bar is closed before the answer comes.
        // The answer must then not open a pop-up over the home.
        game.run("tap Jiu1/Empty\nwait 0.3\ntap Jiuba(Clone)/Button/Close\nwait 1.2");
    }
    game.wait(1.5);
    EXPECT_FALSE(home().popUp().isPopup);
    EXPECT_FALSE(JiubaCtrl::_jiuba->isOpen());
}

TEST_F(BarAtHome, AGlassPopUpLeadsBackToTheBarWhenItClosesWhateverTheBarsLastCloseWas) {
    DataBaseLoad::IntoLevel = 1;  // Glass 1 was played and lost.
    enter();
    openBar();
    // The bar is first closed by its own button, which leads nowhere. That must not be remembered
    // when it later closes to make way for the pop-up.
    game.run("tap Jiuba(Clone)/Button/Close\nwait 1.5");
    openBar();
    openGlass(1);
    ASSERT_TRUE(home().popUp().isPopup);
    // The dimmer must be up already 0.45 seconds after the close.
    game.run("tap PopUpUI/Back/Close\nwait 0.45\nexpect Canvas_UI/Pause_UI\nwait 1");
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen());
    // The dimmer must belong to the bar and no longer to the pop-up, or closing the bar would
    // leave it behind.
    EXPECT_TRUE(Cover::of(home().Pause_UI).heldBy(JiubaCtrl::_jiuba->Jiuba));
    game.run("tap Jiuba(Clone)/Button/Close\nwait 1.5\nexpect not Canvas_UI/Pause_UI");
}

// Each case starts from 2 shares and no chances. A reply with a time and no error makes the shares
// 3, and the flag for today is raised only if that time falls on the current day. Without "Data"
// the chances are 0; with an error, or without a time, nothing changes.
TEST(BarReplies, AShareCountsOnlyWithItsTimeAndTakesTheServersChances) {
    struct Case {
        const char* reply;
        int shares, chances;
        bool sharedToday;
    };
    Protocal::dt = DateTime(2027, 1, 4, 9, 0, 0);
    for (const Case each : {Case{R"({"Error": 0, "Time": "2027-01-04 08:00:00", "Data": "3"})", 3, 3, true},
                            Case{R"({"Error": 0, "Time": "2027-01-03 23:00:00", "Data": "1"})", 3, 1, false},
                            Case{R"({"Error": 0, "Time": "2027-01-04 08:00:00"})", 3, 0, true},
                            Case{R"({"Error": 0, "Data": "2"})", 2, 0, false},
                            Case{R"({"Error": 5, "Time": "2027-01-04 08:00:00", "Data": "2"})", 2, 0, false}}) {
        // The records are static, so each case sets them back before its reply is read.
        DataBaseLoad::_barinfo = {.Chance = 0, .is_weixin = 2};
        Protocal::Isweixinfenxiangjiuba = false;
        Protocal::OnWeiXinActivityBar(Json::parse(each.reply));
        EXPECT_EQ(DataBaseLoad::_barinfo.is_weixin, each.shares) << each.reply;
        EXPECT_EQ(DataBaseLoad::_barinfo.Chance, each.chances) << each.reply;
        EXPECT_EQ(Protocal::Isweixinfenxiangjiuba, each.sharedToday) << each.reply;
    }
}

TEST_F(BarAtHome, WithoutTheServerAGlassOpensNothingAndThePanelStillCloses) {
    enter();
    openBar();
    http::setOffline(true);
    openGlass(1);
    EXPECT_FALSE(home().popUp().isPopup);
    // The bar gives way only once the answer is there, so a failed request leaves it open and
    // still able to close.
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen());
    game.run("tap Jiuba(Clone)/Button/Close\nwait 1.5");
    EXPECT_FALSE(JiubaCtrl::_jiuba->isOpen());
    game.run("tap HuoDongIcon/jiuba\nwait 1");
    EXPECT_TRUE(JiubaCtrl::_jiuba->isOpen()) << "and opens again";
    http::setOffline(false);
}

TEST_F(BarAtHome, AStageOfSixItemsOneBrokenFillsTheFourSlotsAndAShareTextEndingInALineFeedShares) {
    // The host is told beforehand to answer the share with OK, since the reward depends on that
    // answer.
    game.run("host start\nhost choose shareWebPage OK");
    enter();
    game.waitUntil([] { return DataBaseLoad::_barinfo.Open && DataBaseLoad::_Jiubareward; }, "the bar's records");
    // The third item has no count. Unlike a day reward, which one broken item spoils altogether,
    // the stage drops just that item: the slots show 1001, 1002, 1004 and 1005, so the third shows
    // 2.
    DataBaseLoad::_Jiubareward->Jieduan01 = "1001_200,1002_1,1003,1004_2,1005_1,1006_1";
    // The tables are static, so they are kept here and put back at the end for the tests that
    // follow.
    const Bundle tables = GameTables::configurationAB;
    GameTables::configurationAB = Bundle(Bundle::Texts{{"JiubaShare", "一起来喝一杯\t果汁吧开张啦\n"}});
    openBar();
    const Ref<Object> slots = game.find("Jiuba(Clone)//Prop/group");
    ASSERT_EQ(slots->childCount(), 4);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(slots->child(slot)->active()) << slot;
    EXPECT_EQ(game.text("Prop/group/Slot3/num"), "2") << "the broken item is left out";

    DataBaseLoad::_baninfo.is_weixin = 1;  // the channel's WeChat switch
    home().barChances().JiubaNoChance();
    game.run("wait 1\ntap incchance/group/FirendShare\nwait 1.5");
    // The recorded call must hold the text without trouble from the line feed at its end.
    EXPECT_THAT(game.run("host calls shareWebPage"), testing::HasSubstr("果汁吧开张啦"));
    EXPECT_TRUE(game.isShown("ConfirmChangeUI"));
    GameTables::configurationAB = tables;
}

TEST_F(BarAtHome, TheOutOfChancesPanelClosesUpOverOffersThatItHides) {
    enter();
    game.waitUntil([] { return DataBaseLoad::_barinfo.Open; }, "the bar's record");
    struct Gaps {
        float underHint, underOffers;
        int offers;
    };
    // Opens the panel with the WeChat switch on or off, measures it and closes it again. Positions
    // are centres with y growing upwards, so the bottom edge is the centre less half the height.
    // At least one offer must be active, as the first and last are read without a check.
    const auto gaps = [&](int weixin) {
        DataBaseLoad::_baninfo.is_weixin = weixin;
        home().barChances().JiubaNoChance();
        game.run("wait 1.5");
        const Ref<Object> panel = game.find("incchance");
        List<float> offers;
        for (const Ref<Object>& offer : panel->at("group")->children())
            if (offer->active()) offers.add(targets::screenPosition(*offer).y);
        const float bottom = targets::screenPosition(*panel).y - panel->size().y / 2;
        const Gaps result{targets::screenPosition(*panel->at("Hint")).y - offers[0], offers.last() - bottom,
                          offers.size()};
        game.run("tap incchance/Close\nwait 1.5");
        return result;
    };
    const Gaps shares = gaps(1), none = gaps(0);
    // Two offers fewer, yet the same space under the hint and under the last offer to within one
    // unit: the panel has to shrink and not leave a hole.
    EXPECT_EQ(shares.offers - none.offers, 2) << "the two share entries";
    EXPECT_NEAR(none.underHint, shares.underHint, 1);
    EXPECT_NEAR(none.underOffers, shares.underOffers, 1);
}

#include <gmock/gmock.h>

#include "engine/http/Http.h"
#include "events/bubbles/BubblePanel.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/records/ActivityRecords.h"
#include "home/HomeFixture.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Paopao.h"
#include "platform/DataBaseLoad.h"

namespace {

class BubblesAtHome : public HomeFixture {
protected:
    BubblesAtHome() { storePlayerAt(40, 20); }

    /// Comes home with that many bubbles on the server.
    void enterWith(int bubbles) {
        enter();
        game.waitUntil([] { return DataBaseLoad::_Paopaoinfo.Open && DataBaseLoad::_PaopaoReward; }, "the bubbles");
        Protocal::UploadActivityPaopao(bubbles);
        game.wait(0.3);
        BubblePopUp::PaoPaoDataGet();
        game.waitUntil([bubbles] { return DataBaseLoad::_Paopaoinfo.Level == bubbles; }, "the count");
    }
    void openLevel() {
        game.run("try tap HongBao(Clone)/Close/Button\nwait 0.5");
        home().popUp().PopUpShow(DataLoader::MyData[39]);
        game.wait(0.5);
    }
};

}  // namespace

TEST_F(BubblesAtHome, EachOpeningClaimsOneStageWhichIsSavedBeforeItIsShown) {
    enterWith(5);
    const int coins = player.soap;
    openLevel();
    EXPECT_EQ(game.text("Gift2/level"), "第36关");
    EXPECT_EQ(game.text("Gift10/level"), "第44关");
    EXPECT_TRUE(game.isShown("Bubbles/paopaoMask"));
    game.wait(1.2);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200) << "paid as the reply came";
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardone, 1);
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardtwo, 0) << "one stage at each opening";
    EXPECT_TRUE(game.isShown("Gift2/old"));
    game.run("wait 1.8\nexpect getProp/Panel/Title/Text = 疯狂泡泡奖励\ntap getProp//Take\nwait 0.5");
    EXPECT_FALSE(game.isShown("Bubbles/paopaoMask"));
    EXPECT_TRUE(home().PopUpUIObj->active());
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200) << "the pop-up pays nothing more";

    game.run("tap PopUpUI/Back/Close\nwait 1.5");
    openLevel();
    game.wait(3);
    EXPECT_EQ(DataBaseLoad::_Paopaoinfo.Rewardtwo, 1);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 500);
}

TEST_F(BubblesAtHome, ARefusedClaimGrantsNothingAndGivesThePopUpBack) {
    enterWith(2);
    const int coins = player.soap;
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

TEST_F(BubblesAtHome, APreviewShowsTheStagesGoodsForAMoment) {
    enterWith(0);
    openLevel();
    game.run("tap Gift5/new\nwait 0.2");
    const Ref<Object> group = game.find("Preview5/group");
    int shown = 0;
    for (const Ref<Object>& cell : group->children()) shown += cell->active() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(game.text("Preview5/group/Cell1/num"), "x300");
    game.wait(1.2);
    EXPECT_FALSE(game.isShown("Preview5"));
}

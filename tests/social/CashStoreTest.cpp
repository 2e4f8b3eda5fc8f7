/*
 * Plays the cash store through scripted taps in a running game and checks the balance in the
 * shared activity record against what the panels show. Each test enters the home and then waits
 * for the activity's state before it touches the store or the record. A sign-in or mission reward
 * is paid once, and its double button then pays the same amount a second time.
 */
#include <gmock/gmock.h>

#include "engine/http/Http.h"
#include "home/HomeFixture.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/CashRecords.h"
#include "social/cash/CashStore.h"
#include "support/StandIn.h"

namespace {

// The private base stands first in the list so that it is constructed before HomeFixture.
class CashStoreTest : private CashActivityListed, public HomeFixture {
protected:
    /// The activity list names the activity, whose amounts and state follow.
    void listActivity() {
        game.waitUntil([] { return Protocal::Is_jifen; }, "the points activity's state");
        game.wait(0.5f);
    }
    XianJinaActivity& record() { return *DataBaseLoad::_xianJinaActivity; }
};

TEST_F(CashStoreTest, TheFirstDaySignsInAndDoublesOnce) {
    enter();
    listActivity();
    game.run("tap Close/Button\nwait 0.5");
    EXPECT_EQ(game.text("Open/Yuan"), "0.89");
    game.run("tap Open/Button\nwait 1\nhost choose showVideoAd Finish\ntap jifen\nwait 1.5");
    EXPECT_EQ(record().allZuanNum, 8888 + 300);
    // 9188 reads as 0.92, as 8888 reads as 0.89 above: ten-thousandths, rounded to two decimals.
    EXPECT_EQ(game.text("TiXian/Yuan/num"), "0.92元");
    game.run("tap Finish/Button/Doubble\nwait 4");
    EXPECT_EQ(record().allZuanNum, 8888 + 600);
    game.run("tap Finish/Button/OK\nwait 0.5");
}

TEST_F(CashStoreTest, AMissionDoneTopsTheListPaysOnceAndItsDoubleSinksIt) {
    enter();
    listActivity();
    game.run("tap HongBao(Clone)/Close/Button\ntap HongBao(Clone)/Open/Button\nwait 1");
    Protocal::reportJifenMission(4);  // as a booster used in a level reports it
    game.run("host choose showVideoAd Finish\ntap jifen\nwait 1.5\ntap Finish/Close\nwait 0.5");
    const Ref<Object> row = game.find("RenWu/Mask/content/4");
    EXPECT_EQ(row->siblingIndex(), 0);
    // Read after the sign-in reward, so that only the mission's 400 and its double count below.
    const int before = record().allZuanNum;
    // Two taps in a row, of which only one may pay.
    game.run("tap content/4/Button/Single\ntap content/4/Button/Single\nwait 1.5");
    EXPECT_EQ(record().allZuanNum, before + 400);
    EXPECT_EQ(game.text("Finish/Zuan/Text"), "400");
    game.run("tap Finish/Close\nwait 0.5\nexpect content/4/Button/SingleFinish\ntap content/4/Button/Doubble\nwait 4");
    EXPECT_EQ(record().allZuanNum, before + 800);
    EXPECT_TRUE(record().mission(4).isGGGet);
    game.run("tap Finish/Close\nwait 0.5\nexpect content/4/Button/DoubbleFinish");
    EXPECT_EQ(row->siblingIndex(), 4);
    EXPECT_EQ(CashStore::xianJinGuangGaoIndex, CashStore::rememberNothing);
}

TEST_F(CashStoreTest, WithoutItsServerThePointsIconOpensNothingAndNothingFails) {
    enter();
    listActivity();
    game.run("tap HongBao(Clone)/Close/Button\ntap HongBao(Clone)/Open/Button\nwait 1");
    // Cut off only now, when the activity is already listed, so that it is the tap on the icon
    // that meets the missing server.
    http::setOffline(true);
    game.run("tap jifen\nwait 2\nexpect not xianJinStore");
}

}  // namespace

#include <gmock/gmock.h>

#include "home/HomeFixture.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/CashRecords.h"
#include "social/cash/CashStore.h"
#include "support/StandIn.h"

namespace {

constexpr int activityId = 901;  // The points activity of the data file.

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
    game.shot("/tmp/cash/packet.png");
    game.run("tap Close/Button\nwait 0.5");
    game.shot("/tmp/cash/packetOpen.png");
    EXPECT_EQ(game.text("Open/Yuan"), "0.89");
    game.run("tap Open/Button\nwait 1\nhost choose showVideoAd Finish\ntap jifen\nwait 1.5");
    game.shot("/tmp/cash/store.png");
    EXPECT_EQ(record().allZuanNum, 8888 + 300);
    EXPECT_EQ(game.text("TiXian/Yuan/num"), "0.92元");
    game.run("tap Finish/Button/Doubble\nwait 4");
    game.shot("/tmp/cash/doubled.png");
    EXPECT_EQ(record().allZuanNum, 8888 + 600);
    game.run("tap Finish/Button/OK\nwait 0.5");
    game.shot("/tmp/cash/storeClosed.png");
}

}  // namespace

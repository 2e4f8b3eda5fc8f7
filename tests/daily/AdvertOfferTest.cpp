#include "engine/storage/Prefs.h"
#include "home/HomeFixture.h"
#include "platform/DataBaseLoad.h"

namespace {

using AdvertOfferTest = HomeFixture;

TEST_F(AdvertOfferTest, TheLaunchsOfferAndTheOneAfterALevelEachComeOnceADay) {
    prefs::setInt(SaveKeys::DENGLU_COUNT, 4);
    DataBaseLoad::IsGuanggaoA = true;
    // Back from a level on the fourth launch: the launch's offer first, then the level's.
    CameraMovement::is_playtomapGG = true;
    enter();
    game.run("until TanChuangADS\nwait 1");
    EXPECT_EQ(prefs::getInt(SaveKeys::GUANGGAOTANCHU), 2);
    EXPECT_EQ(prefs::getInt(SaveKeys::GUANGGAOTANCHU2, 1), 1) << "the launch's offer keeps to its own key";
    // The back key closes it, which lets the second come.
    game.run("back\nuntil pref guanggaotanchu2 = 2\nwait 1\nexpect TanChuangADS");
    game.run("tap TanChuangADS/Close\nwait 1.5\nexpect not TanChuangADS");

    enter();
    game.run("wait 3\nexpect not TanChuangADS");
}

}  // namespace

#include <gtest/gtest.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/storage/Prefs.h"
#include "net/ClientFixture.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/GiftCodes.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"

namespace {

class GiftCodes : public ClientFixture {
protected:
    GiftCodes() {
        scenes::load("MapScene");
        Protocal::connect();
        run();
    }

    int redeemed() { return static_cast<int>(rows("SELECT code FROM redeemed_codes").size()); }
};

// A save of an earlier version listed its awaited codes apart from their claims, and some had none: each is asked for
// once more, under a claim of its own, and granted once; the list is then gone.
TEST_F(GiftCodes, AnEarlierSavesAwaitedCodesAreAskedForOnceAndGrantedOnce) {
    const Player before = DataLoader::player;
    prefs::setString("OpenClaim.gift code XIAOYUAN", "named-before");
    prefs::setString("REDEEMCODE", "GUOXIANG\nXIAOYUAN\n");
    for (int launch = 0; launch < 2; ++launch) {
        Protocal::RedeemAwaitedCode();
        run();
    }
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.soap, before.soap + 500);
    EXPECT_EQ(saved.Magic, before.Magic + 1);
    EXPECT_EQ(redeemed(), 2);
    EXPECT_FALSE(prefs::has("REDEEMCODE"));
    EXPECT_TRUE(Protocal::openClaimsStartingWith("gift code ").empty());
}

}  // namespace

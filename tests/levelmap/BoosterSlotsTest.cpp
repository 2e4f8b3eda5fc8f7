/*
 * Drives the booster slots of the level window through a running game: choosing, buying, timed
 * boosters, adverts and the pointing finger. Each test comes home through enterAt with a prepared
 * player, opens the window with the play button and works it by tapped paths. Results are read
 * from three places: the shown text, the choice held by the slots, and the player, either in
 * memory or loaded afresh from the save. Purchases are checked on the loaded copy, so a change
 * that never reached the save would fail.
 */
#include "LevelMapFixture.h"
#include "boosters/shared/BoosterShop.h"
#include "drive/Levels.h"
#include "engine/storage/Prefs.h"
#include "pieces/JewelObj.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/AdvertRewards.h"
#include "play/GameController.h"

using BoosterSlotsTest = LevelMapFixture;

TEST_F(BoosterSlotsTest, AChosenBoosterReachesTheBoardAndALockedSlotDoesNothing) {
    enterAt(23, [this] { player.Magic = 2, player.Six = 1; });
    tapPlayButton();
    // Six is owned but still locked at level 23, so the tap neither chooses it nor opens a shop
    // over the window. Its count is still 1 at the end.
    tap("Pop/Six");
    EXPECT_FALSE(choice().Is_PopSix);
    EXPECT_TRUE(popUpIsOpen());

    tap("Pop/Magic");
    tap("Play/Play");
    waitForLevel();
    // The booster may arrive after the scene does, so the board is read only after a long wait.
    // One Magic of two is spent.
    game.wait(10);
    EXPECT_NE(levels::picture().find('M'), std::string::npos);
    EXPECT_EQ(player.Magic, 1);
    EXPECT_EQ(player.Six, 1);
}

TEST_F(BoosterSlotsTest, AnEmptySlotSellsBundlesAndSendsThePoorToTheStore) {
    enterAt(13, [this] { player.soap = 1587; });
    tapPlayButton();
    tap("Pop/Boom&HV");
    EXPECT_FALSE(popUpIsOpen());
    // The bundle costs all 1587 soap and brings three boosters. The window returns with the new
    // count, but buying does not choose the booster.
    tap("Bundle(Clone)/Buy#2");
    EXPECT_EQ(game.text("Boom&HV/Btn/Text"), "3");
    EXPECT_FALSE(choice().Is_PopBoomAndHV);
    EXPECT_EQ(PlayerUtils::Load().LihgtBoom, 3);
    EXPECT_EQ(PlayerUtils::Load().soap, 0);

    // Entering again replaces the player of the first half, so no booster is left and 287 soap is
    // too little for the bundle. The shop then leads to the store and takes nothing.
    enterAt(23, [this] { player.soap = 287; });
    tapPlayButton();
    tap("Pop/Magic");
    tap("Bundle(Clone)/Buy#1");
    game.waitUntil([] { return home().store_plane->active(); }, "the store");
    EXPECT_EQ(player.soap, 287);
    EXPECT_EQ(player.Magic, 0);

    // Three presses of back, a second apart, must clear all that stands over the home. If one
    // layer stayed, the home would not be enabled again.
    for (int panel = 0; panel < 3; ++panel) game.run("wait 1\n back");
    game.wait(1);
    EXPECT_TRUE(home().enabled());
    tapPlayButton();
    EXPECT_TRUE(popUpIsOpen());
}

TEST_F(BoosterSlotsTest, TheSinglePageSellsThreeAtTheirOwnPrice) {
    enterAt(13, [this] {
        player.soap = 1600;
        player.LihgtBoom = 0;
    });
    tapPlayButton();
    // It opens over the shop of an empty slot, to which its cancel goes back.
    tap("Pop/Boom&HV");
    tap("DaoJuBuyPanel/Single");
    tap("BuyHeart/Panel/Close");
    EXPECT_TRUE(game.isShown("DaoJuBuyPanel"));
    tap("DaoJuBuyPanel/Single");
    game.wait(1);
    EXPECT_EQ(game.text("Yes/Row/Cost"), "588");
    // The page opens on one piece at 588, and this tap turns it to three. Three cost 1600, not 3 *
    // 588 = 1764, so the purchase succeeds only at the price for three and leaves exactly 0 soap.
    tap("BuyHeart//Count");
    tap("BuyHeart//Yes");
    EXPECT_EQ(PlayerUtils::Load().LihgtBoom, 3);
    EXPECT_EQ(PlayerUtils::Load().soap, 0);
    EXPECT_TRUE(popUpIsOpen());
}

// The page sells for the window, so it never stands without the shop beneath it: the back key takes it first, and
// whatever closes the pop-up takes it along. A purchase on a page left standing once brought back the window of a
// closed pop-up, whose buttons all waited on an open level.
TEST_F(BoosterSlotsTest, TheSinglePageGoesBeforeItsShopAndNeverOutlivesIt) {
    enterAt(13, [this] { player.soap = 1600; });
    tapPlayButton();
    tap("Pop/Boom&HV");
    tap("DaoJuBuyPanel/Single");
    game.run("back\n wait 1");
    EXPECT_FALSE(game.isShown("BuyHeart"));
    EXPECT_TRUE(home().boosterShop().isOpen());
    game.run("back\n wait 1");
    EXPECT_FALSE(home().boosterShop().isOpen());
    EXPECT_TRUE(popUpIsOpen());

    tap("Pop/Boom&HV");
    tap("DaoJuBuyPanel/Single");
    home().popUp().PopUpUIClose(LevelPopUp::atOnce);
    game.wait(1);
    EXPECT_FALSE(game.isShown("BuyHeart") || home().boosterShop().isOpen() || popUpIsOpen());
    // A late close of the shop leaves the closed pop-up closed.
    home().popUp().CloseDaoJuBuyPanel();
    game.wait(1);
    EXPECT_FALSE(popUpIsOpen() || home().Pause_UI->active());
    EXPECT_TRUE(home().enabled());
}

TEST_F(BoosterSlotsTest, AGiftBagBoughtInTheShopFillsTheSlots) {
    game.run("host start\n pref timelimitbagtanchu 2");
    enterAt(23);
    tap("bottomIcon/Store");
    tap("store_plane/Top/Close");
    tapPlayButton();
    tap("Pop/Magic");
    tap("DaoJuBuyPanel//GouMai");
    game.run("until Host//Pay\n wait 1\n tap Host//Pay");
    game.waitUntil([this] { return player.Magic > 0; }, "the goods");
    game.wait(1);
    // Compared with the player's own count, so the test holds whatever number the bag contains.
    EXPECT_EQ(game.text("Magic/Btn/Text"), std::to_string(player.Magic));
    EXPECT_FALSE(game.isShown("Magic/Add"));
}

TEST_F(BoosterSlotsTest, ATimedBoosterIsChosenCountsDownAndGoesAlone) {
    // The last argument is in minutes. The two grants of Six run out separately: one after 20
    // minutes, the other after 25 hours and 31 minutes.
    enterAt(28, [this] {
        boosterStock::grantTimed(player, BoosterKind::Magic, 1, 10);
        boosterStock::grantTimed(player, BoosterKind::PropLv1, 1, 600);
        boosterStock::grantTimed(player, BoosterKind::Six, 1, 25 * 60 + 31);
        boosterStock::grantTimed(player, BoosterKind::Six, 1, 20);
    });
    tapPlayButton();
    EXPECT_TRUE(choice().Is_PopMagic && choice().Is_PopSix);
    EXPECT_TRUE(game.text("Magic/Btn/Time_back").starts_with("00:09:"));

    // The clock moves in seconds, so 600 ends the ten minutes of Magic and drops its choice while
    // the window is open. Both grants of Six still run, hence the count of 2.
    game.run("clock +600\n wait 0.1");
    EXPECT_FALSE(choice().Is_PopMagic);
    EXPECT_TRUE(game.isShown("Magic/Add"));
    EXPECT_FALSE(game.isShown("Magic/Btn/Time_back"));
    EXPECT_EQ(game.text("Six/Btn/Text"), "2");

    game.run("clock +600\n wait 0.1");
    EXPECT_TRUE(choice().Is_PopSix);
    // After 20 minutes, 1531 - 20 = 1511 minutes remain, less the seconds already played: 25 hours
    // and 10 minutes. The label leaves out the full day and shows 01:10.
    EXPECT_TRUE(game.text("Six/Btn/Time_back").starts_with("01:10:"));
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.timeLimitedPropsList.Six.size(), 1);
    EXPECT_EQ(saved.timeLimitedPropsList.PropLv1.size(), 1);

    // 100000 seconds are about 1666 minutes, more than the last Six has left. It runs out between
    // the tap and the level, and must not be carried onto the board.
    game.run("tap Play/Play\n clock +100000");
    waitForLevel();
    EXPECT_FALSE(GameController::is_PopSix);
}

TEST_F(BoosterSlotsTest, AnAdvertIsOfferedOnAnEmptySlotAndWhatItGivesIsChosen) {
    enterAt(23);
    DataBaseLoad::IsGGdaoju = true;
    tapPlayButton();
    EXPECT_TRUE(game.isShown("Magic/ShowAd"));

    // The reward table is indexed from zero, one below the value of the reward type. The reward is
    // handed over directly, without an advert being played.
    const int row = static_cast<int>(GuanggaoRewardType::Guanggaowuxiao);
    adverts::giveReward(AdvertType::Booster, DataLoader::MyRewardData[row - 1]);
    EXPECT_TRUE(choice().Is_PopMagic);
    EXPECT_EQ(game.text("Magic/Btn/Text"), "1");
    EXPECT_FALSE(game.isShown("ShowAd"));
}

TEST_F(BoosterSlotsTest, AfterFourFailuresAFingerPointsAtTheBestOpenBooster) {
    // Six is owned too, but its slot is locked at this level, so the finger has to pass over it.
    enterAt(23, [this] { player.Six = player.LihgtBoom = 1; });
    prefs::setInt("mapfalltime", 4);
    tapPlayButton();
    EXPECT_NEAR(game.find("mapfinger")->position().x, game.find("Pop/Boom&HV")->position().x, 0.01);
    game.wait(5);
    EXPECT_FALSE(game.isShown("mapfinger"));
}

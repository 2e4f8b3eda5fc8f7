/*
 * Follows a level from the map's play button, through its window, to the board, and checks what
 * the way costs and what can interrupt it. The tests cover energy, goals, closing, colours, the
 * level 10 guide, the shop that replaces the window, and levels that cannot be read. Timing
 * matters in several of them: the fixture's tap waits for animations to end, while game.tap and
 * scripts given to game.run act in the middle of them.
 */
#include "LevelMapFixture.h"
#include "board/level/LevelSource.h"
#include "boosters/shared/BoosterShop.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "home/HomeFixture.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/ButtonActionController.h"
#include "platform/DataBaseLoad.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "support/ExpectedErrors.h"

using LevelEntryTest = LevelMapFixture;

TEST_F(LevelEntryTest, AnEarlyLevelStartsAtOnceAndFreeAndTheWayHomeLeadsToTheMap) {
    enterAt(3, [this] { player.energy = 2, player.energy_recovery = "2027-01-04 09:05:00"; });
    const int loads = scenes::loadCount();
    game.tap("Top/map");
    waitForLevel();
    EXPECT_EQ(scenes::loadCount(), loads + 2);  // The loading scene came between.
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 3);
    EXPECT_EQ(GameController::RuleName, "QWA");
    // Two energy would not pay for a later level, which takes five, but this early level starts
    // and takes none.
    EXPECT_EQ(player.energy, 2);

    game.wait(3);
    Timer::timer->flow().Home();
    game.run("until scene MapScene");
    waitForHome(game);
    EXPECT_FALSE(popUpIsOpen());
}

TEST_F(LevelEntryTest, StartTakesItsEnergyOnceAndNothingStopsIt) {
    enterAt(13, [this] { player.energy = 12, player.energy_recovery = "2027-01-04 09:05:00"; });
    tapPlayButton();
    EXPECT_EQ(game.text("type03/top"), "第 13 关");
    EXPECT_EQ(game.text("TargetInfo"), DataLoader::MyData[12]->TargetInfo);
    EXPECT_TRUE(game.find("Goals/Goal1/Image")->require<Image>()->sprite);

    // After the first tap on Play the start is under way. Further taps on Play, the close button,
    // a slot and the back key must neither stop it nor charge again: 12 energy becomes 7, one
    // payment of five.
    game.run("tap Play/Play\n tap Play/Play\n tap Back/Close\n tap Pop/Boom&HV\n back\n wait 0.9\n tap Play/Play");
    EXPECT_TRUE(popUpIsOpen());
    waitForLevel();
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 13);
    EXPECT_EQ(PlayerUtils::Load().energy, 7);
}

TEST_F(LevelEntryTest, ALevelOfThreeBoardsShowsTheGoalsOfAllThreeWithinItsFrame) {
    enterAt(104);
    tapPlayButton();
    const Ref<Object> row = game.find("Goals"), frame = game.find("PopUpUI/LevelInformation");
    // The first, fourth and sixth goals are sampled from the row. Only the left and right edges
    // are compared, as a long row would leave the frame sideways.
    for (const auto& [item, count] : {std::pair("Goal1", "10"), {"Goal4", "20"}, {"Goal6", "4"}}) {
        EXPECT_EQ(game.text(std::string("Goals/") + item + "/Text"), count);
        EXPECT_GE(worldRect(row->at(item)).min.x, worldRect(frame).min.x);
        EXPECT_LE(worldRect(row->at(item)).max.x, worldRect(frame).max.x);
    }
}

TEST_F(LevelEntryTest, TooLittleEnergyOffersTheRefillWhichLeadsBack) {
    enterAt(13, [this] { player.energy = 4, player.soap = 5000, player.energy_recovery = "2027-01-04 09:05:00"; });
    tapPlayButton();
    tap("Play/Play");
    EXPECT_TRUE(game.isShown("Refill"));
    EXPECT_FALSE(popUpIsOpen());
    // Four energy is one short of the price. The refill takes the window's place and nothing is
    // deducted.
    EXPECT_EQ(player.energy, 4);

    tap("Item_full");
    // Play is tapped without opening the window again, so this works only if the refill has
    // brought it back. A full store less the price of five remains.
    tap("Play/Play");
    waitForLevel();
    EXPECT_EQ(player.energy, player.energy_limit - 5);
}

TEST_F(LevelEntryTest, UnlimitedEnergyThatEndsDuringTheStartStillCoversIt) {
    enterAt(13, [this] {
        player.energy = 0;
        player.energy_recovery = "2027-01-04 09:05:00";
        player.InfiniteHeartTime = wallclock::now().addSeconds(60);
    });
    tapPlayButton();
    // The unlimited time lasts 60 seconds and the clock jumps 120 after the tap. With 0 energy the
    // level could not be paid for later, so the start must rely on what held at the tap.
    game.run("tap Play/Play\n clock +120");
    waitForLevel();
    EXPECT_EQ(player.energy, 0);
}

TEST_F(LevelEntryTest, EveryWayOfClosingGivesTheMapBackAndForgetsTheChoice) {
    enterAt(13, [this] { player.LihgtBoom = 1; });
    // The window can be closed by its button, by the back key and by a tap below it. Each round
    // also checks the one before: the slot chosen there must be unchosen when the window opens
    // again.
    for (const char* close : {"tap Back/Close", "back", "tap 540 1870"}) {
        SCOPED_TRACE(close);
        tapPlayButton();
        EXPECT_FALSE(home().enabled());
        EXPECT_FALSE(choice().Is_PopBoomAndHV);
        tap("Pop/Boom&HV");
        game.run(close);
        game.wait(1);
        EXPECT_FALSE(popUpIsOpen() || home().Pause_UI->active());
        EXPECT_TRUE(home().enabled() && DataLoader::enableclick);
    }
    tap("Set_up");
    game.run("tap 540 1880\n wait 1\n expect not Settings");
}

TEST_F(LevelEntryTest, TheColourFollowsTheCurrentLevelAndTheLastLevelIsFollowedByANotice) {
    enterAt(20);
    ASSERT_EQ(DataLoader::MyData[19]->MapInformationType, Plat::hardLevel);
    // The window shows level 13, but its colour is that of level 20, where the player stands,
    // which is hard. Below, the same level 13 gets another colour once the player has passed the
    // last level.
    home().popUp().PopUpShow(DataLoader::MyData[12]);
    EXPECT_EQ(game.find("type03/middle")->require<Image>()->sprite, Sprite::load("MainSceneTop/pinkLayer 6"));
    EXPECT_EQ(game.text("Play/Play"), "开  始");

    // Level 105 lies one past the last, so the play button brings a notice instead of the window.
    enterAt(105);
    tapPlayButton();
    EXPECT_FALSE(popUpIsOpen());
    tap("jingqingqidai//OK");
    EXPECT_FALSE(game.isShown("jingqingqidai"));
    home().popUp().PopUpShow(DataLoader::MyData[12]);
    EXPECT_EQ(game.find("type03/middle")->require<Image>()->sprite, Sprite::load("MainSceneTop/Layer 8"));
}

TEST_F(LevelEntryTest, LevelTenGivesOneMultiBombAndTeachesIt) {
    // The flag is cleared before the home is entered, so the guide counts as not yet seen.
    enterAt(10, [] { prefs::setInt("PROPGUIDE1", 0); });
    tapPlayButton();
    EXPECT_EQ(player.LihgtBoom, 1);
    EXPECT_TRUE(MapGuideCtrl::_guide->is_start);
    tap("Pop/Boom&HV");
    EXPECT_FALSE(MapGuideCtrl::_guide->is_start);
    tap("Back/Close");
    tapPlayButton();
    // The free booster comes with the first opening only; opening the window again must not raise
    // the count to 2.
    EXPECT_EQ(player.LihgtBoom, 1);
    tap("Play/Play");
    waitForLevel();
}

TEST_F(LevelEntryTest, TheMultiBombGuideClosesTheHelpThatWouldHideItsSlot) {
    enterAt(10, [] { prefs::setInt("PROPGUIDE1", 0); });
    // The fixture's tap would wait until the guide had begun. This one returns early, so that the
    // help is already open when the guide starts and has to close it.
    game.tap("Top/map");
    game.wait(0.2f);
    game.tap("PopUpUI/Help");
    game.wait(1);
    ASSERT_TRUE(MapGuideCtrl::_guide->is_start);
    EXPECT_FALSE(game.isShown("PopUpUI/DaoJuHelp"));
    tap("Pop/Boom&HV");
    EXPECT_FALSE(MapGuideCtrl::_guide->is_start);
}

// Level 10 opened from the browser, by a player who is far on and has not met its guide: the shop of an empty slot
// takes the window's place, and the guide, which points at a slot of the window and locks all else, waits until the
// shop's close brings the window back.
TEST_F(LevelEntryTest, TheMultiBombGuideWaitsForTheShopThatStandsInTheWindowsPlace) {
    enterAt(40, [] { prefs::setInt("PROPGUIDE1", 0); });
    // Index 9 is level 10, as the table counts from zero. The short wait leaves time to tap an
    // empty slot before the guide begins.
    home().popUp().PopUpShow(DataLoader::MyData[9]);
    game.wait(0.3f);
    game.tap("Pop/AddStep");
    game.wait(1);
    ASSERT_TRUE(home().boosterShop().isOpen());
    EXPECT_FALSE(MapGuideCtrl::_guide->is_start);
    tap("DaoJuBuyPanel/Close");
    EXPECT_FALSE(home().boosterShop().isOpen());
    EXPECT_TRUE(popUpIsOpen());
    EXPECT_TRUE(MapGuideCtrl::_guide->is_start);
    tap("Pop/Boom&HV");
    EXPECT_FALSE(MapGuideCtrl::_guide->is_start);
}

// The shop hides the window while it stands in its place; the home stays dimmed under each, and no longer after.
TEST_F(LevelEntryTest, TheShopInTheWindowsPlaceAndTheWindowItGivesBackStayDimmed) {
    enterAt(40);
    tapPlayButton();
    tap("Pop/Magic");
    ASSERT_TRUE(home().boosterShop().isOpen());
    EXPECT_TRUE(home().Pause_UI->active());
    tap("DaoJuBuyPanel/Close");
    ASSERT_TRUE(popUpIsOpen());
    EXPECT_TRUE(home().Pause_UI->active());
    game.run("wait 0.5\ntap 540 1870\nwait 1");
    EXPECT_FALSE(popUpIsOpen() || home().Pause_UI->active());
}

TEST_F(LevelEntryTest, ABarLevelRemembersItsGlass) {
    enterAt(13);
    MapInfo bar;
    bar.is_Bar = true;
    // The glass depends on the level alone: 1, 7 and 15 give 1, 3 and 5, while 16 gives 0. The row
    // is built by hand with nothing but its level set.
    for (const auto& [level, glass] : {std::pair(1, 1), {7, 3}, {15, 5}, {16, 0}}) {
        const auto row = std::make_shared<Plat>();
        row->Level = level;
        ButtonActionController::ArcadeScene(row, bar);
        EXPECT_EQ(DataBaseLoad::IntoLevel, glass);
    }
}

class UnreadableLevelTest : public LevelMapFixture {
protected:
    // These tests provoke logged errors on purpose, so the driver must not fail on them.
    UnreadableLevelTest() : LevelMapFixture({.failOnErrors = false}) {}
};

TEST_F(UnreadableLevelTest, ItIsNamedInTheLogAndTheMapGoesOn) {
    // Level 4 starts straight from the map and level 13 through the window, so both ways in are
    // covered. For each, the source first lacks the level and then holds it with text that cannot
    // be read.
    for (const int level : {4, 13}) {
        for (const std::string& broken : {std::string("another level"), std::to_string(level)}) {
            enterAt(level);
            LevelSource::use(Bundle(Bundle::Texts{{broken, "1\t1\tx"}}));
            // Set up before the tap so that it catches the error, and made anew each round so that
            // exactly one is counted.
            const ExpectedErrors log;
            tapPlayButton();
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find("level " + std::to_string(level)), std::string::npos);
            EXPECT_EQ(scenes::current(), "MapScene");
            EXPECT_FALSE(popUpIsOpen() || home().Pause_UI->active());
            EXPECT_EQ(player.energy, player.energy_limit);
        }
    }
    // Gives up the broken source; with it gone, the same button opens the window again in the same
    // home.
    LevelSource::use({});
    tapPlayButton();
    EXPECT_TRUE(popUpIsOpen());
}

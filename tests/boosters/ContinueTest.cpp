/*
 * Plays a level down to its last step and checks what follows: paying coins to go on, giving up to
 * the replay page, and the bar levels with their shares. The fixture's runOutOfSteps() leads to
 * the offer, and each test takes its own way out of it. Bonus flags, bar data and tables are
 * static, so tests set them after entering the level and some put them back at the end. Coins and
 * failures are often compared with the saved copy, not only with the live player.
 */
#include "boosters/ActivityHeader.h"
#include "boosters/BoosterFixture.h"
#include "boosters/ReplayPage.h"
#include "core/tables/GameTables.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "home/CameraMovement.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PopUpHost.h"
#include "support/OddServer.h"

using ContinueTest = BoosterFixture;

TEST_F(ContinueTest, CoinContinuesGrowDearerAndPlaceWhatTheyPromise) {
    struct Round {
        int price, specials;
        Power promised;
    };
    // The level is entered once, since the price climbs only with continues of the same try.
    enter(fullBoard());
    for (const Round round : {Round{600, 0, Power::None}, Round{800, 1, Power::S_BOOM}, Round{1200, 2, Power::BOOM}}) {
        runOutOfSteps();
        const auto isSpecial = [](const Jewel& jewel) { return jewel.JewelPower != Power::None; };
        // Counted after the last move, which may itself make or use up a special piece. In the
        // first round the promised power is None, so the later check says that the number of plain
        // pieces did not change.
        const int specials = countPieces(isSpecial), promised = countPower(round.promised);
        EXPECT_EQ(game.text("PlayOn/Cost (1)"), std::to_string(round.price));
        EXPECT_EQ(game.isShown("PlayOn/Prop"), round.specials > 0);

        // Exactly the price, so a wrong charge shows as a saved balance other than 0.
        player.soap = round.price;
        game.run("tap PlayOn\nwait 3\nsettle\nexpect step/Text = 5");
        EXPECT_EQ(PlayerUtils::Load().soap, 0);
        EXPECT_EQ(countPieces(isSpecial), specials + round.specials);
        // The third round adds two specials, but only one of them is the promised BOOM.
        EXPECT_EQ(countPower(round.promised), promised + (round.specials > 0));
    }
}

TEST_F(ContinueTest, ABonusStillWaitingIsNotLostToTheNextContinuesPromise) {
    enter(fullBoard());
    runOutOfSteps();
    // Pays for both continues: 600 for the first and 800 for the second.
    player.soap = 600 + 800;
    game.run("tap PlayOn\nwait 3\nsettle");
    runOutOfSteps();
    // Won earlier, say by an advert, and not yet on the board.
    GameController::Is_Adboom = true;
    const int bombs = countPower(Power::BOOM), smallBombs = countPower(Power::S_BOOM);
    game.run("tap PlayOn\nwait 3\nsettle");
    // The second continue owes its own S_BOOM and the waiting BOOM. Both must land, and the flag
    // must be cleared so that the bonus is not paid again.
    EXPECT_EQ(countPower(Power::S_BOOM), smallBombs + 1);
    EXPECT_EQ(countPower(Power::BOOM), bombs + 1);
    EXPECT_FALSE(GameController::Is_Adboom);
}

TEST_F(ContinueTest, EveryWayOfGivingUpEndsOnAWorkingReplayPage) {
    const std::function<void()> ways[] = {
        [&] {
            runOutOfSteps();
            game.tap("outofmove/Close");
        },
        [&] {
            runOutOfSteps();
            Timer::timer->popUps().PopUpUIClose();
        },
        [&] {
            // Leaves 19 of 20 steps, so this loss comes from the lack of a move and not of steps.
            makeAnyMove();
            Timer::timer->flow().Lost(Loss::NoMove);
            game.run("until RePlay");
        },
    };
    enter(fullBoard());
    for (const auto& giveUp : ways) {
        giveUp();
        game.run("wait 1\nexpect RePlay/Title//Count = 33");
        // A replay costs 5 energy. Filling up first gives each round the same start, whatever the
        // one before it spent.
        player.energy = player.energy_limit;
        tapToReplay("RePlay/Restart");
        EXPECT_EQ(player.energy, player.energy_limit - 5);
        EXPECT_EQ(controller().GameStep, 20);
    }
    // Three rounds, two failures: the one lost with 19 steps left does not count.
    EXPECT_EQ(prefs::getInt(SaveKeys::FAILCOUNT_DATA), 2) << "giving up with many steps left is no failure";
}

TEST_F(ContinueTest, AfterFourTriesAFingerPointsAtTheStrongestBoosterOwned) {
    enter(fullBoard());
    prefs::setInt(Timer::MAPFALLTIME, 4);
    player.Six = 0;
    // With Six at zero, the finger has to pass it over and prefer Magic to LihgtBoom.
    player.Magic = player.LihgtBoom = 1;
    runOutOfSteps();
    Timer::timer->popUps().PopUpUIClose();
    game.run("wait 1");
    EXPECT_FLOAT_EQ(game.find("mapfinger")->position().x, game.find("Pop/Magic")->position().x);
    game.run("wait 5\nexpect not mapfinger");
}

TEST_F(ContinueTest, ABarLevelsPageCountsNoFailureAndPaysForAShare) {
    fullBoard().install();
    game.run("host start\nlevel test 7");
    GameController::is_Bar = true;
    // The old bar data is kept for restoring, as it is static and would leak into later tests.
    // Level counts from zero: 2 is shown as 3 in the title.
    const ActivityBarInfo bar = std::exchange(DataBaseLoad::_barinfo, {.Level = 2, .Chance = 1});
    const int failures = prefs::getInt(SaveKeys::FAILCOUNT_DATA);
    runOutOfSteps();
    // Read after the loss, so that the 30 coins found later can come only from the share.
    const int coins = player.soap;
    game.run("tap outofmove/Close\nwait 0.6\nexpect RePlay/Title//Count = 3\nexpect not Pop//Iconlock");
    game.run("expect Bar/Chance = 剩余次数 1");
    EXPECT_EQ(Timer::timer->replay().header->jiu->sprite.name(), "drink2") << "the drink of the glass being played";
    DataBaseLoad::_barinfo = bar;
    game.run("tap Bar/Share\nwait 1.1");
    EXPECT_THAT(game.run("host calls shareWebPage"), testing::HasSubstr("/html/share/"));
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 30);
    EXPECT_EQ(prefs::getInt(SaveKeys::FAILCOUNT_DATA), failures);
}

TEST_F(ContinueTest, AReplayOfABarLevelThatTheServerRefusesForWantOfChancesGoesBackToTheMap) {
    // Whatever is asked, this server answers with error 99. The address is switched only after the
    // level is running, so entering it does not depend on these replies.
    const OddServer odd([](const std::string&) { return OddServer::ok(R"({"Error": 99})"); });
    fullBoard().install();
    game.run("host start\nlevel test 7");
    GameController::is_Bar = true;
    Protocal::URL = odd.url() + "/";
    MapInfo replay;
    replay.is_Bar = replay.Is_restart = true;
    ASSERT_TRUE(Protocal::GoinActivityBar(std::make_shared<Plat>(*GameTables::MyJiubaMap[0]), replay));
    game.run("until scene MapScene");
    EXPECT_TRUE(CameraMovement::Is_bar);
}

TEST_F(ContinueTest, AShareTakesOnlyAWholeLineOfItsTableAndWithoutOneGivesNothing) {
    struct Case {
        const char* table;
        int coinsEach;
    };
    fullBoard().install();
    game.run("host start\nhost choose shareWebPage OK\nlevel test 7");
    GameController::is_Bar = true;
    runOutOfSteps();
    game.run("tap outofmove/Close\nwait 0.6");
    const Bundle tables = GameTables::configurationAB;
    // The first table has a line without a tab and an empty one, so nothing in it can be shared.
    // The second has a title and a description. Four shares each must give 0 and 4 * 30 = 120
    // coins.
    for (const Case each : {Case{"没有说明\n\n", 0}, Case{"标题\t说明\n", 30}}) {
        GameTables::configurationAB = Bundle(Bundle::Texts{{"JiubaShare", each.table}});
        const int coins = player.soap;
        for (int share = 0; share < 4; ++share) game.run("tap Bar/Share\nwait 1.1");
        EXPECT_EQ(player.soap, coins + 4 * each.coinsEach) << each.table;
    }
    // Put back because the tables are static and later tests read them too.
    GameTables::configurationAB = tables;
    EXPECT_THAT(game.run("host calls shareWebPage"), testing::HasSubstr("说明"));
}

/*
 * Wins a small board in the guise of a chosen main level, then checks what is paid, what is saved
 * and which buttons the win screen offers. Each fixture test starts with meetGoal, which fixes the
 * balances that later sums count from, and goes on by skipping the bonus or tapping through it.
 * Payment and display are checked apart: the saved player is read back from storage, while the
 * counters on screen catch up later.
 */
#include "core/player/PLayerInfo.h"
#include "engine/http/Http.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "pieces/AfterMoveSequence.h"
#include "platform/DataBaseLoad.h"
#include "play/PlayFixture.h"
#include "play/Timer.h"
#include "play/win/WinRewards.h"
#include "play/win/WinUI.h"

class WinScreen : public PlayFixture {
protected:
    /// Meets the goal of main level `number` in one move, with two steps to spare.
    void meetGoal(int number, int unlocked) {
        // Entering comes first and the balances are set after it, so the sums start from 100
        // coins, no stars and 10 energy whatever loading the level did to the player.
        enter(twoMoves({{0, 3}}, 3));
        PLayerInfo::MapPlayer = DataLoader::MyData[number - 1];
        player.Unlocklevel = unlocked;
        player.soap = 100;
        player.star = 0;
        player.energy = 10;
        // With recovery still six minutes away, a change in energy can be put down to the win: 10
        // becomes 15 after a main level and stays 10 after a bar or jigsaw.
        player.energy_recovery = wallclock::now().addMinutes(6).toText();
        game.run("swap 0 0 1 0");
    }

    void skipToButtons() { game.run("until Skip\ntap Skip\nuntil Win/Tips\nwait 0.5"); }

    void tapBoardUntil(const char* path) {
        // The taps alternate between x 84 and x 198. After 1000 of them the loop ends without
        // failing, so what follows has to check that the path is shown.
        for (int taps = 0; taps < 1000 && !game.isShown(path); ++taps) game.tapAt({84 + taps % 2 * 114, 504});
    }

    void doubleTap(const char* path) {
        // The point is worked out once, before the first tap, because that tap may hide or move
        // the object. The object must exist and have a point to tap.
        const Vec2 point = pointer::tapPointOf(*game.find(path)).value();
        game.tapAt(point);
        game.tapAt(point);
    }

    /// Each text that the object shows during the next seconds, once.
    List<std::string> textsOf(const char* path, float seconds) {
        List<std::string> seen{game.text(path)};
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game.step();
            // A text is compared with the last one noted, so a number that stands for many frames
            // is listed once, but one that comes back after another is listed again. Frames in
            // which the object is hidden are passed over.
            if (game.isShown(path) && game.text(path) != seen[seen.size() - 1]) seen.add(game.text(path));
        }
        return seen;
    }

    void expectSaved(int coins, int stars, int unlocked) {
        const Player saved = PlayerUtils::Load();
        EXPECT_EQ(saved.soap, coins);
        EXPECT_EQ(saved.star, stars);
        EXPECT_EQ(saved.Unlocklevel, unlocked);
    }
};

TEST_F(WinScreen, SavesTheWinBeforeAnyButtonShowsAndOnlyOnceAlsoOffline) {
    meetGoal(3, 3);
    http::setOffline(true);
    tapBoardUntil("PopUpUI/Win");
    game.run("wait 0.1\nexpect not Win/Tips");
    const int coins = 100 + controller().GoldGet;
    EXPECT_GT(coins, 100 + DataLoader::MyData[2]->Glod);
    expectSaved(coins, 1, 4);
    EXPECT_EQ(PlayerUtils::Load().energy, 15);

    game.run("until Win/Tips\nwait 0.5\nexpect SoapAndStar/soap/count = 100\nexpect SoapAndStar/star/count = 0");
    // The board of the next level has to be installed before Next is tapped, since the tap goes on
    // to load it.
    TestLevel{.name = "4", .pieces = TestLevel::randomPieces()}.install();
    doubleTap("Buttons/Next");
    game.waitUntil([&] { return PLayerInfo::MapPlayer->Level == 4; }, "the next level");
    game.wait(5);
    expectSaved(coins, 1, 4);
}

TEST_F(WinScreen, SkipOpensItAtOnceAndTapsAllTheWayPayOnce) {
    meetGoal(7, 7);
    tapBoardUntil("Skip");
    doubleTap("Skip");
    game.run("expect PopUpUI/Win");
    // Read before the late AddGold: if that call still counted, GoldGet would grow and the two
    // sides would differ.
    const int coins = player.soap;
    controller().afterMove().AddGold(2, liveBoard().pieces()[0]);  // A special that was already on its way.
    EXPECT_EQ(coins, 100 + controller().GoldGet);

    game.run("until Win/Tips\nwait 0.5");
    doubleTap("Buttons/Back");
    game.wait(1.5f);
    expectSaved(coins, 1, 8);
}

TEST_F(WinScreen, ABarOrJigsawWinPaysOnlyCoinsAndOffersOnlyTheWayBack) {
    for (bool* const kind : {&GameController::is_Bar, &GameController::is_Pintu}) {
        meetGoal(7, 7);
        *kind = true;
        // MapPlayer shares its entry with DataLoader::MyData, so the scene is changed on a copy;
        // otherwise level 7 would stay a bar or jigsaw for whatever uses the table next.
        PLayerInfo::MapPlayer = std::make_shared<Plat>(*PLayerInfo::MapPlayer);
        PLayerInfo::MapPlayer->Scene = GameController::is_Bar ? Plat::barSet : Plat::jigsawSet;
        skipToButtons();
        game.run("expect not Buttons/Next\nexpect Buttons/Back");
        expectSaved(100 + controller().GoldGet, 0, 7);
        EXPECT_EQ(player.energy, 10);
        *kind = false;
    }
}

TEST_F(WinScreen, CountsTheCoinsUpInTensWithTheAdvertBonusAddedOnce) {
    meetGoal(12, 12);
    skipToButtons();
    WinUI& screen = inScene<WinUI>();
    screen.Gold->text = "12";
    controller().GoldGet = 12;
    const int paid = player.soap;
    screen.ShowGuangGaoReward();
    screen.ShowGuangGaoReward();
    EXPECT_EQ(PlayerUtils::Load().soap, paid + 12);

    // The 12 coins and the bonus of 12 make 24, which move over in tens: the pile drops to 14,
    // while the total goes 100, 110, 120 and then takes the last 4 to reach 124. The second Next
    // must not start the count again.
    screen.Next();
    screen.Next();
    EXPECT_THAT(textsOf("Change/soap/count", 0.8f), testing::ElementsAre("12", "24", "14"));
    EXPECT_THAT(textsOf("SoapAndStar/soap/count", 1), testing::ElementsAre("100", "110", "120", "124"));
    game.run("expect SoapAndStar/star/count = 1\nuntil RePlay/Next\nexpect RePlay//Count = 13");
}

TEST_F(WinScreen, LeadsANewcomerOnOrHome) {
    struct Case {
        int level, unlocked;
        bool back, next;
        const char* arrow;
    };
    const Case cases[] = {{4, 4, false, true, "Next/Arrow"}, {5, 5, true, false, "Back/Arrow"},
                          {6, 6, true, true, nullptr},       {9, 9, true, false, nullptr},
                          {2, 40, true, true, nullptr},      {104, 104, true, false, nullptr}};
    // The same level can differ by progress, so each case sets both numbers: level 2 with 40
    // unlocked is a replay and shows no arrow. Without an expected arrow, the wider path checks
    // that none shows under Buttons.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        meetGoal(each.level, each.unlocked);
        skipToButtons();
        EXPECT_EQ(game.isShown("Buttons/Back"), each.back);
        EXPECT_EQ(game.isShown("Buttons/Next"), each.next);
        EXPECT_EQ(game.isShown(each.arrow ? each.arrow : "Buttons//Arrow"), each.arrow != nullptr);
    }
}

TEST_F(WinScreen, TheRedPacketHoldsBackTheWayHomeUntilItIsTaken) {
    meetGoal(5, 5);
    skipToButtons();
    // The stored amount counts ten thousand to the yuan, so 12500 reads 1.25. Level 5 suits the
    // test because its win leaves Back as the only way on.
    prefs::setInt("HongBaoreward", 12500);
    inScene<WinUI>().OpenXianJinHongBao();
    game.run(
        "wait 0.5\nexpect not Buttons/Back\ntap Close/Button\nexpect Open/Yuan = 1.25\ntap Open/Button\nexpect "
        "Back/Arrow");
}

TEST(WinRewards, PaysByTheLevelAndGivesEachGiftOnce) {
    DataLoader::loadWithoutScene();
    Player& player = DataLoader::player;
    const auto win = [](int level) {
        PLayerInfo::MapPlayer = DataLoader::MyData[level - 1];
        WinRewards::grant(10);
    };
    http::setOffline(true);
    player = {.energy = 3, .energy_limit = 30, .Unlocklevel = 1};

    win(1);
    EXPECT_EQ(player.energy, 3);
    EXPECT_EQ(prefs::getInt("SCENEGUIDE1"), 1);

    player.energy = 44;
    // The five wins so far give five stars, the second win of 26 included, but each gift stays at
    // one. Energy of 44 comes down to the limit of 30, and the bar win below adds only its 10
    // coins: 6 times 10 is 60.
    for (const int level : {18, 2, 26, 26}) win(level);
    EXPECT_EQ(player.energy, 30);
    EXPECT_EQ(player.Unlocklevel, 27);
    EXPECT_THAT((List<int>{player.Magic, player.Six, player.AddStep, player.star}), testing::ElementsAre(1, 1, 1, 5));

    GameController::is_Bar = true;
    PLayerInfo::MapPlayer = std::make_shared<Plat>(Plat{.Level = 30, .Scene = Plat::barSet});
    WinRewards::grant(10);
    EXPECT_THAT((List<int>{player.soap, player.star, player.Unlocklevel}), testing::ElementsAre(60, 5, 27));
}

TEST_F(WinScreen, TheOfferToDoubleTheCoinsTakesTheMiddleOfTheRowUntilItIsTaken) {
    DataBaseLoad::IsGGshuangbei = true;
    meetGoal(12, 12);
    skipToButtons();
    const auto box = [&](const char* path) {
        const Ref<Object> button = game.find(path);
        const Rect local = button->rect();
        // Corners are compared in world space, where the buttons' own positions and scales count.
        // The boxes are copies, so next keeps the old width for the check after the offer is gone.
        return Rect{Vec2(button->toWorld(Vec3(local.min, 0))), Vec2(button->toWorld(Vec3(local.max, 0)))};
    };
    const Rect back = box("Buttons/Back"), share = box("Buttons/Share"), next = box("Buttons/Next");
    EXPECT_LT(back.max.x, share.min.x);
    EXPECT_LT(share.max.x, next.min.x);
    EXPECT_FLOAT_EQ(share.center().y, back.center().y);
    EXPECT_FLOAT_EQ(share.center().y, next.center().y);

    inScene<WinUI>().ShowGuangGaoReward();
    game.wait(0.5f);
    EXPECT_FALSE(game.isShown("Buttons/Share"));
    EXPECT_GT(box("Buttons/Next").size().x, next.size().x) << "the two left widen again";
}

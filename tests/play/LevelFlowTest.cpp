/*
 * Plays through what surrounds a level: the quit panel and pause menu, winning, losing, replaying,
 * the store and the clock. PlayFixture enters a small level and supplies the moves, and the
 * scripts tap the buttons and wait for the pages. An open quit panel sets the time scale to 0, so
 * several tests change the game beneath it and expect the result only once it closes. Waits are
 * matched to the panels' animations, and many taps fall on purpose within one, so changing a
 * duration can change what a test covers.
 */
#include "play/screen/LevelFlow.h"

#include <fmt/core.h>

#include "board/level/LevelSource.h"
#include "core/player/PLayerInfo.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelmap/ButtonActionController.h"
#include "play/PlayFixture.h"
#include "play/StepCounter.h"
#include "play/Timer.h"
#include "play/screen/LevelClock.h"
#include "play/screen/PauseMenu.h"
#include "play/screen/PopUpHost.h"

using LevelFlowTest = PlayFixture;

TEST_F(LevelFlowTest, TheQuitPanelFreezesPlayUntilItIsClosedHoweverSoon) {
    enter(twoMoves());
    openQuitPanel();
    // The swap is tried while the panel is open and must be ignored: after closing, the step
    // counter still reads 20. The warning says that leaving costs no energy before the first move.
    game.run("wait 0.7\nexpect G02/Warning = 无移动退出不扣体力\nswap 0 0 1 0");
    EXPECT_EQ(frame::timeScale(), 0);
    game.run("tap G02/Close\nsettle\nexpect step/Text = 20\nwait 0.2");
    moveLeft();

    openQuitPanel();
    // Now that a move has been made, the warning speaks of five hearts lost. Stay is tapped after
    // only 0.2 seconds, and time must run again even so.
    game.run("wait 0.2\nexpect G02/Warning = 退出会失去五颗红心\ntap G02/Stay\nwait 1");
    EXPECT_EQ(frame::timeScale(), 1);
    moveRight();
    EXPECT_FALSE(liveBoard().jewelAt({8, 0}));
}

TEST_F(LevelFlowTest, AQuitPanelOpenedAgainAsTheLastOneClosesKeepsItsPage) {
    enter(twoMoves());
    openQuitPanel();
    game.run("wait 0.7\ntap G02/Close");
    // Within the close's last tenth of a second, as a quick second tap on the pause menu's leave button can.
    inScene<PauseMenu>().PauseClick();
    // The first closing must not hide the page that was opened again meanwhile; only the second
    // one does.
    game.run("wait 0.5\nexpect G02/Warning\nexpect PopUpUI/Back\ntap G02/Close\nwait 0.5\nexpect not G02");
}

TEST_F(LevelFlowTest, ThePauseMenuOpenedAgainAsItFoldsListensOnlyOnceItHasUnfoldedAgain) {
    enter(twoMoves());
    PauseMenu& menu = inScene<PauseMenu>();
    const Ref<Button> close = menu.PauseUI->at("PauseBack/Close_Button")->require<Button>();
    game.run("tap Setting\nwait 0.1");
    // Folding begins 0.1 seconds after the tap and is reversed at 0.2. At 0.4 the button must
    // still be off, though a single unfolding begun at 0 would be over, and at 0.6 it must be on.
    menu.OnBackClick();
    game.run("wait 0.1");
    Timer::timer->popUps().PopUpUI(PopUpHost::Page::Pause);
    // The first unfold would be over by now, but the menu is unfolding again.
    game.run("wait 0.2");
    EXPECT_FALSE(close->enabled());
    game.run("wait 0.2");
    EXPECT_TRUE(close->enabled());
}

TEST_F(LevelFlowTest, AGoalMetUnderTheQuitPanelWinsWhenItCloses) {
    enter(twoMoves());
    openQuitPanel();
    // The goal is met by hand and the check run under the open panel, so the win has to be
    // remembered until the panel closes.
    controller().Target[0].count = 0;
    controller().steps().WinChecker(GameMode::Clear);
    game.run("wait 0.7\ntap G02/Close\nuntil PopUpUI/Win");
}

TEST_F(LevelFlowTest, AWonLevelShowsItsBoardThroughTheHostUndimmed) {
    enter(twoMoves({{0, 3}}));
    moveLeft();
    game.run("until PopUpUI/Win");
    const PopUpHost& host = Timer::timer->popUps();
    // Looks at each of 60 frames, because a backdrop that flashed up for one frame would be missed
    // by a single check at the end.
    for (int frame = 0; frame < 60; ++frame, game.step())
        ASSERT_FALSE(host.PopUpUIBack->activeInTree() || host.Pause_Back->activeInTree()) << frame << " frames in";
}

TEST_F(LevelFlowTest, ALastStepTakenUnderTheQuitPanelClosesItAndLeadsToTheOffer) {
    enter(twoMoves({{0, 999}}, 1));
    openQuitPanel();
    // Takes the level's only step without touching the panel, which then has to close by itself.
    controller().steps().SubStep();
    game.run("wait 0.6\nexpect not G02\nuntil outofmove/PlayOn");
}

TEST_F(LevelFlowTest, LeavingGoesHomeAndRefundsEnergyOnlyBeforeTheFirstMove) {
    struct Case {
        bool moves;
        int before, after;
    };
    // Leaving before a move gives back 5 energy, 10 to 15, but not beyond 25, so 23 becomes 25.
    // After a move nothing is returned.
    for (const Case each : {Case{false, 10, 15}, Case{false, 23, 25}, Case{true, 10, 10}}) {
        enter(twoMoves());
        if (each.moves) moveLeft();
        player.energy = each.before;
        // The next recovery lies six minutes ahead, so no energy comes in by itself and blurs the
        // sums.
        player.energy_recovery = wallclock::now().addMinutes(6).toText();
        PlayerUtils::playerSave(player);
        openQuitPanel();
        game.run("wait 0.7\ntap G02/Leave\nuntil scene MapScene");
        EXPECT_EQ(player.energy, each.after);
        EXPECT_EQ(frame::timeScale(), 1);
    }
}

TEST_F(LevelFlowTest, EnteringAgainChargesOnceAndOnlyWhenItCan) {
    struct Case {
        void (LevelFlow::*button)();
        int unlocked, before;
        bool unlimited;
        int after, entered;
    };
    // Entering costs 5: 12 becomes 7 and 5 becomes 0. With 4 nothing is taken, nor with unlimited
    // hearts. Going on to level 5 is free when 5 is the highest unlocked, but costs 5 when 6 is.
    const Case cases[] = {
        {&LevelFlow::Restart, 9, 12, false, 7, 4},    {&LevelFlow::Restart, 4, 5, false, 0, 4},
        {&LevelFlow::Restart, 9, 4, false, 4, 4},     {&LevelFlow::Restart, 9, 4, true, 4, 4},
        {&LevelFlow::NextLevel, 5, 12, false, 12, 5}, {&LevelFlow::NextLevel, 6, 12, false, 7, 6},
    };
    for (const Case& each : cases) {
        twoMoves().install();
        game.run("level test 4");
        // Going on leads out of the test's own level, so its source is dropped; Restart still
        // needs it.
        if (each.button == &LevelFlow::NextLevel) LevelSource::use({});
        player.Unlocklevel = each.unlocked;
        player.energy = each.before;
        player.energy_recovery = wallclock::now().addMinutes(6).toText();
        player.InfiniteHeartTime = each.unlimited ? wallclock::now().addHours(1) : DateTime();
        LevelFlow& flow = Timer::timer->flow();
        (flow.*each.button)();
        (flow.*each.button)();
        // Both presses came in the same frame. Once their delay has passed, the energy must have
        // been taken only once.
        game.waitUntil([since = frame::time()] { return frame::time() - since > 0.21; }, "the press");
        EXPECT_EQ(player.energy, each.after);
        EXPECT_EQ(PLayerInfo::MapPlayer->Level, each.entered);
        // Records count from 0, so index 3 belongs to level 4, which must keep its number
        // whichever level is entered.
        EXPECT_EQ(DataLoader::MyData[3]->Level, 4);
    }
}

TEST_F(LevelFlowTest, TheReplayPageSlotsFollowTheProgressEachTimeTheQuitPanelOpens) {
    struct Case {
        int unlocked;
        bool bomb, magic, six;  // Open.
    };
    enter(twoMoves());
    // The progress goes up and then down again, so slots must be able to lock as well as open: at
    // 19 the third is locked again while the first two stay open.
    for (const Case each : {Case{9, false, false, false}, Case{27, true, true, true}, Case{19, true, true, false}}) {
        player.Unlocklevel = each.unlocked;
        openQuitPanel();
        game.run("wait 0.7\nactivate RePlay");
        for (const auto& [slot, open] : {std::pair{"Boom&HV", each.bomb}, {"Magic", each.magic}, {"Six", each.six}}) {
            const std::string path = fmt::format("RePlay//{}/", slot);
            EXPECT_EQ(game.isShown(path + "Iconlock"), !open) << slot << " at " << each.unlocked;
            EXPECT_EQ(game.isShown(path + "Btn/Icon"), open) << slot << " at " << each.unlocked;
        }
        game.run("tap G02/Close\nwait 0.5");
    }
}

TEST_F(LevelFlowTest, TheStoreClosesOntoTheContinueOfferWithItsPriceRecoloured) {
    enter(twoMoves({{0, 999}}, 1));
    player.soap = 0;
    moveLeft();
    game.run("until outofmove/PlayOn\nwait 0.5\ntap outofmove/PlayOn\nuntil store_plane/Top/Close");
    const Ref<Text> price = game.find("outofmove/PlayOn/Cost (1)")->require<Text>();
    EXPECT_EQ(price->color, ButtonActionController::red);

    // The soap changes while the store is open, so the price has to be coloured anew when the
    // store closes: red when it cannot be paid, yellow when it can.
    player.soap = 100000;
    game.run("wait 0.6\ntap store_plane/Top/Close\nwait 0.6\nexpect not store_plane\nexpect outofmove/PlayOn");
    EXPECT_EQ(price->color, ButtonActionController::yellow);
}

TEST_F(LevelFlowTest, ALossWithoutAMoveSkipsTheContinueOffer) {
    enter(twoMoves());
    Timer::timer->flow().Lost(Loss::NoMove);
    game.run("until RePlay\nwait 0.5\nexpect not G04\ntap RePlay/Close");
}

TEST_F(LevelFlowTest, AReplayWithoutEnergyOffersTheRefill) {
    enter(twoMoves());
    player.energy = 4;
    player.energy_recovery = wallclock::now().addMinutes(6).toText();
    Timer::timer->flow().Restart();
    // The recovery is due after 360 seconds, so 400 bring one unit, 4 to 5, while the refill page
    // is open.
    game.run("until EnergyRefill/Refill\nclock +400\nwait 0.1");
    EXPECT_EQ(player.energy, 5);
}

TEST_F(LevelFlowTest, AFilmHoldsTheIntroUntilItIsClosed) {
    DataLoader::loadWithoutScene();
    // Replaces the film list after the tables are loaded, so that the loading cannot overwrite it.
    DataLoader::MyMovie = {{.level = 7, .content = "看好了", .name = "missing"}};
    twoMoves().install();
    game.run("intro test 7\nuntil MoviePlayer/Panel/Text = 看好了\nwait 5");
    // Five seconds on, the intro is still held, so only the tap on Close lets it go on and the
    // board settle.
    EXPECT_TRUE(controller().is_start);
    game.run("tap MoviePlayer/Panel/Close\nsettle");
}

TEST_F(LevelFlowTest, TheClockIsOffUntilStartedAndThenEndsTheLevel) {
    enter(twoMoves());
    game.wait(2);
    EXPECT_EQ(Timer::timer->GameTime, 270);

    // One second is left. The level is still being played after 0.9 seconds and lost after 1.1,
    // which brackets the moment the clock runs out.
    Timer::timer->GameTime = 1;
    inScene<TimerUpdate>().TimeTick(true);
    game.wait(0.9f);
    EXPECT_EQ(controller().GameState, PlayState::PLAYING);
    game.wait(0.2f);
    EXPECT_EQ(controller().GameState, PlayState::LOST);
}

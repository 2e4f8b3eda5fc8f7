// The play controller's frame. The order of the steps, at the end of this file, is part of the rules.

#include <utility>

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/SpawnController.h"
#include "board/cells/CellObj.h"
#include "board/spawn/ColourDraw.h"
#include "boosters/BoosterPlacement.h"
#include "core/timers/TimeMgr.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "match/clears/ColourClears.h"
#include "multiboard/JigsawBoards.h"
#include "multiboard/LongBoard.h"
#include "multiboard/SequentialBoards.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/AToBObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/Settlement.h"
#include "play/StepCounter.h"
#include "play/phases/AllClearRetry.h"
#include "play/phases/Bonus.h"
#include "play/phases/LevelIntro.h"

namespace {

// What a step tells the frame: go on to the next step, or skip the rest. The next frame starts
// again from the first step, so a step that keeps ending the frame holds back everything after it.
enum class Then { GoOn, EndFrame };
using enum Then;

constexpr float secondsBetweenQueuedSpecials = 0.05f;
constexpr float boosterPlacementDelay = 0.5f;
constexpr float longBoardIntroDelay = 1, longBoardIntroRowSeconds = 0.2f;

Then waitWhile(bool condition) {
    return condition ? EndFrame : GoOn;
}

void checkForMatches(const Pieces& pieces) {
    for (Ref<JewelObj> piece : pieces)
        if (piece) piece->RuleChecker();
}

void silenceHints() {
    // The verdict belongs to the board that is leaving. Left set, it could make retryStuckAllClear
    // act on the next one.
    Supporter::sp->isNomove = false;
    Supporter::sp->setEnabled(false);
}

Then breakChainBoxes(GameController& game) {
    if (!game.ChainBoxCashList.empty()) game.afterMove().ChainBoxCashListGoOn();
    if (!game.ChainBox_BCashList.empty()) game.afterMove().ChainBox_BCashListGoOn();
    // The flags are read after both calls, so a group that starts breaking in this frame already
    // holds it.
    return waitWhile(game.Is_ChainBoxCash || game.Is_ChainBox_BCash || game.Is_MagicBoxShow);
}

Then countDownDelays(GameController& game) {
    // Runs ahead of the wait below, so the booster bar's pause keeps counting down while the
    // machine is delayed.
    if (game.PropTime > 0) game.PropTime -= frame::deltaTime();
    if (game.StartWait_DELAY <= 0) return GoOn;
    // The frame that uses up the delay still ends here. With 0.05 seconds left and frames of 0.02,
    // three frames end and the fourth goes on.
    game.StartWait_DELAY -= frame::deltaTime();
    return EndFrame;
}

void fire(GameController& game, const Ref<JewelObj>& special) {
    Jewel& jewel = special->jewel;
    if (!isColourClearer(jewel.JewelPower)) {
        if (jewel.JewelPower == Power::BOOM) jewel.is_DestroyAnim = true;
        special->Destroy(1, true, 0, true, true);
        return;
    }
    // No swapped partner gives a colour here, so one is drawn for the board.
    const int colour = ColourDraw::RandomJewelType(liveBoard());
    jewel.is_DestroyAnim = true;
    if (jewel.JewelPower == Power::MAGIC)
        game.colours().PDestroyType(colour, special, Power::None);
    else
        game.colours().PSixDestroy(colour, special, Power::None);
    // Marked only after the clear has been called with it; fireQueuedSpecial passes over pieces
    // that carry this mark.
    jewel.is_destroy = true;
}

Then fireQueuedSpecial(GameController& game) {
    Pieces& queue = game.PowerJewelDestroyList;
    if (queue.empty()) return GoOn;

    // Specials that an earlier blast has already taken are passed over. They stay in the queue
    // until no usable one is left, and then the whole queue is dropped.
    const int next = queue.indexIf([](const Ref<JewelObj>& piece) { return piece && !piece->jewel.is_destroy; });
    if (next < 0) {
        queue.clear();
        return EndFrame;
    }
    const Ref<JewelObj> special = queue[next];
    // Copied and taken out before it fires, so the queue may change during the blast.
    queue.removeAt(next);
    // countDownDelays spends this before the queue is looked at again, which spaces the specials
    // out.
    game.StartWait_DELAY = secondsBetweenQueuedSpecials;
    fire(game, special);
    return EndFrame;
}

Then waitForPiecesToLand(GameController& game) {
    return waitWhile(!game.Is_stable);
}

Then recheckBeltPieces(GameController& game) {
    checkForMatches(game.needCheck);
    return GoOn;
}

Then clearMarksOfLastPass(GameController& game) {
    // These marks last until the pieces rest, and go before resolveMatches so that its pass starts
    // without them.
    for (const auto& piece : std::exchange(game.Is_NewInit, {}))
        if (piece) piece->jewel.is_NewInit = false;
    for (const auto& cell : std::exchange(game.Is_NewJam, {}))
        if (cell) cell->cell.is_NewJam = false;
    for (const auto& piece : std::exchange(game.HasDestroyList, {}))
        if (piece) piece->jewel.has_destroy = false;
    return GoOn;
}

/// The countdowns fall on every settled frame of a move, not once a move.
Then returnEscapedBalloons(GameController& game) {
    if (!game.isMove) return GoOn;
    // A countdown of 2 falls to 1 on one settled frame and to 0 on the next, which requests a
    // balloon. Finished entries are removed after the loop, so the list does not shift while it is
    // walked.
    for (int& countdown : game.QiqiuMissList)
        if (--countdown == 0) TimeMgr::Wait(0, [&game] { game.afterMove().ShowQiqiu(); });
    game.QiqiuMissList.removeIf([](int countdown) { return countdown == 0; });
    return GoOn;
}

Then resolveMatches(GameController& game) {
    game.resolution().CheckBoomPower();
    checkForMatches(game.CheckRuleList);
    // Emptied before the matches are destroyed, so pieces queued by that destruction are kept for
    // the next pass.
    game.CheckRuleList.clear();
    game.resolution().DestroyJewelList();
    return GoOn;
}

Then dampCascadesAfterWin(GameController& game) {
    if (game.isWin && game.GameState == PlayState::WIN) inScene<Bonus>().addColourForCombo(game.combo);
    return GoOn;
}

Then waitForResolution(GameController& game) {
    return waitWhile(game.Is_stop || game.Is_MagicOrSixPlay);
}

Then placeOwedDropTargets(GameController& game) {
    if (game.diaoluo < 1) return GoOn;
    game.goals().placeOwedDropTargets();
    // The debt is now zero, so the next frame passes this step, after the earlier steps have seen
    // the new pieces.
    return EndFrame;
}

Then runTransporters(GameController& game) {
    if (game.is_A_To_B_Move) return EndFrame;
    if (game.A_To_B_ActList.empty()) return GoOn;

    for (Ref<JewelObj> piece : game.A_To_B_ActList)
        if (piece && !piece->object().require<AToBObj>()->has_move) game.afterMove().A_To_B_move(piece);
    // While this is set, every frame that gets here ends above, so the move cannot be closed and
    // no input is taken until the transport clears it.
    game.is_A_To_B_Move = true;
    return EndFrame;
}

Then scrollLongBoard(GameController& game) {
    if (!GribManager::cell->isLongMap || game.is_start || game.GameType != GameMode::Clear) return GoOn;

    LongBoard& longBoard = JewelSpawner::spawn->longBoard();
    if (!(liveBoard().Is_Fall ? longBoard.checkMoveOnFall() : longBoard.checkMoveOnClear())) return GoOn;
    // Later frames now stop at waitForPiecesToLand until the board is marked stable again.
    game.unsettle();
    return EndFrame;
}

Then settleWonLevel(GameController& game) {
    if (game.GameState != PlayState::WIN || game.is_showtime) return GoOn;

    // `exchange` yields the old value: the first pass sweeps the obstacles, and a later one begins
    // the settlement. Since the frame ends in between, whatever the sweep sets off has to pass the
    // waiting steps first.
    if (std::exchange(game.is_CheckAllzhanaiwu, true))
        game.settlement().begin();
    else
        game.settlement().GetAllObstacle();
    return EndFrame;
}

Then forgetLastRefill(GameController&) {
    SpawnController::spawn->h.fill(0);
    SpawnController::spawn->NewJewelList.clear();
    return GoOn;
}

Then openLevel(GameController& game) {
    // The opening takes one branch a frame: the slide through the boards, then the run along a
    // long board, then the intro. `is_start` stays set until the last, so each frame that gets
    // this far comes back here.
    if (!game.is_start) return GoOn;

    if (game.startMove) {
        silenceHints();
        game.sequence().FirstMapMove();
    } else if (game.startLongMapMove) {
        // The run to the far end comes first, behind the cover.
        if (game.Loading->active()) return EndFrame;
        game.startLongMapMove = false;
        game.unsettle();
        TimeMgr::Wait(longBoardIntroDelay, [&game] {
            // The distance is in rows: a `LongMapCount` of 2 gives minus two board heights.
            JewelSpawner::spawn->longBoard().moveWholeJewel(longBoardIntroRowSeconds, -boardSize * game.LongMapCount);
        });
    } else {
        game.is_start = false;
        // Holds the machine for the length of the intro, so no move can be made under it.
        game.StartWait_DELAY = LevelIntro::seconds;
        inScene<LevelIntro>().play();
    }
    return EndFrame;
}

Then slideBetweenBoards(GameController& game) {
    // The last move on a board is closed first: its obstacles act on that board, and it may have been the last step.
    if ((!game.MapMove && !game.passMove) || game.isMove || game.isProp) return GoOn;

    silenceHints();
    if (game.MapMove) game.jigsaw().JiemiMapMove(game.MapMoveType);
    if (game.passMove) game.sequence().PassMapMove();
    // The frame is not ended, which is why placeWaitingBoosters and takeInput test the two slide
    // flags themselves.
    return GoOn;
}

Then beginPlay(GameController& game) {
    // The flag is set before the call, so the chosen boosters are applied once. Standing after
    // openLevel, this waits until the intro is over.
    if (!std::exchange(game.CheckPopUse, true)) game.boosterPlacement().PopUse();
    return GoOn;
}

Then playBonus(GameController& game) {
    if (!game.is_showtime || game.Is_ShowTimeEnd || game.tiaoguo) return GoOn;

    // Steps are turned into specials first; the specials are queued once none are left.
    if (game.GameStep < 1) {
        inScene<Bonus>().queueSpecials();
        return EndFrame;
    }
    if (game.Is_ShowTimeAnim)
        inScene<Bonus>().convertSteps();
    else if (!game.Is_Anim)
        game.Is_ShowTimeAnim = game.Is_Anim = true;
    return GoOn;
}

Then placeWaitingBoosters(GameController& game) {
    if (!game.isWin && game.GameState == PlayState::PLAYING && !game.MapMove && !game.passMove)
        game.boosterPlacement().placeWaiting(boosterPlacementDelay);
    return GoOn;
}

Then handOverToWinScreen(GameController& game) {
    // Tested again although earlier steps waited for it, because the steps in between can unsettle
    // the board within the same frame.
    const bool quiet = game.Is_stable && !game.Is_stop && !game.Is_MagicOrSixPlay;
    if (!game.isWin || game.isOver || !game.Is_ShowTimeEnd || !quiet) return GoOn;
    inScene<Bonus>().AfterWin();
    return EndFrame;
}

Then closeMove(GameController& game) {
    if (!game.isMove && !game.isProp) return GoOn;
    // After the last step the move stays open while something flies to the goal panel, so it is
    // not closed on an outdated count.
    if (game.GameStep == 0 && game.Is_CollectPlay) return GoOn;

    const bool isMove = game.isMove;
    // A move on a board with belts comes through here twice. The first time it starts the belts
    // and stops the machine; once `isLvdaiend` is set, the second closes the move.
    if (isMove && !game.isWin && !game.isLvdaiend && !game.LvdaiList.empty()) {
        game.setEnabled(false);
        game.afterMove().StartLvDai();
        return EndFrame;
    }
    game.afterMove().CheckMagicbox();
    // A reshuffle is closed by the same path but costs no step.
    if (isMove) game.steps().SubStep();
    game.LineMode_btn->require<Button>()->setEnabled(true);
    game.isProp = false;
    return GoOn;
}

Then allowHints(GameController& game) {
    game.isNeedToGetSupporter = true;
    return GoOn;
}

Then waitUnlessPlaying(GameController& game) {
    return waitWhile(game.isWin || game.GameState != PlayState::PLAYING);
}

Then retryStuckAllClear(GameController& game) {
    // Only a board that is to be emptied is handled here; in other modes the verdict is left
    // standing and input goes on.
    if (!Supporter::sp->isNomove || game.GameType != GameMode::AllClear) return GoOn;
    game.start(AllCleanRetry());
    return EndFrame;
}

Then takeInput(GameController& game) {
    if (!game.MapMove && !game.passMove) game.input().JewelSelecter();
    return GoOn;
}

// The place of a step decides what it may take for granted, so moving one changes the rules.
// closeMove, for example, must come before takeInput, or a new swap could start before the last
// was counted.
constexpr Then (*stepsOfAFrame[])(GameController&) = {
    breakChainBoxes,        //
    countDownDelays,        //
    fireQueuedSpecial,      //
    waitForPiecesToLand,    // From here on every piece rests.
    recheckBeltPieces,      //
    clearMarksOfLastPass,   //
    returnEscapedBalloons,  //
    resolveMatches,         //
    dampCascadesAfterWin,   //
    waitForResolution,      // From here on nothing is left to clear.
    placeOwedDropTargets,   //
    runTransporters,        //
    scrollLongBoard,        //
    settleWonLevel,         //
    forgetLastRefill,       //
    openLevel,              //
    slideBetweenBoards,     //
    beginPlay,              //
    playBonus,              //
    placeWaitingBoosters,   //
    handOverToWinScreen,    //
    closeMove,              //
    allowHints,             //
    waitUnlessPlaying,      // From here on it is the player's turn.
    retryStuckAllClear,     //
    takeInput,
};

}  // namespace

void GameController::onUpdate() {
    // Holding stops the whole frame, the countdowns of countDownDelays included.
    if (isHeld()) return;
    for (const auto step : stepsOfAFrame)
        if (step(*this) == EndFrame) return;
}

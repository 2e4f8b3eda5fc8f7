/*
 * Closes settled moves and judges whether a board is won or the steps have run out. SubStep()
 * books the step, gives warning and praise, runs AfterMove() and only then looks for the loss.
 * WinChecker() applies the test of the given mode; a won board ends the level if it is the last,
 * and otherwise pauses play until passMove is set. Both share the controller's state: GameState
 * decides how far each call goes, and boardCounted keeps a board from being counted twice.
 */
#include "play/StepCounter.h"

#include <utility>

#include "board/SpawnController.h"
#include "board/cells/CellObj.h"
#include "boosters/BoosterBar.h"
#include "core/DataLoader.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "multiboard/JigsawBoards.h"
#include "pieces/AfterMoveSequence.h"
#include "play/GameController.h"
#include "play/PlayCharacters.h"
#include "play/PraiseController.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/WinEffects.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PauseMenu.h"
#include "tutorial/AIGame.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(StepCounter) {}

namespace {

constexpr float restBeforeNextBoard = 1;

// Each threshold passed adds one: combos 4 and 5 give word 1, 6 to 8 give 2, and 9 or more give 3.
// Below 4 there is no praise. The animation counts words from 1, the voices from 0.
void praiseCascade(int combo) {
    const int word = (combo >= 4) + (combo >= 6) + (combo >= 9);
    if (word == 0) return;
    constexpr std::array voices = {&PraiseController::Good, &PraiseController::Excellent, &PraiseController::Yikes};
    (praise().*voices[word - 1])();
    EffectSpawner::effect->celebration().PraiseAnim(word);
}

void advanceGuidedMoves(GameController& game) {
    if (game.limitStep > game.MoveStep) game.input().checkIsLimit();
    if (game.limitStep == game.MoveStep) game.input().LinitOff();
}

// Also 0 when there are no goals, which is why isBoardWon() tests for an empty Target as well.
int goalsLeft(const GameController& game) {
    int left = 0;
    for (const Goal& goal : game.Target) left += goal.count;
    return left;
}

void runOutOfSteps(GameController& game) {
    game.setEnabled(false);
    SpawnController::spawn->setEnabled(false);
    if (AIGame::IsRunning())
        AIGame::OnGameOver(false);
    else
        Timer::timer->flow().Lost(Loss::OutOfSteps);
}

// A hole in CellMap must have a GameMap value of 0 or less, and any other square a value other
// than 0. A single mismatch fails the board.
bool matchesPattern(const Board& board) {
    return std::all_of(allSquares.begin(), allSquares.end(), [&](GridPos pos) {
        return board.CellMap(pos).Type == CellCodes::Hole ? board.GameMap(pos) <= 0 : board.GameMap(pos) != 0;
    });
}

bool isBoardWon(const GameController& game, GameMode mode) {
    if (mode == GameMode::AllClear) return liveBoard().pieces().empty();
    if (mode == GameMode::Map) return matchesPattern(liveBoard());
    return mode == GameMode::Clear && !game.Target.empty() && goalsLeft(game) == 0;
}

/// A collected drop target comes back while the goal needs more than are in play.
void oweDropTargetIfShort(GameController& game) {
    if (!liveBoard().Is_Fall || game.FallCollectCount < 1) return;

    // Those already owed in diaoluo count as in play, or each check would owe the same one again.
    // With a goal of 3, CheckFall() at 1 and diaoluo at 1, the sum is 2, so diaoluo rises to 2;
    // the next check then finds 3 and stops.
    const int inPlay = game.afterMove().CheckFall() + game.diaoluo;
    for (const Goal& goal : game.Target)
        if (GoalKind::isDrop(goal.kind) && goal.count <= inPlay) return;
    --game.FallCollectCount;
    ++game.diaoluo;
}

// Brings back at most one balloon a call, and only the first balloon goal in Target is looked at.
void oweBalloonIfShort(GameController& game) {
    if (!game.Is_Qiqiu || game.QiqiuCollectCount < 1) return;
    const int onBoard = game.afterMove().CheckQiqiu();
    for (const Goal& goal : game.Target) {
        if (goal.kind != codeOf(PieceKind::Qiqiu)) continue;
        if (onBoard >= goal.count) return;
        game.afterMove().ShowQiqiu();
        --game.QiqiuCollectCount;
        return;
    }
}

void restObstacles(GameController& game) {
    // The flag is cleared as it is read, so the refill happens once, and Timer::onUpdate(), which
    // tests the same flag, does not end the run a second time.
    if (std::exchange(game.is_A_To_B_Move, false)) game.resolution().dropjewel();
    game.A_To_B_ActList.clear();
    game.afterMove().restMagicBoxes();
}

bool isOnLastBoard(const GameController& game) {
    // Leaves this board out of the count once it has been added, so the answer is the same before
    // and after. With ChildMapCount 1, the second board gives 1 - 0 before it is counted and 2 - 1
    // afterwards.
    const int wonBefore = game.PassMapCount - (game.boardCounted ? 1 : 0);
    return game.is_JiemiMap || wonBefore >= game.ChildMapCount;
}

void winLevel(GameController& game) {
    // Any later WinChecker() call now stops at its test for PLAYING, so the level is won only
    // once.
    game.GameState = PlayState::WIN;
    if (game.MapMove) game.jigsaw().dropMove();
    game.winsetp = game.GameStep;
    game.SoapAndStar->at<Text>("soap/count")->text = toText(DataLoader::player.soap);
    game.SoapAndStar->at<Text>("star/count")->text = toText(DataLoader::player.star);
    game.steps().stopWarning();
    for (const Ref<CellObj>& cell : liveBoard().GribCellObj)
        if (cell) cell->showDropDestination(false);
    PlayRuleCtrl::character().SetState(PlayRuleCtrl::StateList::huxi);

    Timer::timer->setEnabled(false);
    inScene<PauseMenu>().hide();
    if (!game.is_JiemiMap) inScene<PauseMenu>().SettingBtn->setActive(false);
}

}  // namespace

void StepCounter::SubStep() {
    GameController& game = controller();
    game.isMove = game.isLvdaiend = false;
    // The step is taken off before the state is tested, so it counts even when the rest of the
    // method is skipped.
    EffectSpawner::effect->SetStep(--game.GameStep);
    if (!isAnyOf(game.GameState, PlayState::PLAYING, PlayState::PAUSE)) return;

    const Ref<PlayGuideCtrl> guide = PlayGuideCtrl::_guide;
    if (guide && !guide->CheckGuideDone()) guide->setEnabled(true);
    if (game.GameStep >= 1 && game.GameStep <= fewSteps) {
        PlayRuleCtrl::character().SetState(PlayRuleCtrl::StateList::chijing);
        Func::PlayAnim(game.step->object(), "Warn");
    } else {
        stopWarning();
    }
    // Has to come before combo is reset at the end of this method, as it reads the length of the
    // cascade just finished.
    praiseCascade(game.combo);
    Supporter::sp->setEnabled(true);
    EffectSpawner::effect->ComBoClean();
    game.afterMove().AfterMove();
    advanceGuidedMoves(game);

    if (game.GameStep < 1) runOutOfSteps(game);
    // The exchange is reached only when one step and one goal item are left, so PopTips is not
    // used up earlier and the hint shows once.
    if (game.GameStep == 1 && goalsLeft(game) == 1 && !std::exchange(game.PopTips, true))
        game.boosterBar().TipsForUseProp();
    game.combo = 0;
}

void StepCounter::stopWarning() {
    Func::PlayAnim(controller().step->object(), "Rest");
}

void StepCounter::WinChecker(GameMode mode) {
    GameController& game = controller();
    const bool boardWon = isBoardWon(game, mode);
    // Set before the early returns below, so isWin is up to date after every call, also when the
    // board is not won.
    game.isWin = boardWon && isOnLastBoard(game);
    if (!boardWon) {
        if (mode == GameMode::Clear) {
            oweDropTargetIfShort(game);
            oweBalloonIfShort(game);
        }
        return;
    }
    restObstacles(game);
    if (game.GameState != PlayState::PLAYING) return;

    const bool justWon = !std::exchange(game.boardCounted, true);
    if (justWon) ++game.PassMapCount;
    game.Selector->setActive(false);
    Supporter::sp->setEnabled(false);
    if (game.isWin) return winLevel(game);

    game.GameState = PlayState::PAUSE;
    game.isNeedToGetSupporter = false;
    // Only the call that counted the board starts this wait, so passMove is set once for each
    // board.
    if (justWon) TimeMgr::Wait(restBeforeNextBoard, [&game] { game.passMove = true; });
}

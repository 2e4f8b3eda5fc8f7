/*
 * Plays levels without a player, one run in each loaded scene, and collects the figures of the
 * runs that it wins. Each frame onLateUpdate either ends the run or, once the board waits for
 * input, makes one swap or asks for a reshuffle. Wins arrive through AddGatherInfo, which must
 * come before OnGameOver, since that may write the level's file and empty the list. The component
 * goes with its scene, so the level, the run count and the gathered runs are kept in variables of
 * this file.
 */
#include "tutorial/AIGame.h"

#include "board/SpawnController.h"
#include "core/player/PLayerInfo.h"
#include "core/tables/GameTables.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/storage/DataFolder.h"
#include "match/MoveEvaluation.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

COMPONENT(AIGame) {
    FIELD(MapID);
    FIELD(MapEndID);
    FIELD(AIRunCount);
    FIELD(AIDiscardNum);
}

namespace {

constexpr int longCascade = 6;

// These outlive the scene of one run.
int m_nMapID = -1;
// Counts the run in progress too, and lost runs as well as won ones.
int ms_RunningCount = 0;
List<AIGatherInfo> m_AllGatherInfos;
bool finished = false;

}  // namespace

bool AIGame::IsRunning() {
    return Instance && Instance->enabled();
}

bool AIGame::hasFinished() {
    return finished;
}

void AIGame::onCreate() {
    ++ms_RunningCount;
    if (Instance) {
        logs::warn("Disable Last");
        Instance->object().setActive(false);
    }
    Instance = this;
}

void AIGame::onStart() {
    // Only the first run takes the level from the field; later scenes keep the one that OnGameOver
    // chose.
    if (m_nMapID < 0) m_nMapID = MapID;
}

void AIGame::onLateUpdate() {
    if (runEnded_ || finished) return;
    GameController& game = controller();
    if (game.GameType == GameMode::AllClear) {
        logs::error("nMapID: {} is all clear type, skip ", m_nMapID);
        return OnGameOver(false);
    }
    if (game.is_JiemiMap) {
        logs::error("nMapID: {} is a jigsaw set, skip ", m_nMapID);
        return OnGameOver(false);
    }
    // Steps never run out under the bot, but a board that no reshuffle can mend still loses the level.
    if (game.GameState == PlayState::LOST) return OnGameOver(false);
    if (std::exchange(m_nLastScore, game.Score) != game.Score)
        logs::info("GameController.action.Score: {}", game.Score);
    if (game.input().isWaitingForPlayer() && !game.isMove && (!mayMove || mayMove())) playBestSwap();
}

void AIGame::playBestSwap() {
    List<AI::SwitchOp> m_listOp = MoveEvaluation::GetALLJewelInfo();
    if (m_listOp.empty()) return askForReshuffle();

    m_listOp.sort(AI::SwitchOp::SortSwap);
    const auto [from, to, value] = m_listOp.first();
    logs::info("op value:{} {},{},{},{}", value, from.x, from.y, to.x, to.y);
    Supporter::sp->RefreshTime();
    Supporter::sp->StopSuggestionAnim();
    controller().input().RuleChecker(liveBoard().JewelGribScript(from), liveBoard().JewelGribScript(to));
    ++m_nMoveStep;
}

// Gives up when no swap was made since the last request. At step 12 the first request stores 12
// and reshuffles; if the board is still stuck at step 12, the second ends the run.
void AIGame::askForReshuffle() {
    if (m_nNoMoreMoveStep == m_nMoveStep) return OnGameOver(false);
    m_nNoMoreMoveStep = m_nMoveStep;
    SpawnController::spawn->NomoremoveAnim(false);
    logs::info("m_nNoMoreMoveCount: {}", ++m_nNoMoreMoveCount);
}

// A cascade is counted when the number falls: waves 1 to 7 followed by 1 add one long cascade,
// since 1 < 7 and 7 >= 6.
void AIGame::SetCombo(int combo) {
    AIGame& bot = *Instance;
    bot.curMaxCombo = std::max(bot.curMaxCombo, combo);
    // A lower number means that the next move has begun.
    if (combo < bot.curCombo && bot.curCombo >= longCascade) ++bot.curCombo6Hit;
    bot.curCombo = combo;
}

void AIGame::AddGatherInfo(int, int step) {
    AIGame& bot = *Instance;
    // No later move follows to close the winning cascade, so it is counted here.
    if (bot.curCombo >= longCascade) ++bot.curCombo6Hit;
    m_AllGatherInfos.add({m_nMapID, ms_RunningCount, {step, bot.curMaxCombo, bot.curCombo6Hit}});
    if (bot.onWin) bot.onWin(m_AllGatherInfos.last());
}

void AIGame::OnGameOver(bool) {
    AIGame& bot = *Instance;
    // Later calls in the same run do nothing, so a level or a run cannot be skipped.
    if (std::exchange(bot.runEnded_, true)) return;
    controller().setEnabled(false);

    if (ms_RunningCount >= bot.AIRunCount) {
        // The exchange leaves the list empty for the next level's runs.
        AIResults::saveFile(dataFolder::path(), std::exchange(m_AllGatherInfos, {}), bot.AIDiscardNum);
        ms_RunningCount = 0;
        // Decided before the level number rises, so that MapEndID itself is still played. With 5
        // to 6, level 5 moves on to 6, and the end of 6 stops the bot without loading a scene.
        finished = m_nMapID >= bot.MapEndID;
        if (finished) return;
        ++m_nMapID;
    }
    // Levels count from 1, the table from 0.
    PLayerInfo::MapPlayer = GameTables::MyData[m_nMapID - 1];
    scenes::load("PlayScene");
    logs::info("PlaySceneLoaded:");
}

namespace {

const statics::Reset resetAIGameState(statics::Order::Features,
                                      statics::restore(m_nMapID, ms_RunningCount, m_AllGatherInfos, finished));

}  // namespace

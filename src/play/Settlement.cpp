/*
 * Runs what follows a win on the board: the sweep of leftover obstacles, the booking of coins, and
 * the way out through the skip button. The sweep hands each obstacle a growing delay and keeps the
 * game controller off until the longest has passed. begin() sets several timers at once, and
 * Skip() cuts them short by setting tiaoguo, which the last of them reads. Coins are summed in the
 * controller's GoldGet; the counter only displays that sum, so it has to be written again after a
 * change.
 */
#include "play/Settlement.h"

#include "board/cells/CellObj.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/PlayCharacters.h"
#include "play/Timer.h"
#include "play/phases/LevelIntro.h"
#include "play/screen/PopUpHost.h"
#include "tutorial/AIGame.h"

COMPONENT(Settlement) {
    FIELD(counter);
    FIELD(boosterSlots);
    HANDLER(Skip);
}

namespace {

// Seconds from the call of begin(), not from one another.
constexpr float bannerAt = 0.7f, skipButtonAt = 1.9f, bonusAt = 2;
/// The bot's own step budget is all but endless.
constexpr int botBonusSteps = 4;

/// The delays of one kind of obstacle: they break one after another, faster and faster.
class Cadence {
public:
    // Returns the present end, then moves it on by 0.4 / n, but by no less than 0.03. The first
    // four calls give 0, 0.4, 0.6 and 0.733; from the 14th gap on the floor holds, since 0.4 / 14
    // is less than 0.03.
    float next() {
        const float delay = end_;
        end_ += std::max(firstGap / static_cast<float>(++count_), shortestGap);
        return delay;
    }
    // One gap past the last delay handed out, so a wait this long outlasts the start of the last
    // break. It stays 0 if next() was never called.
    float end() const { return end_; }

private:
    static constexpr float firstGap = 0.4f, shortestGap = 0.03f;

    int count_ = 0;
    float end_ = 0;
};

constexpr PieceKind sweptKinds[] = {
    PieceKind::Ice, PieceKind::Bubble, PieceKind::JewelLock, PieceKind::JewelIce, PieceKind::Foam,
    PieceKind::Pot, PieceKind::Soda,   PieceKind::JamBottle, PieceKind::ChainBox, PieceKind::ChainBox_B,
};

int hitsToSweep(const Jewel& jewel) {
    if (isAnyOf(jewel.Type, PieceKind::JewelLock, PieceKind::Foam, PieceKind::Pot)) return 1;
    // The last life of a cover is that of the piece inside.
    return jewel.Type == PieceKind::JewelIce ? jewel.JewelLife - 1 : jewel.JewelLife;
}

/// These two return the seconds that the sweep takes: 0 when it finds nothing.
float sweepPieces() {
    float seconds = 0;
    const Pieces pieces = liveBoard().pieces();
    for (const PieceKind kind : sweptKinds) {
        // A new cadence for each kind lets all kinds start at 0 side by side. The sweep thus lasts
        // as long as its slowest kind, not as long as their sum.
        Cadence cadence;
        for (const Ref<JewelObj>& piece : pieces) {
            if (!piece || !piece->is(kind)) continue;
            if (!isCover(kind)) controller().unsettle();
            piece->Destroy(hitsToSweep(piece->jewel), false, cadence.next(), true, false);
        }
        seconds = std::max(seconds, cadence.end());
    }
    return seconds;
}

// Jam and the other cells keep a cadence each and run side by side. Cells with a CellType below 1,
// and those of kind d_LvDai, are passed over and add no time.
float sweepCells() {
    Cadence soap, jam;
    for (const Ref<CellObj>& cell : liveBoard().GribCellObj) {
        if (!cell || cell->cell.CellType < 1) continue;
        if (cell->cell.Type == CellKind::Jam)
            cell->JamAllCash(jam.next());
        else if (cell->cell.Type != CellKind::d_LvDai)
            cell->SoapAllCash(soap.next());
    }
    return std::max(soap.end(), jam.end());
}

// One coin for each step left, plus what GetGoldType gives for the power of each Jewel or Bubble
// piece.
int coinsForSkipping(const GameController& game) {
    int coins = game.GameStep;
    for (const Ref<JewelObj>& piece : liveBoard().pieces())
        if (isAnyOf(piece->jewel.Type, PieceKind::Jewel, PieceKind::Bubble))
            coins += GetGoldType(piece->jewel.JewelPower);
    return coins;
}

}  // namespace

void Settlement::GetAllObstacle() {
    controller().setEnabled(false);
    const float pieceSeconds = sweepPieces();
    // Both sweeps start now, so the longer one sets the wait. Only broken pieces call for a
    // refill; a sweep that found nothing but cells skips dropjewel().
    TimeMgr::Wait(std::max(pieceSeconds, sweepCells()), [needsRefill = pieceSeconds > 0] {
        controller().setEnabled(true);
        if (needsRefill) controller().resolution().dropjewel();
    });
}

void Settlement::begin() {
    GameController& game = controller();
    // Timer::onStart() adds one to this count on each entry, so a win has to set it back to 0.
    prefs::setInt(Timer::MAPFALLTIME, 0);
    // Bar and jigsaw levels pay what the main level of their number does.
    game.GoldGet += DataLoader::MyData[PLayerInfo::MapPlayer->Level - 1]->Glod;
    counter->text = toText(game.GoldGet);
    game.combo = 0;
    game.is_showtime = true;
    game.isNeedToGetSupporter = false;
    Supporter::sp->setEnabled(false);
    game.setEnabled(false);

    TimeMgr::Wait(bannerAt, [&game] {
        inScene<LevelIntro>().announceWin();
        game.goals().hide();
    });
    Func::DelayedSetable(skipButtonAt, boosterSlots, false);
    Func::DelayedSetable(skipButtonAt, game.SkipTheSettlement, true);
    // The skip button appears 0.1 seconds before this fires, so tiaoguo is tested when the timer
    // runs out, not when it is set. Without the test a skipped level would get its controller
    // switched on again.
    TimeMgr::Wait(bonusAt, [&game] {
        if (!game.tiaoguo) game.setEnabled(true);
    });

    if (AIGame::IsRunning()) {
        AIGame::AddGatherInfo(game.Score, game.MoveStep);
        game.GameStep = botBonusSteps;
    }
}

void Settlement::Skip() {
    GameController& game = controller();
    // A second press finds isOver set and pays nothing.
    if (game.isOver) return;

    game.GoldGet += coinsForSkipping(game);
    game.tiaoguo = game.isOver = true;
    game.setEnabled(false);
    sounds().audiosource->stop();
    if (Cinematic::PoolRoot) Cinematic::PoolRoot->setActive(false);
    counter->text = toText(game.GoldGet);
    game.step->text = "0";
    Timer::timer->popUps().showWinAtOnce();
}

void Settlement::showVacuum() {
    GameController& game = controller();
    if (game.Xichenqi->active()) return;

    game.NPC->setLocalRotation({0, 180, 0});
    PlayRuleCtrl::character().SetLurraState(PlayRuleCtrl::StateList::jiesuan);
    counter->text = toText(game.GoldGet);
    game.Xichenqi->setActive(true);
    game.Xichenqi->require<XichenqiCtrl>()->SetLurraState(0);
}

void Settlement::showGold() {
    counter->text = toText(controller().GoldGet);
    Func::CallAnim(0, counter->object().parent()->at("soap"), "GoldAdd");
}

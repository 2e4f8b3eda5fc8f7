// The part of `SpawnController` that deals the plain pieces anew.

#include "board/SpawnController.h"
#include "core/player/PLayerInfo.h"
#include "core/tables/LevelTables.h"
#include "engine/base/Random.h"
#include "match/Matcher.h"
#include "match/Supporter.h"
#include "pieces/Shapes.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/WinEffects.h"
#include "play/screen/LevelFlow.h"
#include "tutorial/AIGame.h"

namespace {

constexpr float checkSeconds = 1.5f, noticeSeconds = 0.5f, flightSeconds = 1.2f;
// These bound the search, so a board on which no deal gives a move still ends it.
constexpr int maxDeals = 200, maxPartners = 20;

/// An all-clear level without a move starts again, and is not reshuffled.
bool retriesInstead() {
    return controller().GameType == GameMode::AllClear;
}

void showNotice(bool shown) {
    for (const Ref<Object>& part : {Timer::timer->Nomove, Timer::timer->Nomove2})
        if (part) part->setActive(shown);
}

// Stops or resumes play as a whole: the two flags and both components change together.
void setPlaying(bool playing) {
    GameController& game = controller();
    game.Is_stop = !playing;
    game.Is_stable = playing;
    game.setEnabled(playing);
    Supporter::sp->setEnabled(playing);
}

// Covered and special pieces are left out and keep their squares; the rest fly to `middle` while
// the board still lists them where they were.
Pieces gatherPlainPieces(Vec2 middle) {
    Pieces pieces = liveBoard().pieces();
    pieces.removeIf([](const Ref<JewelObj>& piece) { return !piece->jewel.isPlain(); });
    List<Ref<Object>> objects;
    for (const Ref<JewelObj>& piece : pieces) objects.add(piece->object());
    EffectSpawner::effect->celebration().JewelRearrange_back(objects, middle);
    return pieces;
}

/// Swaps every piece with a partner, preferring one with which neither stands in a match. Needs three pieces, since
/// the last is nobody's partner.
void ListRandom(Pieces& pieces) {
    // Swaps on the board and in the list, so an index keeps meaning the same square, and a second
    // call with the same indices undoes the first.
    const auto exchange = [&](int a, int b) {
        Matcher::SwapJewelPosition(liveBoard(), pieces[a], pieces[b]);
        std::swap(pieces[a], pieces[b]);
    };
    const auto isMatched = [&](int index) { return Shapes::getList(pieces[index]).size() > 2; };

    for (int index = 0; index < pieces.size(); ++index) {
        for (int attempts = 1;; ++attempts) {
            // The upper bound is excluded, so with two pieces index 0 could draw only itself and
            // the loop would not end. `dealUntilMove` deals only from three pieces up.
            int partner = index;
            while (partner == index) partner = rng::range(0, pieces.size() - 1);
            exchange(index, partner);
            // The swap of the 20th attempt stands even if it leaves a match; a failed earlier one
            // is undone before the next draw.
            if (attempts == maxPartners || (!isMatched(index) && !isMatched(partner))) break;
            exchange(index, partner);
        }
    }
}

/// Says whether there is a move. If no deal gives one, every piece is back on its square.
bool dealUntilMove(Pieces& pieces) {
    // `ListRandom` reorders `pieces`, so this copy is what still pairs each piece with its entry
    // in `squares`.
    const Pieces first = pieces;
    List<GridPos> squares;
    for (const Ref<JewelObj>& piece : pieces) squares.add(piece->square());

    for (int deals = 0; deals < maxDeals && pieces.size() >= 3; ++deals) {
        ListRandom(pieces);
        // Despite its name, `isNoMoreMove` is read here and in `check` as true when a move exists.
        // Each deal goes on from the result of the one before.
        if (Supporter::sp->isNoMoreMove()) return true;
    }
    pieces = first;
    for (int i = 0; i < pieces.size(); ++i) liveBoard().put(pieces[i], squares[i]);
    return Supporter::sp->isNoMoreMove();
}

}  // namespace

Routine SpawnController::check() {
    co_await waitSeconds(checkSeconds);
    if (Supporter::sp->isNoMoreMove() || controller().isWin || PLayerInfo::MODE != PLayerInfo::mapMode) co_return;
    if (retriesInstead()) co_return;
    Timer::timer->NoSelect->setActive(true);
    NomoremoveAnim(false);
}

void SpawnController::NomoremoveAnim(bool is_Pop) {
    // A second call during a reshuffle is dropped, or two routines would deal the same pieces.
    // With `is_Pop` the reshuffle also runs on all-clear levels.
    if (reshuffling_ || (!is_Pop && retriesInstead())) return;
    start(ReSpawnGrib(is_Pop));
}

Routine SpawnController::ReSpawnGrib(bool is_Pop) {
    reshuffling_ = true;
    setPlaying(false);
    if (!is_Pop) {
        showNotice(true);
        if (PLayerInfo::MapPlayer) TaikingDataCtrl::RegroupInfo(PLayerInfo::MapPlayer->Level);
    }
    co_await waitSeconds(noticeSeconds);

    Pieces pieces = gatherPlainPieces(GetMiddlePos());
    co_await waitSeconds(flightSeconds);

    // Pieces may have gone during the flight, and those must not be dealt or put back.
    pieces.removeIf([](const Ref<JewelObj>& piece) { return !piece || piece->isLeaving; });
    const bool hasMove = dealUntilMove(pieces);
    EffectSpawner::effect->celebration().JewelRearrange_out(pieces);
    co_await waitSeconds(flightSeconds);

    reshuffling_ = false;
    showNotice(false);
    // Only a reshuffle without `is_Pop` can lose the level; with it, play goes on even when no
    // move was found.
    if (!hasMove && !is_Pop) {
        Timer::timer->flow().Lost(Loss::NoMove);
        co_return;
    }
    if (!AIGame::IsRunning())
        for (const Ref<JewelObj>& piece : pieces)
            if (piece) piece->RuleChecker();
    Timer::timer->NoSelect->setActive(false);
    controller().isProp = true;
    setPlaying(true);
}

GridPos SpawnController::GetMiddlePos() const {
    // The bounds start crossed, so the first cell that is no hole sets both.
    GridPos lowest(boardSize - 1), highest(0);
    for (GridPos pos : allSquares) {
        if (liveBoard().CellMap(pos).Type == CellCodes::Hole) continue;
        lowest = glm::min(lowest, pos);
        highest = glm::max(highest, pos);
    }
    // The added 1 rounds an odd sum up: columns 2 to 7 give (2 + 7 + 1) / 2 = 5, and columns 0 to
    // 8 give 4.
    return (lowest + highest + 1) / 2;
}

/*
 * Gives each balloon its turn after a move and puts new balloons on the board. riseAll starts the
 * turns a little apart, together with a pause of the hints, and then asks for a refill once the
 * sequence is free. In its turn a balloon changes places with the piece above, and if it is at the
 * top it escapes and leaves a countdown in QiqiuMissList. The turns overlap, so each takes its own
 * hold on the controller.
 */
#include "pieces/obstacles/Balloons.h"

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceCreators.h"
#include "core/sound/SoundController.h"
#include "core/timers/Ulti.h"
#include "match/Matcher.h"
#include "match/Supporter.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/BoardQueries.h"
#include "pieces/damage/Damage.h"
#include "play/GameController.h"

namespace {

constexpr float stagger = 0.1f, swapDelay = 0.2f, riseSeconds = 0.2f, escapeSeconds = 0.5f, pauseAfter = 0.5f;
/// The countdowns to the return of a balloon that began its turn at the top, and of one that rose to it.
constexpr int missedAtTop = 1, missedOnRise = 2;

bool blocksBalloons(PieceKind kind) {
    // Foam is the one fixed kind that a balloon can pass.
    return kind == PieceKind::Monster || (isFixed(kind) && kind != PieceKind::Foam);
}

bool isAtTheTop(GridPos pos) {
    // A hole does not make a top: a single cell anywhere higher in the column is enough for the
    // answer no.
    for (int y = pos.y + 1; y < boardSize; ++y)
        if (liveBoard().GribCellObj(pos.x, y)) return false;
    return true;
}

/// The piece that the balloon can change places with, if any.
Ref<JewelObj> partnerOf(const Ref<JewelObj>& balloon) {
    // Covers a balloon that vanished during a wait, so the second look in a turn needs no test of
    // its own.
    if (!balloon || balloon->isLeaving) return {};
    const Ref<JewelObj>& above = liveBoard().JewelGribScript.orEmpty(balloon->square() + GridPos(0, 1));
    return above && !blocksBalloons(above->jewel.Type) ? above : Ref<JewelObj>();
}

Routine escape(Ref<JewelObj> balloon, int countdown) {
    balloon->play("FloatAway");
    co_await waitSeconds(escapeSeconds);
    Damage::takeAway(balloon);
    controller().QiqiuMissList.add(countdown);
}

Routine Qiqiu(Ref<JewelObj> balloon) {
    if (isAtTheTop(balloon->square())) {
        co_await escape(balloon, missedAtTop);
        co_return;
    }
    if (!partnerOf(balloon)) co_return;

    co_await waitSeconds(swapDelay);
    // A balloon above has moved on by now.
    const Ref<JewelObj> above = partnerOf(balloon);
    if (!above) co_return;
    // The board changes first, because both slides aim at the squares the pieces now own.
    Matcher::SwapJewelPosition(liveBoard(), above, balloon);
    Ulti::MoveTo(above->object(), Vec2(above->square()), riseSeconds);
    Ulti::MoveTo(balloon->object(), Vec2(balloon->square()), riseSeconds);
    balloon->play("Rise");
    balloon->queueMatchCheck();
    above->queueMatchCheck();

    // Settled before the slide, from the square just reached. A balloon that rises into the top
    // cell escapes in the same turn with countdown 2.
    const bool escapes = isAtTheTop(balloon->square());
    co_await waitSeconds(riseSeconds);
    if (balloon && escapes) co_await escape(balloon, missedOnRise);
}

Routine takeTurn(Ref<JewelObj> balloon, float delay) {
    controller().hold();
    co_await waitSeconds(delay);
    if (balloon) co_await Qiqiu(balloon);
    // Reached however the turn ends, since an early return inside it only comes back here; a
    // missed release would leave play held.
    controller().release();
}

Routine pausePlay(float seconds) {
    controller().hold();
    Supporter::sp->StopSuggestionAnim();
    Supporter::sp->setEnabled(false);
    co_await waitSeconds(seconds);
    Supporter::sp->setEnabled(true);
    controller().release();
}

bool canTakeABalloon(const Board& board, GridPos pos) {
    const Jewel* jewel = board.jewelAt(pos);
    // A cell must lie directly above, so a new balloon has somewhere to rise.
    return board.canHoldPiece(pos) && (!jewel || jewel->Type == PieceKind::Jewel) && board.cellAt(pos + GridPos(0, 1));
}

}  // namespace

void Balloons::riseAll(Pieces balloons) {
    if (balloons.empty()) return;
    AfterMoveSequence& sequence = controller().afterMove();
    float delay = 0;
    for (const Ref<JewelObj>& balloon : balloons) {
        sequence.start(takeTurn(balloon, delay));
        delay += stagger;
    }
    // Three balloons start at 0, 0.1 and 0.2 seconds, and the pause lasts 0.8. A turn of 0.2 + 0.2
    // + 0.5 seconds can outlast it, and then its own hold keeps play waiting.
    sequence.start(pausePlay(delay + pauseAfter));
    sequence.refillWhenFree();
}

void AfterMoveSequence::ShowQiqiu() {
    List<GridPos> lowest;
    // The emptiness test runs once a row, so the whole first row with room is gathered before the
    // search stops.
    for (int y = 0; y < boardSize && lowest.empty(); ++y)
        for (int x = 0; x < boardSize; ++x)
            if (canTakeABalloon(liveBoard(), {x, y})) lowest.add({x, y});
    if (lowest.empty()) return;

    JewelSpawner::spawn->creators().QiqiuInstantiate(BoardQueries::takeAny(lowest))->play("Appear");
    sounds().StarIn();
}

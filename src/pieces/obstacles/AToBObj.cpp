/*
 * Charges a transporter when it is hit and later drives it along its track. Hits add up in
 * cashTimes and enlist the piece in A_To_B_ActList; A_To_B_move then finds the track under it and
 * starts the run. The run takes one cell at a time, crushing what is there and leaving a new piece
 * behind, until the charge, the track or a blocking piece ends it.
 */
#include "pieces/obstacles/AToBObj.h"

#include "board/spawn/PieceBuilder.h"
#include "core/timers/Ulti.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/damage/Damage.h"
#include "pieces/damage/GoalCounting.h"
#include "play/GameController.h"

namespace {

constexpr float moveSeconds = 0.2f, stepSeconds = 0.25f, restSeconds = 0.5f;
constexpr int crushingHit = 99;

// An empty square does not stop a run, and neither does an ordinary jewel, which is crushed.
bool stopsTransporters(const Jewel* jewel) {
    using enum PieceKind;
    return jewel && ((jewel->Type == Jewel && isColourClearer(jewel->JewelPower)) ||
                     isAnyOf(jewel->Type, A_To_B_Satrt, Basket, Shaoping, MagicBox, Fangxiang));
}

void leaveNewPiece(GridPos square) {
    PieceBuilder::RJewelInstantiate(liveBoard(), square)->play("Appear");
}

void enter(const Ref<JewelObj>& transporter, GridPos square) {
    Board& board = liveBoard();
    if (const Ref<JewelObj> inTheWay = board.JewelGribScript(square)) {
        inTheWay->jewel.has_destroy = inTheWay->jewel.is_NewInit = false;
        inTheWay->Destroy(crushingHit, false, 0, true, false);
    }
    // Read before the put, which gives the transporter its new square. The new piece may only be
    // made once the old square is empty.
    const GridPos left = transporter->square();
    board.JewelGribScript(left) = {};
    board.put(transporter, square);
    leaveNewPiece(left);
}

void arrive(const Ref<JewelObj>& transporter, GridPos end) {
    const GridPos left = transporter->square();
    // Both the transporter and the piece on the end square leave the board, but only the square it
    // came from gets a new piece.
    Damage::takeAway(transporter);
    Damage::takeAway(liveBoard().JewelGribScript(end));
    leaveNewPiece(left);
    transporter->jewel.JewelPosition = end;
    GoalCounting::TargetCheck(transporter, transporter->object(), transporter->WaitTime);
}

}  // namespace

COMPONENT(AToBObj) {}

void AToBObj::charge(int cells) {
    if (has_move || cashTimes >= MaxCount) return;
    // With 2 cells charged, a direct hit worth 2 gives 3, not 4.
    cashTimes = std::min(cashTimes + cells, MaxCount);

    const Ref<JewelObj> piece = get<JewelObj>();
    piece->play("Struck");
    Pieces& charged = controller().A_To_B_ActList;
    // A transporter hit several times is listed once.
    if (!charged.contains(piece)) charged.add(piece);
}

void AToBObj::A_To_BCaahAround() {
    const int before = cashTimes;
    charge(1);
    const GridPos at = get<JewelObj>()->square();
    if (cashTimes != before) logs::info("({}, {})旁边消除+1:{}", at.x, at.y, cashTimes);
}

Routine AToBObj::travel(List<GridPos> track) {
    const Ref<JewelObj> piece = get<JewelObj>();
    // At index 4 of the track with a charge of 2, the run covers indices 5 and 6. The bound holds
    // still meanwhile, because has_move turns further charges away.
    const int first = track.indexOf(piece->square()) + 1;
    logs::info("({}, {}) time{}", piece->square().x, piece->square().y, std::max(0, cashTimes - 1) * stepSeconds);
    for (int next = first; next < first + cashTimes && track.hasIndex(next); ++next) {
        // A blocked run still rests and loses its unused charge below.
        if (stopsTransporters(liveBoard().jewelAt(track[next]))) break;
        Ulti::MoveTo(object(), Vec2(track[next]), moveSeconds);
        piece->play("Scurry");
        co_await waitSeconds(moveSeconds);

        if (next == track.size() - 1) {
            arrive(piece, track[next]);
            co_return;
        }
        enter(piece, track[next]);
        // The slide is part of the step, so 0.05 seconds remain between two cells.
        co_await waitSeconds(stepSeconds - moveSeconds);
    }
    co_await waitSeconds(restSeconds);
    cashTimes = 0;
    logs::info("({}, {})  cashTimes=0", piece->square().x, piece->square().y);
}

void AfterMoveSequence::A_To_B_move(Ref<JewelObj> jewel) {
    GameController& game = controller();
    const Ref<AToBObj> transporter = jewel->object().require<AToBObj>();
    transporter->has_move = true;

    for (const List<GridPos>& track : game.A_To_BAllLine) {
        if (!track.contains(jewel->square())) continue;
        // What it crushes may break neighbours, so every run ends with a refill.
        game.is_A_To_B_NeedTODrop = true;
        transporter->start(transporter->travel(track));
        return;
    }
    // On no track there is no run, and the charge is dropped.
    transporter->cashTimes = 0;
}

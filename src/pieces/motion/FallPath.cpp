/*
 * Finds the squares a piece falls through and moves it on the board before it is seen to move.
 * CheckPos gives one leg, straight down if possible and otherwise one step diagonally.
 * getNewPosition repeats it until there is no next square, updating the board after each leg
 * because the next search reads it, and then hands the whole path to the piece's driver.
 */
#include "pieces/motion/FallPath.h"

#include "core/timers/TimeMgr.h"
#include "match/Supporter.h"
#include "pieces/JewelMoveCtrl.h"
#include "pieces/JewelObj.h"

namespace {

bool fallsOnlyStraight(PieceKind kind) {
    return isAnyOf(kind, PieceKind::Fall, PieceKind::MoveIce, PieceKind::Qiqiu);
}

/// A square beneath one of these is left for it to fill.
bool isFeeder(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Bubble, Jewel, MoveIce, Randomjewel, Pot, Soda, JamBottle, Qiqiu, Yaoshi, Pinggai, Guanzi);
}

bool isLanding(const Board& board, GridPos pos) {
    return board.canHoldPiece(pos) && board.cellAt(pos)->CellEffect != CellEffects::Link && !board.jewelAt(pos);
}

bool seals(const Board& board, GridPos pos) {
    const Jewel* jewel = board.jewelAt(pos);
    return board.cellIs(pos, CellKind::Airwall) || (jewel && isFixed(jewel->Type));
}

/// Holes and pieces that are not fixed are passed.
int landingRow(const Board& board, GridPos from) {
    // The scan goes on after a landing, so the lowest one wins: from row 5, with landings in rows
    // 4 and 2 and a seal in row 1, the result is 2. Without a landing it is the starting row.
    int row = from.y;
    for (GridPos below(from.x, from.y - 1); below.y >= 0 && !seals(board, below); --below.y)
        if (isLanding(board, below)) row = below.y;
    return row;
}

/// A column that is open to the top is refilled from there.
bool fillsOnlyFromTheSide(const Board& board, GridPos target) {
    if (!isLanding(board, target)) return false;
    for (GridPos above(target.x, target.y + 1); onBoard(above); ++above.y) {
        if (seals(board, above)) return true;
        const Jewel* jewel = board.jewelAt(above);
        if (jewel && isFeeder(jewel->Type)) return false;
    }
    return false;
}

}  // namespace

GridPos FallPath::CheckPos(const Board& board, PieceKind kind, GridPos pos, bool isNew) {
    const int row = landingRow(board, pos);
    // A new piece gets a leg even if it stays in its row, since it still has to come in from
    // above.
    if (isNew || row != pos.y) return {pos.x, row};
    if (fallsOnlyStraight(kind)) return noPos;

    // The right side is tried first: from (3, 5) the targets are (4, 4) and then (2, 4).
    for (int side : {1, -1}) {
        const GridPos target(pos.x + side, pos.y - 1);
        if (fillsOnlyFromTheSide(board, target)) return target;
    }
    return noPos;
}

void JewelObj::getNewPosition(bool isNew, bool Is_drop) {
    Board& board = liveBoard();
    List<JewelMoveCtrl::PathStep> path;
    // Only the first leg may count as new; otherwise a piece at rest would be given its own square
    // for ever.
    for (GridPos next; (next = FallPath::CheckPos(board, jewel.Type, square(), isNew && path.empty())) != noPos;) {
        path.add({next, next.x == square().x});
        // The square is emptied only if this piece is the one registered there, so another piece's
        // entry survives.
        if (board.JewelGribScript.orEmpty(square()) == Ref(this)) board.JewelGribScript(square()) = {};
        board.put(this, next);
    }
    if (path.empty()) return;

    Supporter::sp->RefreshShortTime();
    jewel.is_Stable = false;
    is_Indestroy = false;
    // A new piece that still awaits its turn keeps waiting.
    const bool isWaiting = jewel.is_New && !isNew;
    jewelMove->SetNewMoveBehavior(std::move(path));
    // Without the drop flag the driver keeps its path but is not started here; GoOnMove can do
    // that later.
    if (Is_drop && !isWaiting) jewelMove->setEnabled(true);
}

void JewelObj::GoOnMove(float fTime) {
    TimeMgr::Wait(fTime, [driver = jewelMove] {
        if (driver) driver->setEnabled(true);
    });
}

float FallPath::GetSpringbackNum(GridPos pos1, GridPos pos2) {
    return static_cast<float>(std::max(0, pos1.y - pos2.y)) * 0.01f;
}

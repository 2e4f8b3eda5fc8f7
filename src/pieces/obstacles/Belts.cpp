/*
 * Moves the pieces on the belts by one square, all at once. A run copies the cells, checks that
 * every belt leads on to a belt of its own, and only then shifts the pieces, waits for the slide
 * and queues the match check and refill. The check and the shift both ask destinationOf, so they
 * agree on where a piece goes. Faulty belts leave the pieces where they are, but the run still
 * reports its end and releases its hold.
 */
#include "pieces/obstacles/Belts.h"

#include "board/GribManager.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

constexpr float runSeconds = 0.4f, restSeconds = 0.2f;

bool isOpen(const Belts::Cells& cells, GridPos pos) {
    return cells.orEmpty(pos) && cells(pos)->Type != CellKind::Airwall;
}

bool isBelt(const Belts::Cells& cells, GridPos pos) {
    return cells(pos) && cells(pos)->beltDirection() != Direction::None;
}

Belts::Cells liveCells() {
    Belts::Cells cells;
    for (GridPos pos : allSquares)
        if (const Cell* cell = liveBoard().cellAt(pos)) cells(pos) = *cell;
    return cells;
}

void slide(const Ref<Object>& object, GridPos to) {
    tween::moveTo(object, Vec3(Vec2(to), object->localPosition().z), runSeconds, {.ease = Ease::Linear, .local = true});
}

/// A piece that wraps round enters from outside its line, while a copy of it slides out at the other end.
void carry(JewelObj& piece, GridPos step, GridPos to) {
    Object& object = piece.object();
    const GridPos next = piece.square() + step;
    // Any target other than the next square means a wrap. On a belt running right that re-enters
    // at x 0, the copy slides out while the piece starts at x -1.
    if (to != next) {
        const Ref<Object> copy = instantiate(object, object.parent());
        copy->require<JewelObj>()->isLeaving = true;
        slide(copy, next);
        destroy(copy, runSeconds);
        object.setLocalPosition(Vec2(to - step));
    }
    slide(object, to);
}

/// Returns the pieces that have moved.
Pieces shiftPieces(const Belts::Cells& cells) {
    Board& board = liveBoard();
    Pieces moved;
    // Every piece is lifted before one is put down; otherwise a put could overwrite a neighbour
    // that has yet to move.
    for (GridPos pos : controller().LvdaiList)
        if (const Ref<JewelObj> piece = std::exchange(board.JewelGribScript(pos), {})) moved.add(piece);
    for (const Ref<JewelObj>& piece : moved) {
        const GridPos to = Belts::destinationOf(cells, piece->square());
        // Must come before the put, since it works from the square the piece is leaving.
        carry(*piece, stepOf(cells(piece->square())->beltDirection()), to);
        board.put(piece, to);
    }
    return moved;
}

}  // namespace

GridPos Belts::destinationOf(const Cells& cells, GridPos pos) {
    // The square must have a cell, as a hole has no direction to read.
    const GridPos step = stepOf(cells(pos)->beltDirection());
    if (isOpen(cells, pos + step)) return pos + step;

    GridPos entry = pos;
    // The walk back does not stop at a gap, so the farthest open square on the line wins. With
    // nothing open behind, the belt leads to itself.
    for (GridPos behind = pos; onBoard(behind); behind -= step)
        if (isOpen(cells, behind)) entry = behind;
    return entry;
}

GridPos Belts::firstBrokenBelt(const Cells& cells) {
    Grid<bool> isFed;
    for (GridPos pos : allSquares) {
        if (!isBelt(cells, pos)) continue;
        const GridPos to = destinationOf(cells, pos);
        // The exchange marks the target as fed and tells whether it already was, which keeps two
        // pieces from landing on one square.
        if (!isBelt(cells, to) || std::exchange(isFed(to), true)) return pos;
    }
    return noPos;
}

void AfterMoveSequence::StartLvDai() {
    start(runBelts());
}

Routine AfterMoveSequence::runBelts() {
    GameController& game = controller();
    game.hold();
    game.setEnabled(true);

    const Belts::Cells cells = liveCells();
    if (const GridPos broken = Belts::firstBrokenBelt(cells); broken == noPos) {
        GribManager::cell->MaskParent->setActive(true);
        const Pieces moved = shiftPieces(cells);
        co_await waitSeconds(runSeconds);

        // Set after the slide, once the pieces are drawn where the board has them.
        game.needCheck = moved;
        // A piece may have gone during the wait.
        for (const Ref<JewelObj>& piece : moved)
            if (piece && isDropTarget(piece->jewel.Type)) piece->jewlStarCheck();
        GribManager::cell->MaskParent->setActive(false);
        co_await waitSeconds(restSeconds);
        refillWhenFree();
    } else if (!std::exchange(beltFaultLogged_, true)) {
        // Logged once, and later runs with faulty belts pass in silence.
        logs::error("The belts stand still: the one at ({}, {}) does not lead on to a belt of its own", broken.x,
                    broken.y);
    }
    game.isLvdaiend = true;
    game.release();
}

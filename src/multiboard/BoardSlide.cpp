/*
 * Moves a board by giving each of its objects a position worked out afresh from its home square
 * and the board's offset, so repeated slides add up no error. forEachObject is the one list of
 * what a board holds: place and discard both rely on it, and a kind of object left out there would
 * neither move nor be destroyed. clipToHeight leaves the clips on until unclip is called.
 */
#include "multiboard/BoardSlide.h"

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "engine/render/Scopes.h"
#include "match/SwapInput.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"

namespace {

/// Calls `visit` with every object of the board and its place on that board.
template <class Visit>
void forEachObject(const Board& board, Visit visit) {
    for (GridPos pos : allSquares) {
        if (const auto& cell = board.GribCellObj(pos)) visit(cell->object(), Vec2(pos));
        if (const auto& piece = board.JewelGribScript(pos)) visit(piece->object(), Vec2(pos));
    }
    const auto visitAll = [&](const auto& list) {
        for (const auto& thing : list)
            if (thing) visit(thing->object(), thing->middle());
    };
    visitAll(board.PanziList);
    visitAll(board.ShaopingList);
    visitAll(board.BasketList);
    visitAll(board.FangxiangList);
}

std::array<Ref<ClipRect>, 2> layerClips() {
    return {GribManager::cell->GribParent->require<ClipRect>(), JewelSpawner::spawn->JewelParent->require<ClipRect>()};
}

}  // namespace

void BoardSlide::place(Board& board, Vec2 offset) {
    board.offset = offset;
    // The larger of the two distances decides, and a board exactly one spacing away is already out
    // of view.
    const bool inView = std::max(std::abs(offset.x), std::abs(offset.y)) < boardSpacing;
    forEachObject(board, [&](Object& object, Vec2 home) {
        object.setLocalPosition(home + offset);
        object.setActive(inView);
    });
}

void BoardSlide::hideWaitingBoards() {
    // Placing a board at the offset it already has keeps its place and only sets afresh whether
    // its objects are active.
    place(liveBoard(), liveBoard().offset);
    for (const auto& board : controller().ChildMapList)
        if (board) place(*board, board->offset);
}

void BoardSlide::discard(Board& board) {
    forEachObject(board, [](Object& object, Vec2) { destroyNow(object); });
    // Comes after the objects are destroyed, since this drops the references to them and resets
    // the offset.
    board = {};
}

void BoardSlide::releasePieces() {
    controller().input().clearSelection();
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) {
        // Left to end by itself, the wobble would put the piece back at home.
        piece->stopRoutine("wobble");
        piece->JewelSupportAnimStop();
        piece->object().setLocalScale(1);
    }
}

void BoardSlide::clipToHeight(float height) {
    for (const Ref<ClipRect>& clip : layerClips()) {
        clip->extent.y = height;
        clip->setEnabled(true);
    }
}

void BoardSlide::unclip() {
    for (const Ref<ClipRect>& clip : layerClips()) clip->setEnabled(false);
}

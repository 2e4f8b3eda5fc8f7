/*
 * Turns the level entries of a board into cell objects. A build first destroys the old cells and
 * plates, then makes and dresses one object per entry that is not a hole, so an empty slot in
 * `GribCellObj` stands for a hole from then on. Steps that write to the game controller or lay
 * plates and belts come last, and for the live board alone.
 */
#include "board/cells/CellBuilder.h"

#include "board/BoardTemplates.h"
#include "board/GribManager.h"
#include "board/MultiCell.h"
#include "board/cells/CellObj.h"
#include "board/cells/CellRules.h"
#include "board/cells/Paths.h"
#include "board/cells/Plates.h"
#include "play/GameController.h"

namespace {

void discardCells(Board& board) {
    // The objects go first: these containers are how they are found, so emptying them earlier
    // would leave the objects in the scene.
    for (const Ref<CellObj>& cell : board.GribCellObj)
        if (cell) destroy(cell->object());
    for (const Ref<PanziObj>& plate : board.PanziList)
        if (plate) destroy(plate->object());
    board.GribCellObj = {};
    board.PanziList.clear();
}

/// Saves drawing the frames that other cells cover entirely.
void hideCoveredFrames(Board& board) {
    for (GridPos pos : allSquares) {
        bool covered = true;
        // The nine squares include `pos` itself, so a covered square is one that can hold a piece.
        // One hole or air wall among them keeps the frame.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) covered = covered && board.canHoldPiece(pos + GridPos(dx, dy));
        if (covered) board.GribCellObj(pos)->at("Frame")->setActive(false);
    }
}

}  // namespace

void CellBuilder::GribCreate(Board& board, std::optional<Vec2> gatherAt) {
    discardCells(board);
    int marked = 0;
    for (GridPos pos : allSquares) {
        const TxtCellObj& entry = board.CellMap(pos);
        marked += entry.Type > CellCodes::Plain;
        if (entry.Type <= CellCodes::Hole) continue;
        const Vec3 place = gatherAt ? Vec3(*gatherAt, 0) : board.placeOf(pos);
        board.GribCellObj(pos) = CellInstantiate(CellRules::SetCell(entry, pos), entry, place);
    }

    // Any cell of a long board may come to lie at the window's edge.
    if (!GribManager::cell->isLongMap) {
        hideCoveredFrames(board);
        if (board.Is_Fall) ShowDropDestination(board);
    }
    // Everything above works on the board it was given; what follows changes the state of the
    // running game, which another board must not overwrite.
    if (&board != &liveBoard()) return;
    controller().CellNotEmpty = marked;
    Plates::CheckCellInfo(board);
    Paths::InstantiateLvdai();
}

Ref<CellObj> CellBuilder::CellInstantiate(const Cell& cell, const TxtCellObj& entry, Vec3 place) {
    const Ref<CellObj> made = instantiateOnBoard("Cell", GribManager::cell->GribParent)->require<CellObj>();
    made->object().setLocalPosition(place);
    // `cell` and `CellCode` may disagree: for a plate on soap water the record says soap, while
    // the code stays that of the plate. The record must be in place before `dress`, which reads
    // it.
    made->cell = cell;
    made->CellCode = entry.Type;
    made->ChildType = entry.ChildType;
    made->AdditionalState = entry.AdditionalState;
    made->dress();
    Paths::layTrack(*made);
    return made;
}

void CellBuilder::InstantiateMask() {
    GribManager::cell->MaskParent->setActive(false);
    controller().EmtpyPosList.clear();
    for (GridPos pos : allSquares)
        if (!liveBoard().canHoldPiece(pos)) controller().EmtpyPosList.add(pos);
}

void CellBuilder::GetEmtpyPos() {
    // Fills the same list as `InstantiateMask`, so whichever runs last decides its contents.
    controller().EmtpyPosList.clear();
    for (GridPos pos : allSquares)
        if (!liveBoard().cellAt(pos)) controller().EmtpyPosList.add(pos);
}

void CellBuilder::ShowDropDestination(Board& board) {
    for (int x = 0; x < boardSize; ++x) {
        // Finds the first cell from y = 0. With holes at y = 0 and 1 the marker goes on y = 2; a
        // column of holes alone runs to `boardSize` and gets none.
        int y = 0;
        while (y < boardSize && !board.GribCellObj(x, y)) ++y;
        if (y < boardSize) board.GribCellObj(x, y)->showDropDestination(true);
    }
}

/*
 * Moves a window of `boardSize` rows over the taller store in `GribManager::cell->longMap`, whose
 * row `curlongMapRow` is the lowest one in the window. moveWholeJewel starts a scroll and onUpdate
 * carries it on: GenerateOneLineJewel builds the row that comes in, UpdateWholeJewelPos slides it
 * along with the board, finishRow writes the outgoing row back and renumbers the squares, and
 * endScroll gives the board back to the play controller. The two checks decide when to scroll and
 * how far. For the refill, longMapNewJewel takes pieces from the stored rows above the window.
 */
#include "multiboard/LongBoard.h"

#include "board/GribManager.h"
#include "board/cells/CellBuilder.h"
#include "board/cells/CellObj.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Resolution.h"
#include "multiboard/BoardSlide.h"
#include "multiboard/StoredRows.h"
#include "pieces/BoardQueries.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

COMPONENT(LongBoard) {}

namespace {

constexpr int topRow = boardSize - 1;
/// How far the refill looks beyond the first row above the window.
constexpr int queryOffset = 9;
constexpr float clearRowSeconds = 0.2f, followRowSeconds = 0.3f;

LongMap& store() {
    return GribManager::cell->longMap;
}

/// Whether no cell of column `x` lies below that row of the store.
bool CheckLongMapBottom(int x, int row) {
    // Row 0 has nothing below it, so the loop is skipped and the answer is true.
    for (int below = 0; below < row; ++below)
        if (store().longMapCellData(x, below).CellCode != CellCodes::Hole) return false;
    return true;
}

/// Writes row `y` of the window back into the store, and destroys it.
void destoryOneLine(int y) {
    // The store row is reckoned from `curlongMapRow`, so finishRow must call this before it
    // changes that. An empty square clears its record too, or an old piece or cell would come back
    // with the row.
    const int row = store().curlongMapRow + y;
    for (int x = 0; x < boardSize; ++x) {
        const Ref<JewelObj> piece = liveBoard().JewelGribScript(x, y);
        store().longMapJewelData(x, row) = piece ? std::optional(StoredRows::recordOf(*piece)) : std::nullopt;
        if (piece) destroyNow(piece->object());

        const Ref<CellObj> cell = liveBoard().GribCellObj(x, y);
        store().longMapCellData(x, row) = cell ? StoredRows::recordOf(*cell) : GribCellLogicInfo();
        if (cell) destroyNow(cell->object());
    }
}

/// The rows of the window that hold a drop target, the lowest first.
List<int> dropTargetRows() {
    List<int> rows;
    for (const Ref<JewelObj>& piece : liveBoard().pieces())
        if (isDropTarget(piece->jewel.Type)) rows.add(piece->square().y);
    rows.sort();
    return rows;
}

/// -1 for none.
int highestStoredDropTarget() {
    // This is asked only when the window stands at the bottom, where the rows under `boardSize`
    // are the window's own, so the search stops above them.
    for (int row = store().longMapMaxRow - 1; row >= boardSize; --row) {
        for (int x = 0; x < boardSize; ++x) {
            const auto& stored = store().longMapJewelData(x, row);
            if (stored && isDropTarget(stored->jewel.Type)) return row;
        }
    }
    return -1;
}

// Counts the rows that lift the highest target still under the source row to just below
// `LongMapTargetRow`. With a target row of 6 and drop targets in rows 1 and 2 that is 6 - 2 - 1 =
// 3, or fewer if fewer rows lie below the window. A target that is already high enough gives 0 or
// less, which starts no scroll.
int rowsToFollowDown() {
    List<int> rows = dropTargetRows();
    rows.removeIf([](int y) { return y >= store().LongMapSourceRow - 1; });
    return rows.empty() ? 0 : std::min(store().LongMapTargetRow - rows.last() - 1, store().curlongMapRow);
}

/// From the very bottom, back up to the next target.
int rowsToFollowUp() {
    const List<int> rows = dropTargetRows();
    // With `curlongMapRow` at 0, a row has the same number in the window and in the store, so
    // either source will do.
    const int row = rows.empty() ? highestStoredDropTarget() : rows.first();
    // The second bound keeps the top of the window inside the store: a target in row 20 and a
    // target row of 5 ask for 15 rows, but a store of 22 rows and a window of 9 allow only 13.
    // Without any target, -1 - 5 = -6 starts no scroll.
    return std::min(row - store().LongMapTargetRow, store().longMapMaxRow - boardSize);
}

/// The rows above the window whose pieces can fall into column `x`, the lowest first.
List<int> fallingStretch(int x) {
    const int first = store().curlongMapRow + boardSize;
    List<int> rows;
    // An empty slot is passed over, while a piece that cannot fall ends the stretch, since it
    // holds up what lies above it. The bound is inclusive, so up to 10 rows are searched.
    for (int row = first; row <= first + queryOffset && row < store().longMapMaxRow; ++row) {
        const auto& stored = store().longMapJewelData(x, row);
        if (stored && !isFalling(stored->jewel.Type)) break;
        if (stored) rows.add(row);
    }
    return rows;
}

}  // namespace

void LongBoard::moveWholeJewel(float onelineTime, int lineNum) {
    if (bMoveWholeJewel) return;
    // Held before the test for 0 rows, because endScroll releases the controller in that case too.
    controller().hold();
    if (lineNum == 0) return endScroll();

    bMoveWholeJewel = true;
    bMoveWholeJewelDown = lineNum > 0;
    MoveWholeJewelLineTime = onelineTime;
    curMoveWholeJewelTime = 0;
    curLeftMoveWholeJewelLine = std::abs(lineNum);
    BoardSlide::releasePieces();
    BoardSlide::clipToHeight(boardSize);
    GenerateOneLineJewel();
}

bool LongBoard::checkMoveOnClear() {
    if (store().curlongMapRow == 0 || !BoardQueries::piecesOfKind(PieceKind::Honey_egg).empty()) return false;
    // During a scroll this call is ignored, yet the answer is still true.
    moveWholeJewel(clearRowSeconds, boardSize);
    return true;
}

bool LongBoard::checkMoveOnFall() {
    const bool atBottom = store().curlongMapRow == 0;
    const int rows = atBottom ? rowsToFollowUp() : rowsToFollowDown();
    if (rows < 1) return false;

    // A longer way up goes faster by the row: 6 rows take 6 * 0.2 = 1.2 s, but 7 rows only 0.7 s.
    if (atBottom)
        moveWholeJewel(rows < 4 ? followRowSeconds : rows < 7 ? 0.2f : 0.1f, -rows);
    else
        moveWholeJewel(followRowSeconds, rows);
    return true;
}

Ref<JewelObj> LongBoard::longMapNewJewel(GridPos pos) {
    const List<int> rows = fallingStretch(pos.x);
    if (rows.empty()) return {};

    const auto slot = [&](int i) -> auto& { return store().longMapJewelData(pos.x, rows[i]); };
    const Ref<JewelObj> piece = StoredRows::TempJewelInstantiate(pos, *slot(0));
    // With records in rows 9, 10 and 12, the one in 9 is built, 10 moves to 9, 12 moves to 10, and
    // row 12 gets a newly drawn one. So the stretch does not run dry, and the gap in row 11 stays.
    for (int i = 1; i < rows.size(); ++i) slot(i - 1) = slot(i);
    slot(rows.size() - 1) = StoredRows::getJewelLogicDataFormTxtData({.Type = PieceCode::Random});
    return piece;
}

void LongBoard::onUpdate() {
    if (!bMoveWholeJewel) return;

    curMoveWholeJewelTime += frame::deltaTime();
    // The old row must be finished before the next is built, as both use `tempJewel`, `tempGrib`
    // and `curlongMapRow`. Spare time counts towards the next row: at 0.1 s a row, a frame of 0.25
    // s ends one row and leaves 0.15 s.
    if (curMoveWholeJewelTime >= MoveWholeJewelLineTime) {
        finishRow();
        if (curLeftMoveWholeJewelLine == 0) return endScroll();
        GenerateOneLineJewel();
        curMoveWholeJewelTime -= MoveWholeJewelLineTime;
    }
    // Only one row ends in a frame, so a fast scroll falls behind its clock.
    UpdateWholeJewelPos(std::min(curMoveWholeJewelTime / MoveWholeJewelLineTime, 1.f));
}

void LongBoard::GenerateOneLineJewel() {
    --curLeftMoveWholeJewelLine;
    const int y = bMoveWholeJewelDown ? -1 : boardSize;
    const int row = store().curlongMapRow + y;
    for (int x = 0; x < boardSize; ++x) {
        // The record is taken out, so that nothing finds a piece both in the store and in the window.
        if (const auto stored = std::exchange(store().longMapJewelData(x, row), std::nullopt)) {
            tempJewel.add(StoredRows::TempJewelInstantiate({x, y}, *stored));
            tempJewel.last()->isLeaving = true;
        }
        // Unlike the piece's record, the cell's stays in the store, where finishRow reads it again
        // for `CellMap`.
        const GribCellLogicInfo& cell = store().longMapCellData(x, row);
        if (cell.CellCode <= CellCodes::Hole) continue;
        const bool is_bottom = liveBoard().Is_Fall && CheckLongMapBottom(x, row);
        tempGrib.add(StoredRows::TempCellInstantiate({x, y}, cell, is_bottom, row));
    }
}

void LongBoard::UpdateWholeJewelPos(float progress) {
    const Vec2 shift(0, progress * static_cast<float>(rise()));
    BoardSlide::place(liveBoard(), shift);
    // The incoming row is in no grid yet, so placing the board does not move it. At progress 1, a
    // row built at y = -1 has reached 0.
    for (const Ref<JewelObj>& piece : tempJewel) piece->object().setLocalPosition(Vec2(piece->square()) + shift);
    for (const Ref<CellObj>& cell : tempGrib) cell->object().setLocalPosition(Vec2(cell->cell.CellPosition) + shift);
}

void LongBoard::finishRow() {
    // Scrolling down lifts the content, so the top row leaves; scrolling up, row 0 does.
    destoryOneLine(bMoveWholeJewelDown ? topRow : 0);
    store().curlongMapRow -= rise();

    Board& board = liveBoard();
    Pieces pieces = std::exchange(tempJewel, {});
    for (const Ref<JewelObj>& piece : pieces) piece->isLeaving = false;
    pieces.addAll(board.pieces());
    List<Ref<CellObj>> cells = std::exchange(tempGrib, {});
    for (const Ref<CellObj>& cell : board.GribCellObj)
        if (cell) cells.add(cell);

    const GridPos step(0, rise());
    // Emptied only after the lists have been gathered, and before anything is put back, so that
    // nothing is still found on the square it has left.
    board.JewelGribScript = {};
    board.GribCellObj = {};
    for (const Ref<JewelObj>& piece : pieces) board.put(piece, piece->square() + step);
    for (const Ref<CellObj>& cell : cells) board.GribCellObj(cell->cell.CellPosition += step) = cell;
    // Needs the new `curlongMapRow`, so that each square reads the store row it now shows.
    for (GridPos pos : allSquares)
        board.CellMap(pos) = StoredRows::entryOf(store().longMapCellData(pos.x, store().curlongMapRow + pos.y));
}

void LongBoard::endScroll() {
    // finishRow has already moved the squares on, so a shift of 0 leaves everything in its place.
    UpdateWholeJewelPos(0);
    bMoveWholeJewel = false;
    BoardSlide::unclip();
    CellBuilder::InstantiateMask();

    GameController& game = controller();
    game.release();
    // With `is_start` set, the board counts as stable at once, without match checks or a refill.
    if (game.is_start) {
        game.Is_stable = true;
        return;
    }
    // Gaps that an obstacle had sealed may now lie open. The refill's end makes the board stable.
    for (const Ref<JewelObj>& piece : liveBoard().pieces()) piece->queueMatchCheck();
    game.unsettle();
    game.resolution().dropjewel();
}

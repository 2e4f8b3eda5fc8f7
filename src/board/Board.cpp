/*
 * Answers questions about the squares of a board and keeps the one board in play. Lookups go
 * through the grids' `orEmpty`, so a square with nothing on it gives null or false. The live board
 * is shared: who holds its record keeps that board alive after another has replaced it.
 */
#include "board/Board.h"

#include "board/cells/CellObj.h"
#include "engine/base/Statics.h"
#include "pieces/JewelObj.h"

namespace {

std::shared_ptr<ChildMap> live;

}  // namespace

// Each option from the third on overwrites the last slot: weights 10, 20, 30, 40 give 10, 20, 40.
// Slots without an option stay 0.
std::array<int, 3> Hat::drawWeights() const {
    std::array<int, 3> weights{};
    for (int i = 0; i < options.size(); ++i) weights[std::min(i, 2)] = options[i].weight;
    return weights;
}

Jewel* Board::jewelAt(GridPos pos) const {
    const Ref<JewelObj>& piece = JewelGribScript.orEmpty(pos);
    return piece ? &piece->jewel : nullptr;
}

Cell* Board::cellAt(GridPos pos) const {
    const Ref<CellObj>& cell = GribCellObj.orEmpty(pos);
    return cell ? &cell->cell : nullptr;
}

bool Board::cellIs(GridPos pos, CellKind kind) const {
    const Cell* cell = cellAt(pos);
    return cell && cell->Type == kind;
}

bool Board::canHoldPiece(GridPos pos) const {
    const Cell* cell = cellAt(pos);
    return cell && cell->Type != CellKind::Airwall;
}

// A wall is noted on one side of one cell, so both squares are asked. A hole has no wall.
bool Board::wallBetween(GridPos a, GridPos b) const {
    const auto facesWall = [this](GridPos from, GridPos to) {
        const Cell* cell = cellAt(from);
        return cell && cell->wallSide() == directionTo(from, to);
    };
    return facesWall(a, b) || facesWall(b, a);
}

List<Ref<JewelObj>> Board::pieces() const {
    List<Ref<JewelObj>> found;
    for (const Ref<JewelObj>& piece : JewelGribScript)
        if (piece) found.add(piece);
    return found;
}

void Board::put(Ref<JewelObj> piece, GridPos pos) {
    // The position is written first, because the move on the next line empties `piece`. The square
    // that the piece came from is not cleared here.
    piece->jewel.JewelPosition = pos;
    JewelGribScript(pos) = std::move(piece);
}

ChildMap& liveBoard() {
    if (!live) live = std::make_shared<ChildMap>();
    return *live;
}

std::shared_ptr<ChildMap> liveBoardRecord() {
    // Called for its effect: it makes an empty board if there is none, so the record returned is
    // not null.
    liveBoard();
    return live;
}

void setLiveBoard(std::shared_ptr<ChildMap> board) {
    live = std::move(board);
}

namespace {

const statics::Reset resetBoardState(statics::Order::Features, statics::restore(live));

}  // namespace

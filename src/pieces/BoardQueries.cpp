/*
 * Searches the live board afresh at each call and keeps nothing between calls. The lists hold
 * references to the cells and pieces themselves, so a caller that changes the board should not
 * expect an earlier list to follow.
 */
#include "pieces/BoardQueries.h"

#include "board/Board.h"
#include "board/cells/CellObj.h"
#include "play/GameController.h"

namespace {

// Squares without a cell are skipped before the test runs, so a test may use its cell freely.
template <class Test>
List<Ref<CellObj>> cellsWhere(Test test) {
    List<Ref<CellObj>> found;
    for (int y = 0; y < boardSize; ++y)
        for (int x = 0; x < boardSize; ++x)
            if (const Ref<CellObj>& cell = liveBoard().GribCellObj(x, y); cell && test(cell->cell)) found.add(cell);
    return found;
}

}  // namespace

Pieces BoardQueries::piecesOfKind(PieceKind kind) {
    const Board& board = liveBoard();
    Pieces found;
    for (int y = boardSize - 1; y >= 0; --y) {
        for (int x = boardSize - 1; x >= 0; --x) {
            const Ref<JewelObj>& piece = board.JewelGribScript(x, y);
            if (piece && piece->is(kind)) found.add(piece);
        }
    }
    return found;
}

bool BoardQueries::CheckUpObstacle(const JewelObj& piece) {
    using enum PieceKind;
    // The walk begins at the piece's own square, so the piece can itself be the blocker.
    for (GridPos pos = piece.square(); onBoard(pos); ++pos.y) {
        const auto* jewel = liveBoard().jewelAt(pos);
        // These kinds are passed over before the test for fixed pieces, so they never block. With
        // a Foam and then a Monster above the piece, the walk passes the Foam and the Monster
        // gives true.
        if (!jewel || isAnyOf(jewel->Type, MagicBox, Foam, Shaoping, Basket)) continue;
        if (isFixed(jewel->Type) || jewel->Type == Monster) return true;
    }
    return false;
}

List<Ref<CellObj>> BoardQueries::getListCellEffect() {
    return cellsWhere([](const Cell& cell) { return cell.CellEffect != CellEffects::None; });
}

List<Ref<CellObj>> BoardQueries::getListNotEmpty() {
    return cellsWhere([](const Cell& cell) { return cell.CellType > 1 && liveBoard().jewelAt(cell.CellPosition); });
}

// For a star at (4, 3) the candidates are (4, 0), (4, 1) and (4, 2), less those without a piece. A
// star in row 0 has none and gets its own square back.
GridPos BoardQueries::posUnderStar() {
    const GridPos star = controller().JewelStar->square();
    List<GridPos> below;
    for (GridPos pos(star.x, 0); pos.y < star.y; ++pos.y)
        if (liveBoard().jewelAt(pos)) below.add(pos);
    return below.empty() ? star : takeAny(below);
}

List<Ref<CellObj>> BoardQueries::cellsExceptAirWalls() {
    return cellsWhere([](const Cell& cell) { return cell.Type != CellKind::Airwall; });
}

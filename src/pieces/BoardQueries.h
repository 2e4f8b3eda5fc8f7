#pragma once

#include "engine/base/Random.h"
#include "pieces/JewelObj.h"

class CellObj;

/// Searches of the live board that the obstacles share, and a few that no rule of the game uses at present.
namespace BoardQueries {

/// The pieces of one kind, in the order in which obstacles act: from the top row down, each from the right.
Pieces piecesOfKind(PieceKind kind);

/// Whether the piece, or one above it in its column, is a blocker. The fall paths test each square as they go, so no
/// fall asks.
bool CheckUpObstacle(const JewelObj& piece);
/// The cells with an effect, and those with several layers under a piece; row by row from the bottom. No level gives
/// a cell an effect, so nothing lists them; the second list serves only `Damage::destroynotempty`.
List<Ref<CellObj>> getListCellEffect();
List<Ref<CellObj>> getListNotEmpty();
/// The square of a random piece below `GameController::JewelStar`, or else the star's own. No obstacle aims there.
GridPos posUnderStar();
/// Every cell of the board but its air walls: where `Raiders::ShowMouse` may put a mouse.
List<Ref<CellObj>> cellsExceptAirWalls();

/// Draws one element and removes it from the list, which must not be empty.
template <class T>
T takeAny(List<T>& list) {
    const int index = rng::range(0, list.size());
    T taken = list[index];
    list.removeAt(index);
    return taken;
}

}  // namespace BoardQueries

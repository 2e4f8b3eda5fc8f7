/*
 * Collects the squares of a multi-cell thing by walking a level grid along rising numbers, and
 * finds the corners of the squares that a thing covers.
 */
#include "board/MultiCell.h"

#include "engine/scene/Fields.h"

namespace {

template <class Entry>
void walk(const Grid<Entry>& map, GridPos pos, int code, int number, List<GridPos>& found) {
    // In a 2x2 block numbered 1 2 over 2 3, the walk goes right to 2, down to 3, then from the
    // anchor down to the other 2. That one also leads to 3, which `contains` keeps from being
    // added twice.
    if (!onBoard(pos) || map(pos).Type != code || map(pos).ChildType != number || found.contains(pos)) return;
    found.add(pos);
    for (Direction side : sides) walk(map, pos + stepOf(side), code, number + 1, found);
}

template <class Entry>
List<GridPos> squaresFrom(const Grid<Entry>& map, GridPos anchor, int code) {
    List<GridPos> found;
    walk(map, anchor, code, 1, found);
    return found;
}

}  // namespace

List<GridPos> GetSameTypePosList(const Grid<TxtJewelObj>& map, GridPos anchor, int code) {
    return squaresFrom(map, anchor, code);
}

List<GridPos> GetSameTypePosList(const Grid<TxtCellObj>& map, GridPos anchor, int code) {
    return squaresFrom(map, anchor, code);
}

void MultiCellObj::cover(List<GridPos> squares) {
    PosList = std::move(squares);
    if (PosList.empty()) return;
    // y grows upward, so the top-left corner takes the smallest x and the largest y.
    T_LPos = B_RPos = PosList.first();
    for (GridPos pos : PosList) {
        T_LPos = {std::min(T_LPos.x, pos.x), std::max(T_LPos.y, pos.y)};
        B_RPos = {std::max(B_RPos.x, pos.x), std::min(B_RPos.y, pos.y)};
    }
}

COMPONENT(PanziObj) {}
COMPONENT(ShaopingObj) {}
COMPONENT(BasketObj) {}

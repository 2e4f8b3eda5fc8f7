#pragma once

#include "board/Board.h"
#include "engine/scene/Component.h"

/// The squares of one multi-cell thing: the anchor is numbered 1, and each square one more than the one it is reached
/// from. Empty when `anchor` is no anchor of that code.
List<GridPos> GetSameTypePosList(const Grid<TxtJewelObj>& map, GridPos anchor, int code);
List<GridPos> GetSameTypePosList(const Grid<TxtCellObj>& map, GridPos anchor, int code);

/// Something that covers a rectangle of squares: a plate, flask, basket or direction key.
class MultiCellObj : public Component {
public:
    List<GridPos> PosList;
    /// The top-left and bottom-right squares.
    GridPos T_LPos, B_RPos;

    /// Takes the squares and finds the corners.
    void cover(List<GridPos> squares);
    Vec2 middle() const { return Vec2(T_LPos + B_RPos) * 0.5f; }
};

/// Panzi: a plate.
class PanziObj : public MultiCellObj {};

/// Shaoping: a flask.
class ShaopingObj : public MultiCellObj {
public:
    /// Hits taken; the third throws pieces out.
    int State = 0;
    /// Has been hit in this pass.
    bool is_change = false;
};

/// A basket of chicks.
class BasketObj : public MultiCellObj {
public:
    /// The chicks that are left.
    int Count = 0;
    List<Ref<Object>> DollList;
};

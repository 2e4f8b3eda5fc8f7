#pragma once

#include "board/Grid.h"
#include "engine/scene/Object.h"

/// The stand-in board of an effect rig: the children "Jewel_<column>_<row>" of one object, with no rules behind them.
class RigBoard {
public:
    RigBoard() = default;
    /// Within a column the pieces must stand from the bottom up. Throws unless they fill a rectangle of 3 by 3 or more.
    explicit RigBoard(const Object& parent);

    int columns() const { return columns_.size(); }
    int rows() const { return columns_[0].size(); }
    /// The world distance between neighbours.
    float spacing() const { return spacing_; }

    List<Ref<Object>>& column(int x) { return columns_[x]; }
    const Ref<Object>& operator()(GridPos square) const { return columns_[square.x][square.y]; }
    /// Column by column.
    List<GridPos> squares() const;
    /// At least `margin` squares from every edge.
    GridPos randomSquare(int margin) const;

private:
    List<List<Ref<Object>>> columns_;
    float spacing_ = 0;
};

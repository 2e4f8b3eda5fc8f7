#pragma once

#include "pieces/JewelObj.h"

/// Draws line clears.
class LinearElimination : public Component {
public:
    /// `jewellist` is what `PDestroyRow` or `PDestroyCollumn` returned.
    void Line(int x, int y, bool isHori, Pieces jewellist);
};

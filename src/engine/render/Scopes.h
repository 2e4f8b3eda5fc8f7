#pragma once

#include "engine/render/Drawable.h"

/// Shows only the part of its subtree that lies inside a rectangle, which stays upright on the screen.
class ClipRect : public DrawScope {
public:
    /// In local units. While `extent` is zero, the object's own rectangle is used.
    Vec2 center, extent;

    void apply(DrawState& state) const override;
};

/// Raises and fades a whole subtree, such as a piece with its effects.
class DrawGroup : public DrawScope {
public:
    int sortingOrder = 0;
    float alpha = 1;

    void apply(DrawState& state) const override;
};

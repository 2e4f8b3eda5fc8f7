#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

/// Draws a band through points. The sprite is stretched along it, its left edge at the first point.
class LineRenderer : public Drawable {
public:
    List<Vec3> points;
    /// Whether points and widths are in the world, and not in the object's local space.
    bool worldSpace = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    /// Both are multiplied by `color`.
    Color startColor, endColor;
    Sprite sprite;
    Blend blend = Blend::Normal;

    void draw(Painter& painter) override;
};

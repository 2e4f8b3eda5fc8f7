#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

/// Draws a sprite with its pivot on the object, at the sprite's own pixels to a unit.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    /// A material's sprite is drawn in place of `sprite`.
    Material material;
    /// Unless zero, the size in local units. A sprite with a border is then nine-sliced.
    Vec2 drawSize;
    bool flipX = false, flipY = false;
    /// Of a sprite with a border: the frame alone, for a ring whose middle is clear; the cross alone, for a spark
    /// whose corners are.
    Slices slices = Slices::All;
    Blend blend = Blend::Normal;
    /// From 0 to 1: drained of colour; turned to white.
    float grey = 0, flash = 0;

    Sprite shownSprite() const { return material.sprite ? material.sprite : sprite; }

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override;

private:
    Rect area() const;
    void drawWithParameters(Painter& painter) const;
};

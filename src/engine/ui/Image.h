#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

/// Where a partly filled image begins. `Radial` goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
ENUM_NAMES(FillFrom, "left", "right", "bottom", "top", "radial")

/// A sprite over the object's rectangle, nine-sliced if it has a border; without a sprite, the plain colour.
/// An object that has no size when it is created takes the sprite's.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Scales the border. A sprite with only side borders, such as a pill, also scales them with its height.
    float borderScale = 1;
    /// From 0 to 1. A sliced sprite gets shorter and keeps its ends; any other is cut.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    Blend blend = Blend::Normal;
    /// From 0 to 1: turned to white.
    float flash = 0;

    void setNativeSize();

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override { return object().rect(); }
    void onCreate() override;

private:
    Rect area() const;
};

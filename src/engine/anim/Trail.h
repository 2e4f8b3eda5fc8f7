#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

/// A ribbon along the way its object has just come, thinning and fading toward the tail.
class Trail : public Drawable {
public:
    /// Stretched along the ribbon, with its right edge at the head. Without one the plain colour is painted.
    Sprite sprite;
    Blend blend = Blend::Normal;
    /// At the head, in local units.
    float width = 0.3f;
    /// Seconds.
    float life = 0.25f;

    /// Call after a jump that should leave no mark.
    void clear() { marks_.clear(); }

    void onDisable() override { clear(); }
    void draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void record();

    /// Oldest first.
    List<Mark> marks_;
};

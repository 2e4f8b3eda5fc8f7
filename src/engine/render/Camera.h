#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Drawable;

/// Looks straight along z at its object's position, without perspective, and sees every z. One camera draws everything.
class Camera : public Component {
public:
    static constexpr float defaultHalfHeight = 9.6f;

    /// The running camera that was enabled last; absent for none.
    static Ref<Camera> main();
    /// The part of the world on the screen. Without a camera it is what a new one would see from the origin.
    static Rect mainView();

    /// Half of the view's height, in world units. The default shows 100 design pixels a unit at 9:16.
    float halfHeight = defaultHalfHeight;
    /// On a screen narrower than 9:16, shows more above and below instead of less at the sides.
    bool keepWidth = false;
    Color background = Color::hex(0x7cc7f5);
    /// The finished frame is drawn through it. "_Bulge" swells the middle like a lens; 0.3 is plain to see.
    Material imageEffect;

    /// In the world.
    Rect view() const;
    /// World units to a design pixel.
    float unitsPerPixel() const;
    /// Screen points are design pixels from the bottom left. The Vec3 forms pass z through.
    Vec2 worldToScreen(Vec2 world) const;
    Vec3 worldToScreen(Vec3 world) const { return {worldToScreen(Vec2(world)), world.z}; }
    Vec2 screenToWorld(Vec2 point) const;
    Vec3 screenToWorld(Vec3 point) const { return {screenToWorld(Vec2(point)), point.z}; }

    bool sees(const Rect& worldBox) const { return view().overlaps(worldBox); }
    bool sees(const Drawable& drawable) const;

    /// A screen-sized sprite that receives the next frame drawn. Every capture reuses the same picture.
    Sprite capture();

    void onEnable() override;
    void onDisable() override;
};

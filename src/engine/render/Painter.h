#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

class DrawList;
struct TextLayout;

struct Vertex {
    Vec2 position;
    /// Across the sprite, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 uv;
    Color color;
};

/// What a drawable paints with. Each `draw` begins in its object's local space, with normal blending and no effect.
/// The alpha and clip of its scopes are applied for it. Where there is no sprite, the plain colour is painted.
class Painter {
public:
    static constexpr Rect whole{{0, 0}, {1, 1}};

    /// `view` is the part of the world that fills the list's surface.
    Painter(DrawList& list, const Rect& view);

    /// Whether a quad whose sprite runs along its sides is cut down to the sprite's reach at the level it is drawn
    /// from. A character's parts are mostly clear, and turned, they cost a software rasteriser several times as much a
    /// pixel as upright ones. The cut quad is another pair of triangles over the same mapping, which rounds a few
    /// pixels up to 2/255 apart, so only a surface whose frames follow one another cuts; a screenshot is drawn whole.
    bool cutsToReach = false;

    void begin(const Mat4& localToWorld, const DrawState& state);

    /// `Mat4(1)` paints in world space.
    void setTransform(const Mat4& localToWorld);
    void setBlend(Blend blend) { blend_ = blend; }
    /// Both from 0 to 1: how far colours are drained, and how far they are then turned to white.
    void setEffect(float grey, float flash = 0);

    /// Stretches `part` of the sprite over `area`. Swapping the ends of either mirrors it.
    void quad(Sprite sprite, const Rect& area, Color color, const Rect& part = whole);
    /// The corners go round the quad.
    void quad(Sprite sprite, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Three vertices for each.
    void triangles(Sprite sprite, std::span<const Vertex> vertices);
    /// Keeps the sprite's border unstretched, at `borderScale` local units to a design pixel, or smaller if it would
    /// not fit. A sprite without a border is simply stretched.
    void sliced(Sprite sprite, const Rect& area, Color color, float borderScale = 1, Slices slices = Slices::All);

    /// Paints the glyphs, each in its own colours times `color`. `origin` is where the layout's (0, 0) goes.
    void text(const TextLayout& layout, Vec2 origin, Color color);
    /// Paints the glyphs grown by `width` all round, in one colour: an outline or, moved a little, a shadow.
    /// Call it before `text`.
    void textOutline(const TextLayout& layout, Vec2 origin, Color color, float width);

private:
    Vec2 toPixels(Vec2 local) const { return axisX_ * local.x + axisY_ * local.y + offset_; }
    std::array<std::uint8_t, 4> packed(Color color) const;
    int levelFor(Sprite sprite, Vec2 localSpan, Vec2 uvSpan) const;
    void addRect(Sprite sprite, int level, const Rect& area, Color color, const Rect& part);
    void addQuad(Sprite sprite, int level, const std::array<Vertex, 4>& corners);
    void glyphs(const TextLayout& layout, Vec2 origin, Color color, float outline, bool ownColors);

    DrawList& list_;
    Rect view_;
    Vec2 pixelsPerUnit_;
    Vec2 axisX_, axisY_, offset_;
    /// How many pixels a local unit spans along each axis.
    Vec2 axisPixels_;
    float alpha_ = 1;
    Blend blend_ = Blend::Normal;
};

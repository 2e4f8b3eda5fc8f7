#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/time/Frame.h"

namespace {

constexpr int largestRaster = 256;

/// Whether the text's size on the screen has changed since a moment ago.
bool isMoving(const TextLayout& layout, float pixels) {
    TextLayout::LastDrawn& last = layout.lastDrawn;
    if (last.pixels == 0 || last.frame != frame::count()) {
        const bool recent = last.pixels > 0 && frame::count() - last.frame <= 4;
        last = {pixels, frame::count(), recent && std::abs(pixels - last.pixels) > 0.01f};
    }
    return last.moving;
}

/// Still text gets glyphs of its exact size. Growing text shares a few sizes, or each frame would rasterise it anew.
int rasterSize(float pixels, bool moving) {
    if (!moving) return glm::clamp(roundToInt(pixels), 1, largestRaster);
    for (int size : {16, 24, 36, 54, 80, 120, 180})
        if (pixels <= size) return size;
    return largestRaster;
}

}  // namespace

void Painter::text(const TextLayout& layout, Vec2 origin, Color color) {
    glyphs(layout, origin, color, 0, true);
}

void Painter::textOutline(const TextLayout& layout, Vec2 origin, Color color, float width) {
    glyphs(layout, origin, color, width, false);
}

void Painter::glyphs(const TextLayout& layout, Vec2 origin, Color color, float outline, bool ownColors) {
    const float pixels = layout.fontSize * std::max(glm::length(axisX_), glm::length(axisY_));
    if (!(pixels >= 1) || color.a <= 0) return;
    const bool moving = isMoving(layout, pixels);
    const int size = rasterSize(pixels, moving);
    const float unitsPerTexel = layout.fontSize / size;
    const int stroke = outline > 0 ? glm::clamp(roundToInt(outline / unitsPerTexel), 1, size / 2 + 1) : 0;

    // Upright, still text lies texel on pixel, which keeps it crisp.
    const bool snapped = !moving && size < largestRaster && axisX_.x > 0 &&
                         glm::length(axisY_ - Vec2(0, axisX_.x)) + std::abs(axisX_.y) < axisX_.x * 0.005f;
    const Vec2 right = snapped ? Vec2(1, 0) : axisX_ * unitsPerTexel;
    const Vec2 up = snapped ? Vec2(0, 1) : axisY_ * unitsPerTexel;
    const Rect nearSurface{Vec2(-2 * pixels), list_.surfaceSize() + 2 * pixels};

    for (const PlacedGlyph& placed : layout.glyphs) {
        Vec2 pen = toPixels(origin + placed.origin);
        if (!nearSurface.contains(pen)) continue;
        // The bias keeps a pen that rests on a half pixel from flickering between its neighbours.
        if (snapped) pen = glm::floor(pen + 0.51f);
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::shared().glyph(placed.code, size, stroke);
        if (!glyph.page) continue;

        // A tagged run keeps its colour on any text, and fades with it.
        const Color tint = placed.tagged && ownColors ? Color{.a = color.a} : color;
        // The colour changes only with the height, so the bottom corners share one and the top corners another.
        const auto packedAt = [&](float y) {
            const float height = glm::mix(glyph.box.min.y, glyph.box.max.y, y) / size + font::descent;
            const Color own = ownColors ? blend(placed.bottom, placed.top, height) : Color{.a = placed.top.a};
            return packed(own * tint);
        };
        const std::array<std::uint8_t, 4> low = packedAt(0), high = packedAt(1);
        const auto corner = [&](float x, float y) {
            const Vec2 texel = glm::mix(glyph.box.min, glyph.box.max, Vec2(x, y));
            return DrawList::Point{pen + right * texel.x + up * texel.y,
                                   glm::mix(glyph.uv.min, glyph.uv.max, Vec2(x, 1 - y)), y == 0 ? low : high};
        };
        list_.addQuad({glyph.page, 0, false}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

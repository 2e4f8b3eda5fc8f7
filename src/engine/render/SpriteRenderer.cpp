/*
 * Draws one sprite as a plain quad, a sliced one, or a quad bent by material parameters. All three
 * take their rectangle from `area`, which carries flipping as swapped ends, and `localBounds` puts
 * those ends back in order.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

COMPONENT(SpriteRenderer) {
    BASE(Drawable);
    FIELD(sprite);
    FIELD(material);
    FIELD(drawSize);
    FIELD(flipX);
    FIELD(flipY);
    FIELD(slices);
    FIELD(blend);
    FIELD(grey);
    FIELD(flash);
}

/// From the picture's bottom left to its top right, so its ends are swapped on a flipped axis.
Rect SpriteRenderer::area() const {
    const Sprite shown = shownSprite();
    const Vec2 size = drawSize == Vec2(0) ? shown.size() / shown.pixelsPerUnit() : drawSize;
    const Vec2 directed = size * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    // With pivot 0.25 and a width of 100 the ends are -25 and 75; flipped, they are 25 and -75, so
    // the pivot stays at 0.
    return {-shown.pivot() * directed, (1.f - shown.pivot()) * directed};
}

std::optional<Rect> SpriteRenderer::localBounds() const {
    if (!shownSprite()) return Rect{};
    const Rect box = area();
    return Rect{glm::min(box.min, box.max), glm::max(box.min, box.max)};
}

void SpriteRenderer::draw(Painter& painter) {
    const Sprite shown = shownSprite();
    if (!shown) return;
    painter.setBlend(blend);
    painter.setEffect(grey, flash);
    // Parameters win over slicing: such a material is drawn as a single quad even when `drawSize`
    // is set.
    if (material.hasParameters())
        drawWithParameters(painter);
    else if (drawSize == Vec2(0) && slices == Slices::All)
        painter.quad(shown, area(), color);
    else
        painter.sliced(shown, area(), color, 1 / shown.pixelsPerUnit(), slices);
}

void SpriteRenderer::drawWithParameters(Painter& painter) const {
    const float amplify = material.getFloat("_DeformAmplify", 1);
    // Each vector holds two corner offsets: x and y for the left corner, z and w for the right.
    const Vec4 top = material.getVector("_VertBias01") * amplify;
    const Vec4 bottom = material.getVector("_VertBias23") * amplify;
    const Rect box = area();
    const auto corner = [&](Vec2 uv) {
        const Vec4 bias = glm::mix(bottom, top, uv.y);
        return Vertex{glm::mix(box.min, box.max, uv) + glm::mix(Vec2(bias.x, bias.y), Vec2(bias.z, bias.w), uv.x), uv,
                      color};
    };
    // Position and texture are cut at the same height, so the picture is trimmed, not squeezed: at
    // 0.25 its lowest quarter is missing.
    const float cut = clamp01(material.getFloat("_Cutoff"));
    painter.quad(shownSprite(), corner({0, cut}), corner({1, cut}), corner({1, 1}), corner({0, 1}));
}

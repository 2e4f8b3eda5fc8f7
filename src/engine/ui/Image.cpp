/*
 * Draws a sprite or a plain colour over the object's rectangle. A partial radial fill becomes a
 * fan of triangles, a sprite with a border is sliced, and anything else is one quad cut to the
 * filled part.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {

// The part is in shares of the whole, y up: a quarter from the right is x from 0.75 to 1. `Radial`
// gets here only when full, where the default covers everything.
Rect filledPart(FillFrom from, float amount) {
    switch (from) {
    case FillFrom::Right:
        return {{1 - amount, 0}, {1, 1}};
    case FillFrom::Bottom:
        return {{0, 0}, {1, amount}};
    case FillFrom::Top:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {amount, 1}};
    }
}

/// A fan of one triangle for each eighth of a turn, so that none cuts a corner.
void paintSector(Painter& painter, Sprite sprite, const Rect& area, Color color, float turns) {
    const auto vertexAt = [&](Vec2 uv) { return Vertex{area.min + area.size() * uv, uv, color}; };
    const auto onEdge = [&](float turn) {
        const Vec2 direction(std::sin(glm::radians(turn * 360)), std::cos(glm::radians(turn * 360)));
        // Dividing by the longer component pushes the point from the circle out to the square: an
        // eighth of a turn lands on the corner (1, 1).
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float eighth = 0.125f;
    for (float from = 0; from < turns; from += eighth) {
        const Vertex corners[] = {vertexAt(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + eighth, turns))};
        painter.triangles(sprite, corners);
    }
}

}  // namespace

void Image::onCreate() {
    if (object().size() == Vec2(0) && object().anchorMin() == object().anchorMax()) setNativeSize();
}

void Image::setNativeSize() {
    // With its anchors apart, an object's size is not its rectangle's, so the difference is added.
    // A size of 0 with a rectangle 300 wide and a sprite of 100 becomes -200.
    if (sprite) object().setSize(object().size() + sprite.size() - object().rect().size());
}

Rect Image::area() const {
    const Rect rect = object().rect();
    if (!keepAspect || !sprite) return rect;
    const Vec2 ratio = rect.size() / sprite.size();
    // The smaller ratio fits both ways: a 50×50 sprite in 200×100 has ratios 4 and 2, and is shown
    // at 100×100.
    const Vec2 half = sprite.size() * std::min(ratio.x, ratio.y) / 2.f;
    return {rect.center() - half, rect.center() + half};
}

void Image::draw(Painter& painter) {
    const float amount = clamp01(fillAmount);
    const Rect whole = area();
    if (amount == 0 || whole.size().x <= 0 || whole.size().y <= 0) return;
    painter.setBlend(blend);
    painter.setEffect(shownGrey(), flash);
    if (fillFrom == FillFrom::Radial && amount < 1) return paintSector(painter, sprite, whole, color, amount);

    const Rect part = filledPart(fillFrom, amount);
    const Rect shown{whole.min + whole.size() * part.min, whole.min + whole.size() * part.max};
    if (!sprite || !sprite.border().any()) return painter.quad(sprite, shown, color, part);
    const bool onlySides = sprite.border().top == 0 && sprite.border().bottom == 0;
    // The height is that of `whole`, so filling from the top or bottom does not shrink the ends. A
    // pill 40 high shown at 80 doubles its border.
    painter.sliced(sprite, shown, color, borderScale * (onlySides ? whole.size().y / sprite.size().y : 1));
}

COMPONENT(Image) {
    FIELD(color);
    FIELD(sortingOrder);
    FIELD(blocksTaps);
    FIELD(grey);
    FIELD(sprite);
    FIELD(keepAspect);
    FIELD(borderScale);
    FIELD(fillAmount);
    FIELD(fillFrom);
    FIELD(blend);
    FIELD(flash);
}

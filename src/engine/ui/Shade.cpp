/*
 * Draws a shade as plain rectangles around the gaps that spotlights leave. Enabled spotlights
 * stand in one list shared by every shade, and each draw cuts them out one after another, each
 * from the pieces that the one before left.
 */
#include "engine/ui/Shade.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace {

List<Spotlight*> spotlights;

// Splits each area into full-width strips below and above the gap and two pieces beside it. A gap
// of 4 to 6 both ways in a square of 10 leaves 10x4 twice and 4x2 twice. A gap outside is clamped
// to the area's edge, and the pieces still cover the whole area.
List<Rect> without(const List<Rect>& areas, const Rect& gap) {
    List<Rect> rest;
    for (const Rect& area : areas) {
        const Vec2 low = glm::clamp(gap.min, area.min, area.max), high = glm::clamp(gap.max, area.min, area.max);
        const Rect around[] = {{area.min, {area.max.x, low.y}},
                               {{area.min.x, high.y}, area.max},
                               {{area.min.x, low.y}, {low.x, high.y}},
                               {{high.x, low.y}, {area.max.x, high.y}}};
        for (const Rect& piece : around)
            if (piece.size().x > 0 && piece.size().y > 0) rest.add(piece);
    }
    return rest;
}

Rect worldRect(const Object& object) {
    return transformed(object.worldMatrix(), object.rect());
}

}  // namespace

void Shade::draw(Painter& painter) {
    // The rectangles are already in world space.
    painter.setTransform(Mat4(1));
    List<Rect> shaded{worldRect(object())};
    for (const Spotlight* spotlight : spotlights) {
        const Rect gap = worldRect(spotlight->object());
        shaded = without(shaded, gap);
        if (spotlight->rim) painter.sliced(spotlight->rim, gap, color, std::abs(object().worldScale().x));
    }
    for (const Rect& area : shaded) painter.quad({}, area, color);
}

void Spotlight::onEnable() {
    spotlights.add(this);
}

// The list holds plain pointers that `draw` follows, so a spotlight has to leave it here.
void Spotlight::onDisable() {
    spotlights.remove(this);
}

COMPONENT(Shade) {
    FIELD(color);
    FIELD(sortingOrder);
    FIELD(blocksTaps);
}

COMPONENT(Spotlight) {
    FIELD(rim);
}

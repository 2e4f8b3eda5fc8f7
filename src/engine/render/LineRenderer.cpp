/*
 * Turns a line of points into a strip of quads, one between each two neighbours. A first pass
 * measures the whole length; the second walks the points again, so that width, colour and the
 * sprite's u follow the distance travelled and not the point's index.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

COMPONENT(LineRenderer) {
    BASE(Drawable);
    FIELD(points);
    FIELD(worldSpace);
    FIELD(startWidth);
    FIELD(endWidth);
    FIELD(startColor);
    FIELD(endColor);
    FIELD(sprite);
    FIELD(blend);
}

void LineRenderer::draw(Painter& painter) {
    const auto point = [&](int index) { return Vec2(points[glm::clamp(index, 0, points.size() - 1)]); };
    float length = 0;
    for (int i = 1; i < points.size(); ++i) length += glm::distance(point(i - 1), point(i));
    // No points, one point or points all in one place end here, which also keeps the division by
    // `length` from being by zero.
    if (length <= 0) return;

    if (worldSpace) painter.setTransform(Mat4(1));
    painter.setBlend(blend);
    float travelled = 0;
    Vertex lastLeft, lastRight;
    for (int i = 0; i < points.size(); ++i) {
        travelled += glm::distance(point(i - 1), point(i));
        const float along = travelled / length;
        // Averages the directions of the segments that meet here. A heading of (1, 0) and a width
        // of 0.1 give the side (0, 0.05).
        const Vec2 heading = normalized(normalized(point(i) - point(i - 1)) + normalized(point(i + 1) - point(i)));
        const Vec2 side = Vec2(-heading.y, heading.x) * (::blend(startWidth, endWidth, along) / 2);
        const Color tint = ::blend(startColor, endColor, along) * color;
        const Vertex left{point(i) + side, {along, 1}, tint}, right{point(i) - side, {along, 0}, tint};
        if (i > 0) painter.quad(sprite, lastRight, right, left, lastLeft);
        lastLeft = left;
        lastRight = right;
    }
}

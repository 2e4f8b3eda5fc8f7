/*
 * Cuts shapes to an upright area and appends what is left to `out` as separate triangles. Upright
 * rectangles only need two corners clamped, while triangles are cut against the four sides in
 * turn, each side working on the polygon the one before it left.
 */
#include "engine/render/Clipping.h"

#include <utility>

#include "engine/base/Math.h"

namespace clipping {
namespace {

using Point = DrawList::Point;

/// Gives the same point whichever way round the edge runs, so that neighbouring triangles leave no crack.
Point crossing(Point a, Point b, int axis, float line) {
    if (a.position[axis] > b.position[axis]) std::swap(a, b);
    // Called only for ends on different sides of the line, so the divisor is not zero.
    const float share = (line - a.position[axis]) / (b.position[axis] - a.position[axis]);
    Point point{glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share)};
    // Mixing may round to just beside the line; this puts the point exactly on it.
    point.position[axis] = line;
    for (int i = 0; i < 4; ++i) point.color[i] = roundToInt(a.color[i] + (b.color[i] - a.color[i]) * share);
    return point;
}

}  // namespace

void addRectangle(std::span<const Point> quad, const Rect& area, std::vector<Point>& out) {
    const Point &from = quad[0], &to = quad[2];
    const Vec2 a = glm::clamp(from.position, area.min, area.max), c = glm::clamp(to.position, area.min, area.max);
    // A rectangle outside the area collapses onto its edge and adds nothing. One without width or
    // height also ends here, before the division by its size.
    if (a.x == c.x || a.y == c.y) return;
    // Signed on each axis, so opposite corners may come in either order. If u runs from 0 to 1
    // over 100 pixels, a cut at pixel 25 gets 0.25. The colour is the first point's throughout, so
    // the quad must have just one.
    const Vec2 uvPerPixel = (to.uv - from.uv) / (to.position - from.position);
    for (const Vec2& corner : {a, Vec2(c.x, a.y), c, a, c, Vec2(a.x, c.y)})
        out.push_back({corner, from.uv + (corner - from.position) * uvPerPixel, from.color});
}

void addTriangle(std::span<const Point> triangle, const Rect& area, std::vector<Point>& out) {
    // Plans cut triangles on several threads at once.
    thread_local std::vector<Point> polygon, kept;
    polygon.assign(triangle.begin(), triangle.end());
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        // Sides 0 and 1 are the lower limits in x and y, 2 and 3 the upper ones.
        const float line = side < 2 ? area.min[axis] : area.max[axis];
        const auto inside = [&](const Point& p) {
            return side < 2 ? p.position[axis] >= line : p.position[axis] <= line;
        };
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point &point = polygon[i], &next = polygon[(i + 1) % polygon.size()];
            if (inside(point)) kept.push_back(point);
            if (inside(point) != inside(next)) kept.push_back(crossing(point, next, axis, line));
        }
        polygon.swap(kept);
    }
    // The polygon stays convex, so a fan from its first point fills it. Fewer than three points
    // add nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

}  // namespace clipping

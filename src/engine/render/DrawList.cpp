/*
 * Collects a frame's triangles in drawing order and groups neighbours with the same settings into
 * batches. `reset` begins a frame, and the clip and effect set after it are stamped on the batches
 * that follow. Quads and triangles pass through `append`, which drops what the scissor hides and
 * extends the last batch where it can, while `addBatch` opens a batch of its own. Batches and
 * `solidQuads_` refer to points by index, so the three lists have to be cleared together.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace {

using Point = DrawList::Point;

/// Below this many pixels, blending a solid sprite costs less than the draw call that not blending it would add.
constexpr float worthOwnBatch = 96 * 96;

// Needs at least one point, which is why `addTriangles` turns away empty input.
Rect boxAround(std::span<const Point> points) {
    Rect box{points[0].position, points[0].position};
    for (const Point& point : points) box = {glm::min(box.min, point.position), glm::max(box.max, point.position)};
    return box;
}

bool isSolid(const DrawList::Source& source, std::span<const Point> points) {
    return source.opaque && std::all_of(points.begin(), points.end(), [](const Point& p) { return p.color[3] == 255; });
}

bool isTinted(std::span<const Point> points) {
    std::uint8_t all = 255;
    // A single channel below 255 clears a bit in `all`, and no later point can set it again.
    for (const Point& point : points) all &= point.color[0] & point.color[1] & point.color[2] & point.color[3];
    return all != 255;
}

}  // namespace

void DrawList::reset(Vec2 surfaceSize) {
    size_ = surfaceSize;
    effect_ = Vec2(0);
    covered_ = false;
    coverings_ = 0;
    points_.clear();
    batches_.clear();
    solidQuads_.clear();
    // Must come after `size_` is set, since without a clip the scissor is the whole surface.
    setClip(std::nullopt);
}

void DrawList::setClip(const std::optional<Rect>& clip) {
    const Vec2 low = clip ? glm::clamp(glm::round(clip->min), Vec2(0), size_) : Vec2(0);
    // Held to at least `low`, so an inverted clip gets no size instead of a negative one: x from
    // 50 to 20 gives a width of 0, and `append` then skips everything.
    const Vec2 high = clip ? glm::clamp(glm::round(clip->max), low, size_) : size_;
    scissor_ = glm::ivec4(low, high - low);
}

bool DrawList::fillsSurface(const std::array<Point, 4>& corners) const {
    const Rect box = boxAround(corners);
    const float slack = 0.4f;  // A pixel is painted if its centre is inside.
    if (box.min.x > slack || box.min.y > slack || box.max.x < size_.x - slack || box.max.y < size_.y - slack)
        return false;
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
    // The box of a rotated quad can cover the surface while the quad leaves its corners bare.
    // Upright quads whose first edge is vertical fail this too, which only costs them the
    // shortcut.
    const bool upright = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    return upright && scissor_ == glm::ivec4(0, 0, size_);
}

void DrawList::addQuad(const Source& source, const std::array<Point, 4>& corners) {
    const bool solid = isSolid(source, corners);
    if (solid && fillsSurface(corners)) {
        points_.clear();
        batches_.clear();
        solidQuads_.clear();
        covered_ = true;
        ++coverings_;
    }
    const Point points[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    // Read after the clearing above, so a quad that fills the surface starts at 0.
    const int first = static_cast<int>(points_.size());
    // The two triangles have the quad's corners, so the box and the solidity are the quad's.
    append(source, points, boxAround(corners), solid);
    // `append` adds nothing for a quad outside the scissor, and then there is no place to record.
    if (solid && std::ssize(points_) > first) solidQuads_.push_back(first);
}

void DrawList::addTriangles(const Source& source, std::span<const Point> points) {
    if (!points.empty()) append(source, points, boxAround(points), isSolid(source, points));
}

void DrawList::append(const Source& source, std::span<const Point> points, const Rect& box, bool solid) {
    if (scissor_.z == 0 || scissor_.w == 0) return;
    const Vec2 corner(scissor_.x, scissor_.y);
    if (!box.overlaps({corner, corner + Vec2(scissor_.z, scissor_.w)})) return;

    const bool large = box.size().x * box.size().y >= worthOwnBatch;
    // A blended batch takes anything but a large solid shape; an unblended one takes only solid
    // shapes. At 100 by 100 pixels a solid quad passes the limit of 9216 and leaves a blended
    // batch, at 50 by 50 it stays.
    const auto joins = [&](const Batch& last) {
        return last.page == source.page && last.level == source.level && last.scissor == scissor_ &&
               last.effect == effect_ && (last.blended ? !(solid && large) : solid);
    };
    // Only the last batch is tried, because joining an earlier one would change what lies in
    // front. The very first batch is unblended even for a small solid shape, as it needs a call
    // anyway.
    if (batches_.empty() || !joins(batches_.back()))
        batches_.push_back({.page = source.page,
                            .level = source.level,
                            .scissor = scissor_,
                            .effect = effect_,
                            .blended = !(solid && (large || batches_.empty())),
                            .first = static_cast<int>(points_.size())});

    Batch& batch = batches_.back();
    // One tinted shape marks the whole batch.
    batch.tinted = batch.tinted || isTinted(points);
    batch.count += static_cast<int>(points.size());
    // Most come six at a time, which a loop of the vector's own quick appends takes sooner than a general insert.
    if (points_.capacity() < points_.size() + points.size())
        points_.reserve(std::max(2 * points_.capacity(), points_.size() + points.size()));
    for (const Point& point : points) points_.push_back(point);
}

void DrawList::addBatch(Batch like, std::span<const Point> points) {
    if (points.empty()) return;
    // The effect, `blended` and `tinted` stay as `like` has them, so `tinted` must already suit
    // these points.
    like.scissor = scissor_;
    like.first = static_cast<int>(points_.size());
    like.count = static_cast<int>(points.size());
    batches_.push_back(like);
    points_.insert(points_.end(), points.begin(), points.end());
}

void DrawList::replacePoints(std::size_t first, std::span<const Point> points) {
    // Writes in place without growing the list, so `first` plus the number of points must not pass
    // its end. Boxes, solidity and tint are not worked out again.
    std::copy(points.begin(), points.end(), points_.begin() + static_cast<std::ptrdiff_t>(first));
}

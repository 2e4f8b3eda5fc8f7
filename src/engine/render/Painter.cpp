/*
 * Turns shapes in local units into points in pixels and adds them to the DrawList. `begin` sets
 * the transform, alpha, blend, effect and clip for one object, and the shapes that follow read
 * them as they are added, so a later change leaves earlier shapes alone. Each shape picks one
 * level of its sprite's page, then maps its corners to pixels, its uv to the page and its colour
 * to premultiplied bytes.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"

#include <optional>
#include <utility>

// The level from `levelFor` goes both to `Sprite::reach` and into the list's source, so both must
// count levels alike.
static_assert(Sprite::levels == DrawList::levelCount);

namespace {

/// How many texels a pixel may span before the next smaller copy of the page is sampled.
constexpr float mostTexelsPerPixel = 2.25f;

DrawList::Source sourceOf(Sprite sprite, int level) {
    return sprite ? DrawList::Source{&sprite.page(), level, sprite.opaque()} : DrawList::Source{};
}

// Sprite uv run upwards and page uv downwards, so v is flipped: (0, 0) becomes the page's (min.x,
// max.y).
Vec2 pageUv(Sprite sprite, Vec2 uv) {
    return sprite ? glm::mix(sprite.uv().min, sprite.uv().max, Vec2(uv.x, 1 - uv.y)) : Vec2(0);
}

/// The four lines that cut one axis of a nine-slice picture.
struct Cuts {
    float position[4], uv[4];

    // Borders shrink together when they do not fit: 20 and 20 at scale 1 over a length of 30 give
    // a fit of 0.75 and cuts at 0, 15, 15 and 30. The tiny lower bound avoids dividing by zero
    // when this axis has no border.
    Cuts(float from, float to, float spriteSize, float low, float high, float scale) {
        const float fit = std::min(scale, std::abs(to - from) / std::max(low + high, 1e-6f));
        // Takes the sign of the area's direction, so that the borders of a mirrored area still
        // grow inwards.
        const float directed = std::copysign(fit, to - from);
        const float positions[] = {from, from + low * directed, to - high * directed, to};
        const float uvs[] = {0, low / spriteSize, 1 - high / spriteSize, 1};
        std::copy_n(positions, 4, position);
        std::copy_n(uvs, 4, uv);
    }
};

}  // namespace

Painter::Painter(DrawList& list, const Rect& view)
    : list_(list), view_(view), pixelsPerUnit_(list.surfaceSize() / view.size()) {
    // Sets the axes and offset at once, so that a painter can be used in world space without a
    // further `begin`, as `recordBulge` does.
    begin(Mat4(1), {});
}

void Painter::begin(const Mat4& localToWorld, const DrawState& state) {
    setTransform(localToWorld);
    alpha_ = state.alpha;
    blend_ = Blend::Normal;
    setEffect(0, 0);
    // The clip is in world units and does not pass through the object's transform. Without one it
    // must be reset, or the previous object's clip would stay in the list.
    if (state.clip)
        list_.setClip(
            Rect{(state.clip->min - view_.min) * pixelsPerUnit_, (state.clip->max - view_.min) * pixelsPerUnit_});
    else
        list_.setClip(std::nullopt);
}

// Folds the step from world to pixels into the axes and offset, so `toPixels` needs no matrix.
// With a view from (-5, -5) at 100 pixels a unit, an object at (1, 2) gets the offset (600, 700).
void Painter::setTransform(const Mat4& localToWorld) {
    axisX_ = Vec2(localToWorld[0]) * pixelsPerUnit_;
    axisY_ = Vec2(localToWorld[1]) * pixelsPerUnit_;
    offset_ = (Vec2(localToWorld[3]) - view_.min) * pixelsPerUnit_;
    axisPixels_ = Vec2(glm::length(axisX_), glm::length(axisY_));
}

void Painter::setEffect(float grey, float flash) {
    list_.setEffect({clamp01(grey), clamp01(flash)});
}

std::array<std::uint8_t, 4> Painter::packed(Color color) const {
    const float alpha = clamp01(color.a * alpha_) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(roundToInt(clamp01(value) * alpha)); };
    // Colours are already multiplied by alpha. White at alpha 0.4 packs to 102 in all four
    // channels; additive blending stores 0 as the last, so that what lies behind is not dimmed.
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend_ == Blend::Additive ? 0 : 1)};
}

/// The level at which `uvSpan` of the sprite looks clean over a box of `localSpan`. The less shrunken axis decides.
int Painter::levelFor(Sprite sprite, Vec2 localSpan, Vec2 uvSpan) const {
    if (!sprite || sprite.page().file.empty()) return 0;
    const Vec2 texels = glm::abs(uvSpan * sprite.uv().size()) * Vec2(sprite.page().width, sprite.page().height);
    const Vec2 pixels = glm::abs(localSpan) * axisPixels_;
    int level = 0;
    // The limit doubles with each level, as the copies halve: 400 texels over 100 pixels exceed
    // 2.25 a pixel but not 4.5, which gives level 1. The last level is taken without a test.
    for (float limit = mostTexelsPerPixel; level + 1 < DrawList::levelCount; limit *= 2, ++level)
        if (texels.x <= pixels.x * limit || texels.y <= pixels.y * limit) break;
    return level;
}

void Painter::addQuad(Sprite sprite, int level, const std::array<Vertex, 4>& corners) {
    std::array<DrawList::Point, 4> points;
    for (int i = 0; i < 4; ++i)
        points[i] = {toPixels(corners[i].position), pageUv(sprite, corners[i].uv), packed(corners[i].color)};
    list_.addQuad(sourceOf(sprite, level), points);
}

void Painter::addRect(Sprite sprite, int level, const Rect& area, Color color, const Rect& part) {
    // Drops empty slices, such as the middle when borders fill the area. Comparing for equality
    // lets mirrored areas, whose min exceeds their max, through.
    if (area.min.x == area.max.x || area.min.y == area.max.y) return;
    // One colour for all four corners, packed once.
    const std::array<std::uint8_t, 4> tint = packed(color);
    const auto corner = [&](Vec2 position, Vec2 uv) {
        return DrawList::Point{toPixels(position), pageUv(sprite, uv), tint};
    };
    list_.addQuad(sourceOf(sprite, level),
                  {corner(area.min, part.min), corner({area.max.x, area.min.y}, {part.max.x, part.min.y}),
                   corner(area.max, part.max), corner({area.min.x, area.max.y}, {part.min.x, part.max.y})});
}

void Painter::quad(Sprite sprite, const Rect& area, Color color, const Rect& part) {
    addRect(sprite, levelFor(sprite, area.size(), part.size()), area, color, part);
}

void Painter::quad(Sprite sprite, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The quad may be turned, so its diagonal stands for both axes, in local units and in uv
    // alike.
    const Vec2 local(glm::distance(a.position, c.position));
    const int level = levelFor(sprite, local, Vec2(glm::distance(a.uv, c.uv)));
    // No value means that the quad is drawn whole. The corners must share one colour, because the
    // cut corners copy it and do not blend it.
    const auto reached = [&]() -> std::optional<Rect> {
        if (!cutsToReach || !sprite || sprite.opaque() || a.color != b.color || a.color != c.color ||
            a.color != d.color)
            return std::nullopt;
        // The sprite's uv run along the quad's sides, which are those of a parallelogram.
        const bool alongSides =
            b.uv == Vec2(c.uv.x, a.uv.y) && d.uv == Vec2(a.uv.x, c.uv.y) && a.uv.x != c.uv.x && a.uv.y != c.uv.y;
        // Zero for a parallelogram, where one linear mapping holds for both triangles. The
        // tolerance lets opposite sides differ by about 0.014 for a diagonal of 100.
        const Vec2 skew = (b.position - a.position) - (c.position - d.position);
        if (!alongSides || glm::dot(skew, skew) > 1e-8f * glm::dot(local, local)) return std::nullopt;
        const Rect drawn{glm::min(a.uv, c.uv), glm::max(a.uv, c.uv)}, reach = sprite.reach(level);
        const Rect kept{glm::max(drawn.min, reach.min), glm::min(drawn.max, reach.max)};
        if (kept.min == drawn.min && kept.max == drawn.max) return std::nullopt;
        return kept;
    }();
    if (!reached) return addQuad(sprite, level, {a, b, c, d});
    const Rect& kept = *reached;
    // The part asked for lies wholly outside the sprite's reach, so nothing is drawn.
    if (kept.min.x >= kept.max.x || kept.min.y >= kept.max.y) return;
    // Exact at the ends, so that a side that is not cut stays where it was.
    const auto mixed = [](const Vertex& from, const Vertex& to, float at) {
        return Vertex{from.position * (1 - at) + to.position * at, from.uv * (1 - at) + to.uv * at, from.color};
    };
    // Finds the place on the quad that has the given uv: with u from 0.2 at `a` to 0.6 at `c`, a u
    // of 0.3 lies a quarter across. The divisors are not zero, as `alongSides` requires the ends
    // to differ.
    const auto corner = [&](float u, float v) {
        const float across = (u - a.uv.x) / (c.uv.x - a.uv.x), up = (v - a.uv.y) / (c.uv.y - a.uv.y);
        const Vertex bottom = mixed(a, b, across), top = mixed(d, c, across);
        Vertex at = mixed(bottom, top, up);
        at.uv = {u, v};
        return at;
    };
    // `kept` is sorted, but a mirrored quad's uv run backwards; swapping the ends keeps each new
    // corner beside the old one it replaces.
    const auto [u0, u1] = a.uv.x < c.uv.x ? std::pair(kept.min.x, kept.max.x) : std::pair(kept.max.x, kept.min.x);
    const auto [v0, v1] = a.uv.y < c.uv.y ? std::pair(kept.min.y, kept.max.y) : std::pair(kept.max.y, kept.min.y);
    addQuad(sprite, level, {corner(u0, v0), corner(u1, v0), corner(u1, v1), corner(u0, v1)});
}

void Painter::triangles(Sprite sprite, std::span<const Vertex> vertices) {
    if (vertices.size() % 3 != 0) fail("{} vertices do not make whole triangles", vertices.size());
    float localLength = 0, uvLength = 0;
    std::vector<DrawList::Point> points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Rounds down to the first vertex of the same triangle, 3 for vertex 4. The summed
        // distances from it give an average scale, and so one level for the whole batch.
        const Vertex &vertex = vertices[i], &first = vertices[i - i % 3];
        localLength += glm::distance(vertex.position, first.position);
        uvLength += glm::distance(vertex.uv, first.uv);
        points.push_back({toPixels(vertex.position), pageUv(sprite, vertex.uv), packed(vertex.color)});
    }
    list_.addTriangles(sourceOf(sprite, levelFor(sprite, Vec2(localLength), Vec2(uvLength))), points);
}

void Painter::sliced(Sprite sprite, const Rect& area, Color color, float borderScale, Slices slices) {
    if (!sprite || !sprite.border().any()) return quad(sprite, area, color);
    const SpriteBorder& border = sprite.border();
    const Cuts x(area.min.x, area.max.x, sprite.size().x, border.left, border.right, borderScale);
    const Cuts y(area.min.y, area.max.y, sprite.size().y, border.bottom, border.top, borderScale);
    // One level for all slices, taken from the scale of the border, so that neighbouring pieces
    // are sampled alike however far the middle is stretched.
    const int level = levelFor(sprite, sprite.size() * borderScale, Vec2(1));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (slices == Slices::All || (slices == Slices::Frame ? row != 1 || column != 1 : row == 1 || column == 1))
                addRect(sprite, level,
                        {{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}}, color,
                        {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
}

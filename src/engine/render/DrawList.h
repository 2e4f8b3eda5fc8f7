#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"

/// One frame as triangles in surface pixels, grouped into as few draw calls as their order allows.
class DrawList {
public:
    /// Each page is also kept at a half, a quarter and an eighth of its size.
    static constexpr int levelCount = 4;

    struct Point {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied. With alpha 0 the colour is added, so additive drawing needs no batch of its own.
        std::array<std::uint8_t, 4> color;
    };

    /// What a texture is sampled from: no page means plain colour.
    struct Source {
        const SpritePage* page = nullptr;
        int level = 0;
        bool opaque = true;
    };

    struct Batch {
        const SpritePage* page = nullptr;
        int level = 0;
        /// x, y, width, height.
        glm::ivec4 scissor;
        Vec2 effect;
        bool blended = true;
        /// False while every colour is white.
        bool tinted = false;
        int first = 0, count = 0;
    };

    void reset(Vec2 surfaceSize);
    /// In pixels. These two hold for what is added from now on.
    void setClip(const std::optional<Rect>& clip);
    /// Grey and flash.
    void setEffect(Vec2 effect) { effect_ = effect; }

    /// The corners go round the quad. One that is solid and fills the surface drops all that came before it.
    void addQuad(const Source& source, const std::array<Point, 4>& corners);
    void addTriangles(const Source& source, std::span<const Point> points);
    /// One draw call with the settings of `like`, but not its scissor.
    void addBatch(Batch like, std::span<const Point> points);
    /// Puts others in place of as many points from `first` on, in the same batches. They must differ from those only
    /// by a fraction of a pixel in where they lie.
    void replacePoints(std::size_t first, std::span<const Point> points);

    Vec2 surfaceSize() const { return size_; }
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// Whether every pixel is painted over, so that the surface needs no clearing.
    bool coversSurface() const { return covered_; }
    /// How many times since the reset a quad that fills the surface has dropped all before it.
    int coverings() const { return coverings_; }
    /// Where each quad that hides what lies under it begins in `points`, in order, whatever batch it went into.
    const std::vector<int>& solidQuads() const { return solidQuads_; }

private:
    bool fillsSurface(const std::array<Point, 4>& corners) const;
    /// Adds triangles with the box around them and whether they hide what lies under them.
    void append(const Source& source, std::span<const Point> points, const Rect& box, bool solid);

    Vec2 size_;
    glm::ivec4 scissor_;
    Vec2 effect_;
    bool covered_ = false;
    int coverings_ = 0;
    std::vector<Point> points_;
    std::vector<Batch> batches_;
    std::vector<int> solidQuads_;
};

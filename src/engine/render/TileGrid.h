#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

/// The tiles a repaint is planned on, and the shapes of a frame on them: what each shape can paint, and which of them
/// can be seen where.
namespace tiles {

using Point = DrawList::Point;
using Batch = DrawList::Batch;
/// One bit for each tile of a row.
using TileRow = std::uint64_t;

constexpr int smallestTile = 16, mostColumns = 63;

/// An upright rectangle (six points) or a triangle.
struct Shape {
    const Batch* batch;
    std::span<const Point> points;
    /// What it can paint, in whole pixels, and the tiles of that: from `first` up to `end`.
    Rect box;
    glm::ivec2 first, end;
    /// Whether it hides what lies under it.
    bool solid;

    bool isUpright() const { return points.size() == 6; }
};

/// The tiles from column `first` up to `end` of a row.
inline TileRow columnsOf(int first, int end) {
    return end <= first ? 0 : (~TileRow{0} >> (std::numeric_limits<TileRow>::digits - (end - first))) << first;
}

struct Grid {
    int side, columns, rows;
    /// The box of tiles that is visited, from `low` up to `high`: all of them unless narrowed.
    glm::ivec2 low{0}, high;
    /// If given, only those of the box's tiles are visited whose bits it sets, in a row of bits for each row.
    const std::vector<TileRow>* only = nullptr;

    explicit Grid(glm::ivec2 size)
        : side(std::max(smallestTile, size.x / mostColumns + 1)),
          columns((size.x + side - 1) / side),
          rows((size.y + side - 1) / side),
          high(columns, rows) {}

    template <class Visit>
    void forTiles(glm::ivec2 first, glm::ivec2 end, Visit visit) const {
        first = glm::max(first, low);
        end = glm::min(end, high);
        if (only) {
            const TileRow wanted = columnsOf(first.x, end.x);
            for (int y = first.y; y < end.y; ++y)
                for (TileRow left = (*only)[y] & wanted; left; left &= left - 1) {
                    const int x = std::countr_zero(left);
                    visit(y * columns + x, x, y);
                }
            return;
        }
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x) visit(y * columns + x, x, y);
    }
    void narrowTo(glm::ivec2 first, glm::ivec2 end, const std::vector<TileRow>* tiles = nullptr) {
        low = first;
        high = glm::max(end, first);
        only = tiles;
    }
    void widen() { narrowTo(glm::ivec2(0), glm::ivec2(columns, rows)); }
    bool overlaps(glm::ivec2 first, glm::ivec2 end) const {
        first = glm::max(first, low);
        end = glm::min(end, high);
        if (first.x >= end.x || first.y >= end.y) return false;
        if (!only) return true;
        const TileRow wanted = columnsOf(first.x, end.x);
        for (int y = first.y; y < end.y; ++y)
            if ((*only)[y] & wanted) return true;
        return false;
    }
    /// How many tiles are visited.
    std::size_t visited() const {
        if (low.x >= high.x || low.y >= high.y) return 0;
        if (!only) return std::size_t(high.x - low.x) * (high.y - low.y);
        const TileRow wanted = columnsOf(low.x, high.x);
        std::size_t count = 0;
        for (int y = low.y; y < high.y; ++y) count += std::popcount((*only)[y] & wanted);
        return count;
    }
    bool isNarrowed() const { return only || low != glm::ivec2(0) || high != glm::ivec2(columns, rows); }
};

/// Whether the points begin with an upright rectangle of one colour, as two triangles.
bool isUprightQuad(std::span<const Point> points);
/// Adds the frame's shapes, in drawing order, each with the box and tiles of what it can paint.
void addShapes(const DrawList& list, const Grid& grid, std::vector<Shape>& shapes);
/// Readies `lowest` for `findLowestSeen` on the tiles that the grid visits. Outside them, what was found for the last
/// frame holds.
void clearLowestSeen(const Grid& grid, std::vector<std::size_t>& lowest);
/// For each tile, the last shape from which on solid rectangles cover all of it, one or several together: nothing
/// before that shape shows there. Tiles are independent, so bands of them can be worked out at once, after
/// `clearLowestSeen`. Returns the first shape that shows on any of the grid's tiles: once they are all covered, the
/// shapes below are not looked at.
std::size_t findLowestSeen(const std::vector<Shape>& shapes, const Grid& grid, glm::ivec2 size,
                           std::vector<std::size_t>& lowest);

}  // namespace tiles

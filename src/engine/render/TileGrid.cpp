/*
 * Works out, for each tile, how far down the drawing order solid rectangles leave anything to be
 * seen. `addShapes` turns the batches' points into shapes in drawing order, `clearLowestSeen`
 * resets the answers for the visited tiles, and `findLowestSeen` walks the shapes from front to
 * back. The last two share one scratch store, so clearing has to come first.
 */
#include "engine/render/TileGrid.h"

#include <algorithm>

namespace tiles {

namespace {

struct LowestSeen {
    /// Whether solid shapes cover all of a tile.
    std::vector<std::uint8_t> found;
    /// Going from the front, the pixels of each tile that the solid shapes so far cover: a row of bits for each row.
    /// Most tiles are covered at once or not at all, so between searches it is all clear, and each search clears
    /// only what it wrote.
    std::vector<TileRow> covered;

    // One store for all threads. It is sized in `clearLowestSeen`, before bands of tiles are
    // searched, and `found` holds bytes, so bands can write neighbouring tiles without touching
    // the same memory.
    static LowestSeen& scratch() {
        static LowestSeen kept;
        return kept;
    }
};

}  // namespace

// The corners must come as 0, 1, 2, 0, 2, 5, with texture coordinates upright in the same way.
// Points 0 and 2 are then opposite corners, which `findLowestSeen` relies on.
bool isUprightQuad(std::span<const Point> p) {
    if (p.size() < 6 || p[3].position != p[0].position || p[4].position != p[2].position) return false;
    const auto upright = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return b == Vec2(c.x, a.y) && d == Vec2(a.x, c.y); };
    return upright(p[0].position, p[1].position, p[2].position, p[5].position) &&
           upright(p[0].uv, p[1].uv, p[2].uv, p[5].uv) && p[3].uv == p[0].uv && p[4].uv == p[2].uv &&
           std::all_of(p.begin(), p.begin() + 6, [&](const Point& point) { return point.color == p[0].color; });
}

void addShapes(const DrawList& list, const Grid& grid, std::vector<Shape>& shapes) {
    // Moves only forward through the batches, so the solid quads have to be listed by rising index
    // of their first point.
    auto nextSolid = list.solidQuads().begin();
    for (const Batch& batch : list.batches()) {
        const Vec2 low(batch.scissor.x, batch.scissor.y), high = low + Vec2(batch.scissor.z, batch.scissor.w);
        for (auto left = std::span(list.points()).subspan(batch.first, batch.count); !left.empty();) {
            const auto points = left.first(isUprightQuad(left) ? 6 : 3);
            left = left.subspan(points.size());
            const auto at = static_cast<int>(points.data() - list.points().data());
            while (nextSolid != list.solidQuads().end() && *nextSolid < at) ++nextSolid;
            // An unblended quad hides what is under it; a blended one does so only if the list
            // names it as solid. Triangles never count.
            const bool solid =
                points.size() == 6 && (!batch.blended || (nextSolid != list.solidQuads().end() && *nextSolid == at));
            const Vec2 a = points[0].position, b = points[1].position, c = points[2].position;
            // Rounded outwards to whole pixels, then cut to the scissor box; what is left empty is
            // not added.
            const Rect box{glm::max(low, glm::floor(glm::min(a, glm::min(b, c)))),
                           glm::min(high, glm::ceil(glm::max(a, glm::max(b, c))))};
            if (box.min.x < box.max.x && box.min.y < box.max.y)
                shapes.push_back({&batch, points, box, glm::ivec2(box.min) / grid.side,
                                  (glm::ivec2(box.max) + grid.side - 1) / grid.side, solid});
        }
    }
}

void clearLowestSeen(const Grid& grid, std::vector<std::size_t>& lowest) {
    auto& [found, covered] = LowestSeen::scratch();
    const std::size_t tiles = grid.columns * grid.rows;
    // New rows come in as zeros and old ones were cleared by the last search, so nothing needs
    // wiping here.
    covered.resize(tiles * grid.side);
    // A narrowed grid keeps the answers of the tiles it skips, which makes sense only while the
    // tile count is unchanged.
    if (!grid.isNarrowed() || lowest.size() != tiles) {
        lowest.assign(tiles, 0);
        found.assign(tiles, 0);
    } else {
        found.resize(tiles);
        grid.forTiles(grid.low, grid.high, [&](int tile, int, int) {
            lowest[tile] = 0;
            found[tile] = 0;
        });
    }
}

std::size_t findLowestSeen(const std::vector<Shape>& shapes, const Grid& grid, glm::ivec2 size,
                           std::vector<std::size_t>& lowest) {
    constexpr int rowBits = std::numeric_limits<TileRow>::digits;
    // A full row is handled apart, because shifting a 64-bit value by 64 is undefined.
    const auto ones = [](int count) { return count == rowBits ? ~TileRow{0} : (TileRow{1} << count) - 1; };
    auto& [found, covered] = LowestSeen::scratch();
    std::vector<int> coveredInPart;
    // Counts the visited tiles not yet covered; at 0 the search ends, and `firstSeen` is the shape
    // that covered the last of them.
    std::size_t left = grid.visited(), firstSeen = 0;
    const auto foundAt = [&](int tile, std::size_t shape) {
        found[tile] = 1;
        lowest[tile] = shape;
        --left;
    };
    for (std::size_t i = shapes.size(); i-- > 0 && left > 0;) {
        const Shape& shape = shapes[i];
        if (!shape.solid) continue;
        firstSeen = i;
        const Vec2 a = shape.points[0].position, c = shape.points[2].position;
        // The box was rounded outwards, so the true edges are taken from the corners, still within
        // the scissor cut.
        const Rect solid{glm::max(shape.box.min, glm::min(a, c)), glm::min(shape.box.max, glm::max(a, c))};
        // The pixels whose centres lie inside it, leaving out those on an edge.
        const glm::ivec2 low = glm::ivec2(glm::floor(solid.min - 0.5f)) + 1, high(glm::ceil(solid.max - 0.5f));
        // The tiles that lie wholly inside it, as most tiles of a large shape do.
        glm::ivec2 insideFirst(0), insideEnd(0);
        if (grid.side <= rowBits)
            for (int axis = 0; axis < 2; ++axis) {
                insideFirst[axis] = (std::max(low[axis], 0) + grid.side - 1) / grid.side;
                // A shape that reaches the picture's edge also fills the cut-off last tile: with
                // side 18 and height 1920, the end is 107, not 106.
                insideEnd[axis] = high[axis] >= size[axis] ? (size[axis] + grid.side - 1) / grid.side
                                                           : std::max(high[axis], 0) / grid.side;
            }
        grid.forTiles(shape.first, shape.end, [&](int tile, int x, int y) {
            // A shape nearer the front has already covered this tile, and its answer stands.
            if (found[tile]) return;
            if (x >= insideFirst.x && x < insideEnd.x && y >= insideFirst.y && y < insideEnd.y) return foundAt(tile, i);
            const glm::ivec2 corner = glm::ivec2(x, y) * grid.side,
                             extent = glm::min(corner + grid.side, size) - corner;
            const glm::ivec2 from = glm::max(low - corner, 0), to = glm::min(high - corner, extent);
            // A tile wider than the bits of a row cannot be tracked, so it stays uncovered and
            // everything in it counts as seen.
            if (extent.x > rowBits || from.x >= to.x || from.y >= to.y) return;
            if (from == glm::ivec2(0) && to == extent) return foundAt(tile, i);
            TileRow* const rows = &covered[tile * grid.side];
            // Rows still clear mean that this is the first shape to write here, so the tile is
            // noted once for clearing.
            if (std::all_of(rows, rows + grid.side, [](TileRow bits) { return bits == 0; }))
                coveredInPart.push_back(tile);
            // From column 2 up to 5 this sets bits 2, 3 and 4. Several shapes can fill a tile
            // between them; the one that completes it is the answer.
            for (int row = from.y; row < to.y; ++row) rows[row] |= ones(to.x - from.x) << from.x;
            if (std::all_of(rows, rows + extent.y, [&](TileRow bits) { return bits == ones(extent.x); }))
                foundAt(tile, i);
        });
    }
    // Restores the all-clear state that the next search starts from.
    for (const int tile : coveredInPart) std::fill_n(&covered[tile * grid.side], grid.side, 0);
    // With a tile left uncovered, even the first shape may show, hence 0.
    return left == 0 ? firstSeen : 0;
}

}  // namespace tiles

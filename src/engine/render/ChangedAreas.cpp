/*
 * Turns flags for changed tiles into a short list of pixel rectangles. Each row is packed into a
 * bit mask, runs of set bits grow into rectangles over the rows that follow, and these are then
 * merged pair by pair, the cheapest first. `spread` is taken before the merging, so it tells how
 * much changed and not how much will be shown.
 */
#include "engine/render/ChangedAreas.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <tuple>

namespace tiles {

void findChangedAreas(const std::vector<bool>& changed, const Grid& grid, Vec2 size, std::vector<Rect>& areas,
                      float& spread) {
    constexpr std::size_t mostAreas = 8, mostToPair = 48;
    // Showing this many more pixels costs about as much as one more call.
    constexpr float pixelsPerCall = 128 * 128;
    static std::vector<TileRow> rows;
    rows.assign(grid.rows, 0);
    for (int y = 0; y < grid.rows; ++y)
        for (int x = 0; x < grid.columns; ++x) rows[y] |= TileRow{changed[y * grid.columns + x]} << x;
    areas.clear();
    for (int y = 0; y < grid.rows; ++y) {
        while (rows[y]) {
            // For a row of 0b01110, `x` is 1, `width` is 3 and `run` is 0b01110 again.
            const int x = std::countr_zero(rows[y]), width = std::countr_one(rows[y] >> x);
            const TileRow run = ((TileRow{1} << width) - 1) << x;
            int top = y;
            // Starts at row `y` itself, so the run's own bits are cleared too and the `while`
            // ends. A wider row above keeps its other bits for a later run: 0b01111 leaves
            // 0b00001.
            for (; top < grid.rows && (rows[top] & run) == run; ++top) rows[top] &= ~run;
            // Tiles at the far edges may reach past the surface, so the corner is held to `size`.
            areas.push_back({Vec2(x, y) * float(grid.side), glm::min(Vec2(x + width, top) * float(grid.side), size)});
        }
    }
    const auto pixels = [](const Rect& area) { return area.size().x * area.size().y; };
    const auto around = [](const Rect& a, const Rect& b) {
        return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    spread = areas.size() <= mostAreas
                 ? std::accumulate(areas.begin(), areas.end(), 0.f,
                                   [&](float sum, const Rect& area) { return sum + pixels(area); })
             : areas.empty() ? 0
                             : pixels(std::accumulate(areas.begin() + 1, areas.end(), areas.front(), around));
    // A change spread over the whole surface gains little from the pairing, which takes the square of the count.
    if (areas.size() > mostToPair) {
        areas.assign({std::accumulate(areas.begin() + 1, areas.end(), areas.front(), around)});
        return;
    }
    while (areas.size() > 1) {
        std::size_t first = 0, second = 1;
        float leastAdded = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                // Two areas of 64 by 64 with a gap of 64 between them add 12288 - 8192 = 4096
                // pixels, less than a call costs. Boxes that overlap after earlier merges can give
                // a negative number.
                const float added = pixels(around(areas[a], areas[b])) - pixels(areas[a]) - pixels(areas[b]);
                if (added < leastAdded) std::tie(leastAdded, first, second) = std::tuple(added, a, b);
            }
        if (areas.size() <= mostAreas && leastAdded > pixelsPerCall) return;
        areas[first] = around(areas[first], areas[second]);
        // `second` is greater than `first`, so erasing it leaves the merged box in place.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace tiles

#include "engine/render/Repainter.h"

#include "engine/render/ChangedAreas.h"
#include "engine/render/Clipping.h"
#include "engine/render/TileGrid.h"

#include "engine/base/Crew.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

using namespace tiles;

/// A shape on more tiles than this is cut where the parts of the plan meet.
constexpr int wholeShapeTiles = 64;

std::uint64_t mixed(std::uint64_t digest, std::uint64_t more) {
    return (std::rotl(digest, 23) ^ more) * 0x9e3779b97f4a7c15;
}

template <class T>
std::uint64_t digestOf(const T* values, std::size_t count = 1) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values), count * sizeof(T)});
}

std::uint64_t lookOf(const Shape& shape) {
    const Batch& batch = *shape.batch;
    const std::uint64_t source = batch.page ? (batch.page->id + 1) * DrawList::levelCount + batch.level : 0;
    return mixed(mixed(mixed(digestOf(shape.points.data(), shape.points.size()), digestOf(&shape.box)), source),
                 digestOf(&batch.effect));
}

/// Adds the parts of the shape that lie on the tiles in `wanted`, in few rectangles, and leaves `wanted` empty.
void addParts(const Shape& shape, const Grid& grid, std::vector<TileRow>& wanted, std::vector<Point>& out) {
    for (int y = shape.first.y; y < shape.end.y; ++y) {
        while (wanted[y]) {
            const int x = std::countr_zero(wanted[y]), width = std::countr_one(wanted[y] >> x);
            const TileRow run = ((TileRow{1} << width) - 1) << x;
            int top = y;
            for (; top < shape.end.y && (wanted[top] & run) == run; ++top) wanted[top] &= ~run;
            const Rect area{glm::max(shape.box.min, Vec2(x * grid.side, y * grid.side)),
                            glm::min(shape.box.max, Vec2((x + width) * grid.side, top * grid.side))};
            (shape.isUpright() ? clipping::addRectangle : clipping::addTriangle)(shape.points, area, out);
        }
    }
}

/// Gathers shapes into few draw calls: each joins the earliest call of its kind that keeps it over what it overlaps.
class Calls {
public:
    /// Keeps the memory of the last frame's calls.
    void reset(const Grid& grid) {
        grid_ = grid;
        lastCall_.assign(grid.columns * grid.rows, -1);
        used_ = 0;
        highest_ = 0;
    }

    std::vector<Point>& pointsFor(const Shape& shape, const std::vector<TileRow>& tiles) {
        // Only the wanted tiles of its box are visited, a bit at a time.
        const glm::ivec2 first = glm::max(shape.first, grid_.low), end = glm::min(shape.end, grid_.high);
        const TileRow columns = first.x < end.x ? ((TileRow{1} << (end.x - first.x)) - 1) << first.x : 0;
        const auto forWanted = [&](auto visit) {
            for (int y = first.y; y < end.y; ++y)
                for (TileRow left = tiles[y] & columns; left; left &= left - 1)
                    visit(lastCall_[y * grid_.columns + std::countr_zero(left)]);
        };
        // The tiles can only lift a shape past the first call: until one has had a later call they need not be asked,
        // and a shape in the first call need not be noted on them.
        int index = 0;
        if (highest_ > 0) forWanted([&](int last) { index = std::max(index, last); });
        while (index < used_ && !drawsAlike(*calls_[index].batch, *shape.batch)) ++index;
        if (index == used_) {
            if (used_ == std::ssize(calls_)) calls_.emplace_back();
            calls_[used_].batch = shape.batch;
            calls_[used_++].points.clear();
        }
        if (index > 0) forWanted([&](int& last) { last = index; });
        highest_ = std::max(highest_, index);
        return calls_[index].points;
    }

    void writeTo(DrawList& list, Vec2 size) const {
        list.reset(size);
        for (int index = 0; index < used_; ++index) list.addBatch(*calls_[index].batch, calls_[index].points);
    }

private:
    struct Call {
        const Batch* batch = nullptr;
        std::vector<Point> points;
    };

    static bool drawsAlike(const Batch& a, const Batch& b) {
        return a.page == b.page && a.level == b.level && a.effect == b.effect && a.blended == b.blended &&
               a.tinted == b.tinted;
    }

    Grid grid_{glm::ivec2(0)};
    std::vector<int> lastCall_;
    std::vector<Call> calls_;
    int used_ = 0;
    /// The latest call that any tile has had.
    int highest_ = 0;
};

DrawList plainFrame(Vec2 size, Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(roundToInt(clamp01(value) * 255)); };
    const auto corner = [&](float x, float y) {
        return Point{{x, y}, {}, {channel(color.r), channel(color.g), channel(color.b), 255}};
    };
    DrawList list;
    list.reset(size);
    list.addQuad({}, {corner(0, 0), corner(size.x, 0), corner(size.x, size.y), corner(0, size.y)});
    return list;
}

/// Which shapes a pass paints on a tile: those from `first` up to `end`, in the order of the frame.
struct Span {
    std::size_t first = 0, end = 0;

    bool holds(std::size_t shape) const { return shape >= first && shape < end; }
};

/// One visible shape of a tile, and the digest of it with all that lies under it there.
struct Layer {
    std::uint64_t look;
    std::size_t shape;
};

/// Sorts the shapes of each tile's span into the three parts of a plan and cuts them at the tiles. `under`, if there
/// is one, is painted first where `underOn` holds, as something solid beneath the whole span.
class PartPlanner {
public:
    /// Whether a small shape whose tiles want different parts is cut at the tiles, rather than lifted whole into the
    /// latest of them. Lifted into the part over all turned shapes, it lifts all that comes after it on its other
    /// tiles, turned shapes too, and those take the upright rectangles around them off the fast path: in a whole-board
    /// clear at 1080×1920, about half of what is kept off it. But the two paths round a picture's pixels apart by up to
    /// 3/255, so only a surface whose frames follow one another cuts; a screenshot is drawn as it always was.
    bool cutsWhereTilesDiffer = false;

    void plan(const std::vector<Shape>& shapes, const Grid& grid, const std::vector<Span>& spans, const Shape* under,
              const std::vector<std::uint8_t>& underOn, Vec2 size, std::array<DrawList, 3>& parts) {
        sort(shapes, grid, spans);
        for (int part = 0; part < 3; ++part) cut(part, shapes, grid, spans, under, underOn, size, parts[part]);
    }

    /// Decides the part of each shape on each tile of its span.
    void sort(const std::vector<Shape>& shapes, const Grid& grid, const std::vector<Span>& spans) {
        // On each tile, the first and the last shape that is not an upright rectangle.
        firstTurned_.assign(spans.size(), none);
        lastTurned_.assign(spans.size(), none);
        bool anyTurned = false;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (shapes[i].isUpright()) continue;
            grid.forTiles(shapes[i].first, shapes[i].end, [&](int tile, int, int) {
                if (!spans[tile].holds(i)) return;
                if (firstTurned_[tile] == none) firstTurned_[tile] = i;
                lastTurned_[tile] = i;
                anyTurned = true;
            });
        }
        // The latest part that has painted on each tile: what comes later there may go into no earlier one.
        latestPart_.assign(spans.size(), 0);
        placing_.resize(shapes.size());
        tileParts_.clear();
        // With nothing turned, all goes into the first part, and a frame of upright sprites is sorted sooner.
        if (!anyTurned) {
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                Placing& placing = placing_[i];
                placing = {.whole = 0, .firstTile = 0};
                // Until it is found on one tile.
                const glm::ivec2 first = glm::max(shapes[i].first, grid.low), end = glm::min(shapes[i].end, grid.high);
                for (int y = first.y; y < end.y && !placing.parts; ++y)
                    for (int x = first.x; x < end.x && !placing.parts; ++x)
                        if (spans[y * grid.columns + x].holds(i)) placing.parts = 1;
            }
            return;
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Shape& shape = shapes[i];
            const auto partOn = [&](int tile) {
                const bool overTurned = firstTurned_[tile] < i,
                           underTurned = lastTurned_[tile] != none && lastTurned_[tile] > i;
                const int least = !shape.isUpright() || (overTurned && underTurned) ? 1 : overTurned ? 2 : 0;
                return std::max(least, latestPart_[tile]);
            };
            // Each piece that a shape is cut into costs a software rasteriser more than the pixels it paints, so a
            // small shape goes into one part as a whole: the latest that any of its tiles needs, or, if it cuts where
            // tiles differ, the one they all need.
            const glm::ivec2 tileSpan = shape.end - shape.first;
            bool whole = tileSpan.x * tileSpan.y <= wholeShapeTiles;
            int wholePart = -1;
            if (whole)
                grid.forTiles(shape.first, shape.end, [&](int tile, int, int) {
                    if (!spans[tile].holds(i)) return;
                    const int part = partOn(tile);
                    if (cutsWhereTilesDiffer && wholePart >= 0 && part != wholePart) whole = false;
                    wholePart = std::max(wholePart, part);
                });
            Placing& placing = placing_[i];
            placing = {.whole = whole ? wholePart : Placing::byTile, .firstTile = tileParts_.size()};
            grid.forTiles(shape.first, shape.end, [&](int tile, int, int) {
                const bool held = spans[tile].holds(i);
                const int part = !held ? Placing::none : whole ? wholePart : partOn(tile);
                if (!whole) tileParts_.push_back(static_cast<std::int8_t>(part));
                if (!held) return;
                latestPart_[tile] = part;
                placing.parts |= 1 << part;
            });
        }
    }

    /// Cuts what goes into `part` at the tiles, after `sort`. Each part has memory of its own, so that the three can be
    /// cut at once.
    void cut(int part, const std::vector<Shape>& shapes, const Grid& grid, const std::vector<Span>& spans,
             const Shape* under, const std::vector<std::uint8_t>& underOn, Vec2 size, DrawList& out) {
        Calls& calls = calls_[part];
        std::vector<TileRow>& wanted = wanted_[part];
        calls.reset(grid);
        wanted.assign(grid.rows, 0);
        if (under && part == 0) {
            bool any = false;
            grid.forTiles(under->first, under->end, [&](int tile, int x, int y) {
                if (!underOn[tile]) return;
                wanted[y] |= TileRow{1} << x;
                any = true;
            });
            if (any) addParts(*under, grid, wanted, calls.pointsFor(*under, wanted));
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Placing& placing = placing_[i];
            if (!(placing.parts >> part & 1)) continue;
            std::size_t next = placing.firstTile;
            TileRow* const wantedRows = wanted.data();
            if (placing.whole == part) {
                const Span* const spanOn = spans.data();
                grid.forTiles(shapes[i].first, shapes[i].end, [&](int tile, int x, int y) {
                    if (spanOn[tile].holds(i)) wantedRows[y] |= TileRow{1} << x;
                });
            } else if (placing.whole == Placing::byTile) {
                grid.forTiles(shapes[i].first, shapes[i].end, [&](int, int x, int y) {
                    if (tileParts_[next++] == part) wantedRows[y] |= TileRow{1} << x;
                });
            }
            addParts(shapes[i], grid, wanted, calls.pointsFor(shapes[i], wanted));
        }
        calls.writeTo(out, size);
    }

private:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    /// Where `sort` put a shape: into one part as a whole, or into each tile's own, kept in `tileParts_` from
    /// `firstTile` on for every tile of its box that the grid visits, in the grid's order.
    struct Placing {
        static constexpr int byTile = -2, none = -1;
        int whole;
        std::size_t firstTile;
        /// A bit for each part that it goes into somewhere.
        unsigned parts = 0;
    };

    std::vector<std::size_t> firstTurned_, lastTurned_;
    std::vector<int> latestPart_;
    std::vector<Placing> placing_;
    std::vector<std::int8_t> tileParts_;
    std::array<std::vector<TileRow>, 3> wanted_;
    std::array<Calls, 3> calls_;
};

/// What a plan works with, kept from frame to frame so that its memory is used again.
struct Scratch {
    std::vector<Shape> shapes;
    std::vector<std::uint64_t> looks;
    std::vector<bool> changed;
    /// Written by several threads, a tile each, so not packed into bits.
    std::vector<std::uint8_t> copied;
    std::vector<Span> spans, settling;
    std::vector<std::size_t> held, wanted;
    PartPlanner planner, settler;
};

/// What a shape was drawn with, beside its points.
bool drawsTheSame(const Batch& a, const Batch& b) {
    return a.page == b.page && a.level == b.level && a.scissor == b.scissor && a.effect == b.effect &&
           a.blended == b.blended && a.tinted == b.tinted;
}

/// The box of tiles in which changes were found, from `first` up to `end`.
struct TileBox {
    glm::ivec2 first{std::numeric_limits<int>::max()}, end{0};

    void add(glm::ivec2 from, glm::ivec2 to) {
        first = glm::min(first, from);
        end = glm::max(end, to);
    }
};

constexpr int maxBands = 3;

bool crewIsHired = false;

/// Threads beside the one that plans, for the busiest frames: by then the rasteriser's own threads wait for the plan.
Crew& planningCrew() {
    static Crew crew(maxBands - 1);
    crewIsHired = true;
    return crew;
}

/// Each plan waits for the parts of the last to be cut, as it works on the same memory.
void finishCutting() {
    if (crewIsHired) planningCrew().finish();
}

/// Whether a plan has enough shapes where it looks to repay waking the crew, as a busy frame has: a frame in which a
/// few things move is planned quicker than two threads wake.
bool isWorthACrew(const std::vector<Shape>& shapes, const Grid& grid) {
    constexpr std::size_t leastShapes = 512;
    std::size_t seen = 0;
    for (const Shape& shape : shapes)
        if (grid.overlaps(shape.first, shape.end) && ++seen == leastShapes) return true;
    return false;
}

/// A tile's settled picture must spare at least this many layers to be worth keeping.
constexpr std::size_t leastSettledLayers = 2;

}  // namespace

static_assert(sizeof(Point) == 2 * sizeof(Vec2) + 4, "points are compared byte by byte, so they hold no padding");

struct Repainter::Memory {
    /// A shape as it was last planned.
    struct Seen {
        Batch batch;
        std::size_t first, count;
        Rect box;
        glm::ivec2 firstTile, endTile;
        bool solid;
    };

    /// Of the last plan, for each tile: the lowest shape seen there, and the layers seen.
    std::vector<std::size_t> lowest;
    std::vector<std::vector<Layer>> layers;
    /// The shapes of the last plan, in its order, on a grid of this many columns and rows; none after `forget`.
    std::vector<Seen> shapes;
    std::vector<Point> points;
    glm::ivec2 tiles{0};
    /// Whether `layers` was kept up by the last plan: only settled pictures need it.
    bool layersKept = false;
    /// What the plan cuts shapes from besides the frame: what shows where it has nothing, and the settled picture's
    /// copy as a shape.
    DrawList backdrop;
    std::vector<Shape> copy;

    /// The tiles on which a shape differs from the last plan's, a row of bits for each row.
    std::vector<TileRow> changedTiles;

    /// Narrows the grid to the tiles on which a shape differs from the last plan's, on either's tiles, and remembers
    /// these shapes for the next. Shapes that cannot be paired one to one leave the grid whole.
    void narrowToChanges(const std::vector<Shape>& now, Grid& grid) {
        const bool paired =
            tiles == glm::ivec2(grid.columns, grid.rows) && shapes.size() == now.size() &&
            std::equal(now.begin(), now.end(), shapes.begin(),
                       [](const Shape& shape, const Seen& seen) { return shape.points.size() == seen.count; });
        if (paired) {
            TileBox box;
            changedTiles.assign(grid.rows, 0);
            const auto add = [&](glm::ivec2 first, glm::ivec2 end) {
                first = glm::max(first, 0);
                end = glm::min(end, glm::ivec2(grid.columns, grid.rows));
                if (first.x >= end.x || first.y >= end.y) return;
                box.add(first, end);
                for (int y = first.y; y < end.y; ++y) changedTiles[y] |= columnsOf(first.x, end.x);
            };
            for (std::size_t i = 0; i < now.size(); ++i) {
                const Shape& shape = now[i];
                const Seen& seen = shapes[i];
                // Bytes tell apart more than values do, so no change can pass for none.
                const bool same = shape.solid == seen.solid && shape.box.min == seen.box.min &&
                                  shape.box.max == seen.box.max && drawsTheSame(*shape.batch, seen.batch) &&
                                  std::memcmp(shape.points.data(), &points[seen.first], shape.points.size_bytes()) == 0;
                if (same) continue;
                add(shape.first, shape.end);
                add(seen.firstTile, seen.endTile);
            }
            // Changes far apart leave most of the box between them as it was.
            grid.narrowTo(glm::min(box.first, box.end), box.end, &changedTiles);
        }
        tiles = {grid.columns, grid.rows};
        shapes.clear();
        points.clear();
        for (const Shape& shape : now) {
            shapes.push_back(
                {*shape.batch, points.size(), shape.points.size(), shape.box, shape.first, shape.end, shape.solid});
            points.insert(points.end(), shape.points.begin(), shape.points.end());
        }
    }
};

Repainter::Repainter() : memory_(std::make_unique<Memory>()) {}

Repainter::~Repainter() {
    // The crew may still be cutting into this plan's parts.
    finishCutting();
}

const std::array<DrawList, 3>& Repainter::parts() const {
    for (int index = 0; index < 3; ++index) part(index);
    return parts_;
}

const DrawList& Repainter::part(int index) const {
    if (cutting_) planningCrew().waitFor(cutting_, index);
    return parts_[index];
}

void Repainter::forget() {
    memory_->tiles = glm::ivec2(0);
    looks_.clear();
    settledLooks_.clear();
    for (std::vector<std::uint64_t>& layers : lastLayers_) layers.clear();
}

bool Repainter::plan(const DrawList& frame, Color background, Keeping keeping, const SpritePage* settled) {
    finishCutting();
    cutting_ = 0;
    static Scratch scratch;
    auto& [shapes, looks, changed, copied, spans, settling, held, wanted, planner, settler] = scratch;
    std::vector<std::size_t>& lowest = memory_->lowest;
    std::vector<std::vector<Layer>>& layers = memory_->layers;
    const Vec2 size = frame.surfaceSize();
    Grid grid(size);
    // Kept past the plan, while the crew may be cutting it.
    DrawList& backdrop = memory_->backdrop;
    backdrop = plainFrame(size, background);
    shapes.clear();
    addShapes(backdrop, grid, shapes);
    addShapes(frame, grid, shapes);
    // Only the tiles on which shapes changed are looked at again; on the others all holds as the last plan found it.
    memory_->narrowToChanges(shapes, grid);
    // Each tile's layers are needed only for settled pictures: a plan that begins to keep them looks at every tile.
    const bool keepsLayers = settled != nullptr;
    if (keepsLayers && !memory_->layersKept) grid.widen();
    memory_->layersKept = keepsLayers;
    // Tiles are planned apart up to the cutting of the parts, so a crew takes bands of rows.
    Crew* const crew = sharesOut && isWorthACrew(shapes, grid) ? &planningCrew() : nullptr;
    const int bands = crew ? crew->size() : 1;
    const auto inBands = [&](const std::function<void(int band)>& task) { crew ? crew->run(bands, task) : task(0); };
    const auto band = [&](const Grid& whole, int band) {
        Grid part = whole;
        const int rows = whole.high.y - whole.low.y;
        part.low.y = whole.low.y + rows * band / bands;
        part.high.y = whole.low.y + rows * (band + 1) / bands;
        return part;
    };

    clearLowestSeen(grid, lowest);
    const std::size_t tiles = lowest.size();
    looks.resize(tiles);
    layers.resize(tiles);
    inBands([&](int index) {
        const Grid rows = band(grid, index);
        const std::size_t firstSeen = findLowestSeen(shapes, rows, glm::ivec2(size), lowest);
        rows.forTiles(rows.low, rows.high, [&](int tile, int, int) {
            looks[tile] = 0;
            layers[tile].clear();
        });
        std::uint64_t* const lookOn = looks.data();
        const std::size_t* const lowestOn = lowest.data();
        for (std::size_t i = firstSeen; i < shapes.size(); ++i) {
            if (!rows.overlaps(shapes[i].first, shapes[i].end)) continue;
            const std::uint64_t look = lookOf(shapes[i]);
            rows.forTiles(shapes[i].first, shapes[i].end, [&](int tile, int, int) {
                if (i < lowestOn[tile]) return;
                lookOn[tile] = mixed(lookOn[tile], look);
                if (keepsLayers) layers[tile].push_back({lookOn[tile], i});
            });
        }
    });
    looks_.resize(tiles);
    changed.assign(tiles, false);
    std::size_t changes = 0;
    grid.forTiles(grid.low, grid.high, [&](int tile, int, int) {
        changes += changed[tile] = looks[tile] != looks_[tile];
        looks_[tile] = looks[tile];
    });
    // Beyond this share, the copy's last showing costs more than the parts that did not change save.
    const bool mendsCopy = keeping == Keeping::InPlace || changes * 4 < changed.size() * 3;
    const bool allChanged = !mendsCopy || std::exchange(copyIsStale_, false);
    if (allChanged) changed.assign(changed.size(), true);
    if (!mendsCopy) copyIsStale_ = true;
    findChangedAreas(changed, grid, size, changedAreas_, changedSpread_);
    // Parts are planned only round what changed.
    TileBox painted;
    if (allChanged) painted.add({0, 0}, {grid.columns, grid.rows});
    for (int y = 0; y < grid.rows && !allChanged; ++y)
        for (int x = 0; x < grid.columns; ++x)
            if (changed[y * grid.columns + x]) painted.add({x, y}, {x + 1, y + 1});
    Grid paintedGrid = grid;
    paintedGrid.narrowTo(glm::min(painted.first, painted.end), painted.end);

    // Which of each changed tile's layers, from the bottom, its settled picture holds, and which it is to hold.
    for (auto* tileSpans : {&spans, &settling}) tileSpans->resize(tiles);
    copied.resize(tiles);
    held.resize(tiles);
    wanted.resize(tiles);
    settledLooks_.resize(tiles, 0);
    lastLayers_.resize(tiles);
    std::array<std::size_t, maxBands> layersToSettle{};
    inBands([&](int index) {
        const Grid rows = band(paintedGrid, index);
        rows.forTiles(rows.low, rows.high, [&](int tile, int, int) {
            spans[tile] = settling[tile] = {};
            copied[tile] = false;
            held[tile] = wanted[tile] = 0;
            // Without settled pictures, a changed tile paints all that is seen on it, and the next pass has nothing
            // to do.
            if (!settled && changed[tile]) spans[tile] = {lowest[tile], shapes.size()};
            if (!changed[tile] || !settled) return;
            const std::vector<Layer>& now = layers[tile];
            for (std::size_t layer = 0; layer < now.size() && !held[tile]; ++layer)
                if (now[layer].look == settledLooks_[tile]) held[tile] = layer + 1;
            // What has stayed as it was since the last frame is likely to stay a while.
            const std::vector<std::uint64_t>& before = lastLayers_[tile];
            std::size_t stayed = 0;
            while (stayed < std::min(now.size(), before.size()) && now[stayed].look == before[stayed]) ++stayed;
            wanted[tile] = held[tile];
            if (stayed > held[tile] && stayed >= leastSettledLayers) {
                wanted[tile] = stayed;
                layersToSettle[index] += stayed - held[tile];
            }
        });
    });
    // Painting the settled pictures costs a switch of framebuffer, which a few small tiles do not repay.
    const bool settles = float(std::accumulate(layersToSettle.begin(), layersToSettle.end(), std::size_t{0})) *
                             float(grid.side * grid.side) * 8 >=
                         size.x * size.y;
    inBands([&](int index) {
        if (!settled) return;
        const Grid rows = band(paintedGrid, index);
        rows.forTiles(rows.low, rows.high, [&](int tile, int, int) {
            if (!changed[tile]) return;
            const std::vector<Layer>& now = layers[tile];
            const auto shapeAfter = [&](std::size_t layers) {
                return layers == 0 ? lowest[tile] : layers < now.size() ? now[layers].shape : shapes.size();
            };
            const std::size_t kept = settles ? wanted[tile] : held[tile];
            if (kept > held[tile]) {
                settling[tile] = {shapeAfter(held[tile]), shapeAfter(kept)};
                settledLooks_[tile] = now[kept - 1].look;
            }
            copied[tile] = kept > 0;
            spans[tile] = {shapeAfter(kept), shapes.size()};
        });
        // Sized once and then filled, rather than grown a layer at a time: a busy frame holds many.
        if (!keepsLayers) return;
        const Grid kept = band(grid, index);
        kept.forTiles(kept.low, kept.high, [&](int tile, int, int) {
            lastLayers_[tile].resize(layers[tile].size());
            std::transform(layers[tile].begin(), layers[tile].end(), lastLayers_[tile].begin(),
                           [](const Layer& layer) { return layer.look; });
        });
    });
    grid = paintedGrid;

    std::vector<Shape>& copy = memory_->copy;
    copy.clear();
    if (settled) {
        // Each pixel's centre samples the very texel it was painted on.
        const auto corner = [&](float x, float y) { return Point{Vec2(x, y) * size, {x, y}, {255, 255, 255, 255}}; };
        settledCopy_.reset(size);
        settledCopy_.addQuad({settled, 0, true}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        addShapes(settledCopy_, grid, copy);
    }
    const Shape* under = copy.empty() ? nullptr : &copy.front();
    planner.cutsWhereTilesDiffer = settler.cutsWhereTilesDiffer = keepsLayers;
    if (!settles)
        for (DrawList& part : settling_) part.reset(size);
    // The settled pictures and the sorting of the parts are planned at once by a crew where that repays waking it;
    // the crew then cuts the three parts while the first is drawn. They work on memory of their own, so the plan is the
    // same either way.
    const auto sortAndSettle = [&](int task) {
        if (task == 0) planner.sort(shapes, grid, spans);
        if (task == 1 && settles) settler.plan(shapes, grid, settling, nullptr, copied, size, settling_);
    };
    // It outlives the plan, while the crew cuts.
    static std::function<void(int)> cut;
    cut = [this, grid, under, size](int part) {
        scratch.planner.cut(part, scratch.shapes, grid, scratch.spans, under, scratch.copied, size, parts_[part]);
    };
    if (crew) {
        crew->run(2, sortAndSettle);
        cutting_ = crew->start(3, cut);
    } else {
        for (int task = 0; task < 2; ++task) sortAndSettle(task);
        for (int part = 0; part < 3; ++part) cut(part);
    }
    return mendsCopy;
}

/*
 * Rasterises each glyph once per size and stroke, packs it into a page and queues its pixels as a
 * patch until `takePatches` hands them over. `glyph` looks in a small table of recent glyphs
 * first, then in the full map, and only then calls the font. `trim` drops all of this together,
 * which ends the life of the references that `glyph` gave out.
 */
#include "engine/render/text/GlyphAtlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

#include <utility>

#include "engine/render/text/Font.h"

namespace {

constexpr int pageSize = 1024;
constexpr std::size_t mostPages = 4;

}  // namespace

// The packer points into `nodes` and into itself, so a page must not move; the atlas holds pages
// by pointer.
struct GlyphAtlas::Page {
    Sprite sprite = Sprite::forTexture("glyphs", pageSize, pageSize);
    stbrp_context packer;
    stbrp_node nodes[pageSize];

    Page() { clear(); }
    void clear() { stbrp_init_target(&packer, pageSize, pageSize, nodes, pageSize); }
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::findRoom(Patch& patch) {
    stbrp_rect room{.w = patch.width, .h = patch.height};
    // Pages before `current_` are not tried again until `trim`. The loop ends because `glyph`
    // turns away patches larger than an empty page.
    for (;; ++current_) {
        if (current_ == pages_.size()) pages_.push_back(std::make_unique<Page>());
        if (stbrp_pack_rects(&pages_[current_]->packer, &room, 1)) break;
    }
    patch.page = &pages_[current_]->sprite.page();
    patch.x = room.x;
    patch.y = room.y;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t code, int size, int stroke) {
    // `stroke` must fit in 16 bits, or it would run into the size.
    const std::uint64_t key = std::uint64_t{code} << 32 | size << 16 | stroke;
    // The shift leaves the top nine bits, an index from 0 to 511.
    Recent& recent = recent_[(key * 0x9e3779b97f4a7c15) >> 55];
    if (recent.glyph && recent.key == key) return *recent.glyph;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        // Map entries keep their address when the map grows, so the pointer holds until `trim`.
        recent = {key, &known->second};
        return known->second;
    }

    const font::Bitmap bitmap = font::rasterise(code, size, stroke);
    // Stores a glyph without a page, so a blank is not rasterised again.
    if (bitmap.width == 0 || std::max(bitmap.width, bitmap.height) + 2 > pageSize) return glyphs_[key];

    // A clear texel on every side keeps filtering away from the neighbours.
    Patch patch{.width = bitmap.width + 2, .height = bitmap.height + 2};
    patch.pixels.resize(patch.width * patch.height);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            patch.pixels[(y + 1) * patch.width + x + 1] = bitmap.coverage[y * bitmap.width + x] * 0x01010101u;
    findRoom(patch);

    // The quad reaches half a texel into the clear border: ink 10 wide gets a quad 11 wide, from
    // 0.5 to 11.5 in its patch.
    const Vec2 inkSize(bitmap.width + 1, bitmap.height + 1);
    const Vec2 inPage(patch.x + 0.5f, patch.y + 0.5f);
    const Vec2 bottomLeft(bitmap.left - 0.5f, bitmap.top - bitmap.height - 0.5f);
    const Glyph glyph{
        patch.page, {bottomLeft, bottomLeft + inkSize}, {inPage / Vec2(pageSize), (inPage + inkSize) / Vec2(pageSize)}};
    patches_.push_back(std::move(patch));
    return glyphs_[key] = glyph;
}

std::vector<GlyphAtlas::Patch> GlyphAtlas::takePatches() {
    return std::exchange(patches_, {});
}

void GlyphAtlas::trim() {
    if (current_ < mostPages) return;
    glyphs_.clear();
    recent_.fill({});
    patches_.clear();
    for (const auto& page : pages_) page->clear();
    current_ = 0;
}

/*
 * Loads SDL_ttf at run time and turns single characters into advances and coverage bitmaps. Two
 * faces of the same font are kept apart: `advance` measures with an unhinted one that stays at the
 * measuring size, while `rasterise` changes the size and outline of its own lightly hinted one.
 * `rasterise` first asks `advance` whether the character takes room, then renders it plain and,
 * for a stroke, once more as a band that `merged` joins with the plain glyph.
 */
#include "engine/render/text/Font.h"

#include <SDL_ttf.h>

#include <memory>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/SharedLibrary.h"

namespace font {
namespace {

struct FontLibrary {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    LIBRARY_FUNCTION(TTF_FontAscent);
    LIBRARY_FUNCTION(TTF_GlyphIsProvided32);
    LIBRARY_FUNCTION(TTF_GlyphMetrics32);
    LIBRARY_FUNCTION(TTF_Init);
    LIBRARY_FUNCTION(TTF_OpenFontIndex);
    LIBRARY_FUNCTION(TTF_RenderGlyph32_Blended);
    LIBRARY_FUNCTION(TTF_SetFontHinting);
    LIBRARY_FUNCTION(TTF_SetFontOutline);
    LIBRARY_FUNCTION(TTF_SetFontSize);
    LIBRARY_FUNCTION(TTF_WasInit);
};

const FontLibrary& ttf() {
    static const FontLibrary opened;
    return opened;
}

const bool listed = SharedLibrary::list([] { ttf(); });

constexpr const char* fontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-sans-cjk-fonts/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
};
constexpr long simplifiedChineseFace = 2;
/// The size at which the font's own units are pixels.
constexpr int measuringSize = 1000;

// Each call opens a face of its own, from the first file in the list that opens.
TTF_Font* open(int hinting) {
    if (!ttf().TTF_WasInit() && ttf().TTF_Init() != 0) fail("cannot start the font library: {}", TTF_GetError());
    for (const char* file : fontFiles) {
        if (TTF_Font* face = ttf().TTF_OpenFontIndex(file, measuringSize, simplifiedChineseFace)) {
            ttf().TTF_SetFontHinting(face, hinting);
            return face;
        }
    }
    fail("the font Noto Sans CJK is not installed: {} is missing", fontFiles[0]);
}

/// The glyph cut down to its ink.
Bitmap render(TTF_Font* face, char32_t code) {
    int minX = 0, maxY = 0;
    ttf().TTF_GlyphMetrics32(face, code, &minX, nullptr, nullptr, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        ttf().TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The pitch is in bytes and a pixel takes four, hence the division.
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };
    // The bounds start inside out, so `right` is still -1 if no pixel has ink.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    if (right < 0) return {};

    // The surface begins at the pen, or at `minX` if the glyph reaches left of it, and its top row
    // is at the ascent or at a higher `maxY`. With an ascent of 30, a `maxY` of 28 and ink from
    // row 4, `top` is 26.
    Bitmap bitmap{left + std::min(minX, 0), std::max(ttf().TTF_FontAscent(face), maxY) - top, right - left + 1,
                  bottom - top + 1};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) bitmap.coverage.push_back(alphaAt(x, y));
    return bitmap;
}

/// The library strokes a band along the contour. Centred on the plain glyph and filled with it, that is the grown
/// shape.
Bitmap merged(Bitmap band, const Bitmap& plain) {
    // An empty band ends here too, and the offsets below cannot be negative.
    if (band.width < plain.width || band.height < plain.height) return plain;
    // A plain glyph 20 wide in a band 26 wide gives a `dx` of 3, so the result starts 3 pixels
    // further left.
    const int dx = (band.width - plain.width) / 2, dy = (band.height - plain.height) / 2;
    band.left = plain.left - dx;
    band.top = plain.top + dy;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            std::uint8_t& coverage = band.coverage[(y + dy) * band.width + x + dx];
            coverage = std::min(255, coverage + plain.coverage[y * plain.width + x]);
        }
    }
    return band;
}

}  // namespace

float advance(char32_t code) {
    static TTF_Font* const face = open(TTF_HINTING_NONE);
    static std::unordered_map<char32_t, float> known;
    // The entry starts at 0 and keeps it for control characters and missing glyphs, so these are
    // looked up once as well.
    const auto [entry, isNew] = known.try_emplace(code, 0.f);
    int pixels = 0;
    if (isNew && code >= ' ' && ttf().TTF_GlyphIsProvided32(face, code) &&
        ttf().TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &pixels) == 0)
        entry->second = static_cast<float>(pixels) / measuringSize;
    return entry->second;
}

Bitmap rasterise(char32_t code, int size, int stroke) {
    static TTF_Font* const face = open(TTF_HINTING_LIGHT);
    static int currentSize = 0;
    if (advance(code) == 0) return {};
    // The last call may have left its stroke set on the shared face.
    ttf().TTF_SetFontOutline(face, 0);
    if (size != currentSize) ttf().TTF_SetFontSize(face, currentSize = size);
    const Bitmap plain = render(face, code);
    if (stroke == 0 || plain.width == 0) return plain;
    ttf().TTF_SetFontOutline(face, stroke);
    return merged(render(face, code), plain);
}

}  // namespace font

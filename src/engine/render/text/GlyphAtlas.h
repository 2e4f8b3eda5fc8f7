#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"

/// The glyphs drawn so far, each at the size it had on the screen, packed into run-time pages.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a blank.
        const SpritePage* page = nullptr;
        /// In pixels from the pen, y up.
        Rect box;
        /// From the top left to the bottom right.
        Rect uv;
    };

    /// Pixels that the renderer has yet to copy into a page: premultiplied white, from the top row down.
    struct Patch {
        const SpritePage* page = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };

    static GlyphAtlas& shared();
    ~GlyphAtlas();

    const Glyph& glyph(char32_t code, int size, int stroke);
    std::vector<Patch> takePatches();
    /// Call between frames. Once the atlas has grown too large, it starts afresh in the pages it has.
    void trim();

private:
    struct Page;

    GlyphAtlas();
    void findRoom(Patch& patch);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    /// The glyphs asked for lately, by a few bits of their keys: every text asks for its glyphs in every frame drawn.
    struct Recent {
        std::uint64_t key = 0;
        const Glyph* glyph = nullptr;
    };
    std::array<Recent, 512> recent_{};
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t current_ = 0;
    std::vector<Patch> patches_;
};

#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/DrawList.h"

/// A new, bound texture. Pixels are premultiplied 0xAARRGGBB, or null to leave them undefined.
unsigned makeTexture(int width, int height, const void* pixels);

/// The OpenGL textures of sprite pages, made when a page is first drawn.
///
/// The smaller copies of a page are textures of their own and not mipmaps: the painter picks one for each sprite,
/// which spares a software rasteriser working that out for each pixel.
class Textures {
public:
    /// Loads the pages that the list needs, side by side, and copies in new glyphs.
    void prepare(const DrawList& list);
    /// Only for a page that `prepare` has seen.
    void bind(const SpritePage& page, int level);
    void copyFromFramebuffer(const SpritePage& page, const Rect& area);
    /// Some frames after a scene change, lets go of the pages that the new scene has not drawn.
    void endFrame();

private:
    struct Entry {
        std::array<unsigned, DrawList::levelCount> levels{};
        long lastFrame = 0;
    };

    void addBlank(const SpritePage& page);

    std::unordered_map<const SpritePage*, Entry> entries_;
    long frame_ = 0;
    long sceneBegan_ = 0;
    int scene_ = 0;
};

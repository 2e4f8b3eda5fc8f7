#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"

/// A new, bound texture. Pixels are premultiplied 0xAARRGGBB, or null to leave them undefined.
unsigned makeTexture(int width, int height, const void* pixels);

/// The OpenGL textures of sprite pages. Each level of a page is loaded when it is first drawn, and may go again when
/// others need its room.
///
/// The levels are textures of their own and not mipmaps: the painter picks one for each sprite, which spares a
/// software rasteriser working that out for each pixel, and most pages are only ever needed at one size.
class Textures {
public:
    Textures();

    void beginFrame();
    /// Loads every level of these pages as frames have room, and keeps them while the present scene lasts.
    void keep(const std::vector<const SpritePage*>& pages);
    /// Loads what the list needs, and copies in new glyphs.
    void prepare(const DrawList& list);
    /// Only for what `prepare` has just seen.
    void bind(const SpritePage& page, int level);
    void copyFromFramebuffer(const SpritePage& page, const Rect& area);
    /// Gives a page without a file a new texture of its present size, to be drawn on.
    unsigned renew(const SpritePage& page);
    /// Changes whenever pixels that may have been drawn are replaced.
    int revision() const { return revision_; }
    bool isLoaded(const SpritePage& page, int level) const {
        const auto found = entries_.find({&page, level});
        return found != entries_.end() && found->second.loaded;
    }
    /// Whether this frame shows some page less sharply than it should. The next frames catch up.
    bool hasPutOff() const { return hasPutOff_; }

    /// Set while a frame is drawn again and again until nothing is put off.
    bool patient = false;

private:
    struct Key {
        const SpritePage* page;
        int level;

        auto operator<=>(const Key&) const = default;
        std::size_t bytes() const { return std::size_t{4} * page->width * page->height >> 2 * level; }
    };
    struct Entry {
        unsigned texture = 0;
        bool loaded = false, putOff = false;
        /// The level that is drawn while this one is put off.
        int standIn = 0;
        long lastFrame = 0;
        int lastScene = 0;
        /// The scene that keeps it, if any.
        int keptInScene = -1;
    };

    void addBlank(const SpritePage& page);
    void makeRoom();
    Entry& use(const Key& key);
    void load(const Key& key);
    void loadOrPutOff(const Key& key);

    std::map<Key, Entry> entries_;
    /// Kept levels still to be loaded, in order.
    std::deque<Key> keptToLoad_;
    std::size_t loadedInFrame_ = 0;
    bool hasPutOff_ = false;
    int revision_ = 0;
};

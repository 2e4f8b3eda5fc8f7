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
///
/// A panel often draws a few sprites of a large page, and a level's texture may then hold only its first half, quarter
/// or eighth, across or down, as long as that holds all that has been drawn from it. Texture coordinates on the page
/// then go through `placement`: doubled a whole number of times, they are sampled at exactly the same points.
class Textures {
public:
    /// How much of a level its texture holds, from the top left, in the level's texels.
    struct Placement {
        glm::ivec2 levelSize{0}, size{0};

        bool isWhole() const { return size == levelSize; }
        /// From the page's coordinates to the texture's. The factors are powers of two, so nothing is rounded.
        Vec2 place(Vec2 uv) const { return uv * Vec2(levelSize / size); }
    };

    Textures();

    void beginFrame();
    /// Loads every level of these pages as frames have room, and keeps them while the present scene lasts.
    void keep(const std::vector<const SpritePage*>& pages);
    /// Loads what the list needs, and copies in new glyphs.
    void prepare(const DrawList& list);
    /// Only for what `prepare` has just seen.
    void bind(const SpritePage& page, int level);
    /// What `bind` binds for this level holds the level so. Whole for a page without a file.
    Placement placement(const SpritePage& page, int level) const;
    void copyFromFramebuffer(const SpritePage& page, const Rect& area);
    /// Gives a page without a file a new texture of its present size, to be drawn on.
    unsigned renew(const SpritePage& page);
    /// Lets go of a page without a file that is going away, with its texture, so that no page made later in its place
    /// finds it.
    void forget(const SpritePage& page);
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
        glm::ivec2 size() const;
        /// Of the whole level, even where its texture holds less: the room the textures may take, and what a frame
        /// may load, are counted so, whatever part of each is drawn.
        std::size_t bytes() const { return std::size_t{4} * page->width * page->height >> 2 * level; }
    };
    struct Entry {
        unsigned texture = 0;
        bool loaded = false, putOff = false;
        /// Of a loaded level with a file.
        Placement placement;
        /// The level that is drawn while this one is put off.
        int standIn = 0;
        long lastFrame = 0;
        int lastScene = 0;
        /// The scene that keeps it, if any.
        int keptInScene = -1;
    };

    /// The part of a level to load so that all up to `farthest`, in the page's coordinates, and what the level holds
    /// already can be drawn from it.
    Placement partToLoad(const Key& key, const Entry& entry, Vec2 farthest) const;
    static bool holds(const Entry& entry, const Key& key, Vec2 farthest);

    void addBlank(const SpritePage& page);
    void makeRoom();
    Entry& use(const Key& key);
    void load(const Key& key, Vec2 farthest);
    void loadOrPutOff(const Key& key, Vec2 farthest);

    std::map<Key, Entry> entries_;
    /// Kept levels still to be loaded, in order.
    std::deque<Key> keptToLoad_;
    /// Of the rows of a band, the columns that a part of a level takes.
    std::vector<std::uint32_t> partRows_;
    std::size_t loadedInFrame_ = 0;
    /// The scene last drawn, and the step in which it was first drawn.
    int sceneSeen_ = -1;
    long sceneBegan_ = 0;
    bool hasPutOff_ = false;
    int revision_ = 0;
};

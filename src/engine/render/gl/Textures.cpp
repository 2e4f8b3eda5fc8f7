#include "engine/render/gl/Textures.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/assets/PageFile.h"
#include "engine/base/Log.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

namespace {

static_assert(DrawList::levelCount == pagefile::levelCount);

/// Beyond this, textures that are out of use make way for new ones. Those in use stay, however many they are. Of those
/// that earlier scenes drew, no more stay than the second figure: a level or the home alone needs most of the first.
constexpr std::size_t budget = 64 << 20, fromEarlierScenes = 16 << 20;
/// A texture is in use for this long after the scene last drew it, so that what blinks is not loaded over and over.
constexpr long framesInUse = 60;
/// Once a frame has loaded this much, textures larger than the second figure wait for the next, and a smaller level, of
/// at most the third, stands in for them. A scene's first frame may put off dozens, and their stand-ins must not cost
/// what they spare.
constexpr std::size_t loadedInOneFrame = 4 << 20, worthPuttingOff = 256 << 10, largestStandIn = 128 << 10;
/// A frame that is drawn again until nothing is put off, as a screenshot is, puts off only larger textures, each for
/// the level below: it needs fewer drawings.
constexpr std::size_t worthPuttingOffPatiently = 1 << 20;

}  // namespace

unsigned makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Mesa's software rasteriser has its fast paths for this byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

Textures::Textures() {
    // A software rasteriser's textures come from malloc. Unless they get mappings of their own, loading and dropping
    // them leaves the heap full of holes, and the process grows with every scene.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void Textures::addBlank(const SpritePage& page) {
    const auto [entry, isNew] = entries_.try_emplace({&page, 0});
    if (!isNew) return;
    const std::vector<std::uint32_t> clear(page.width * page.height);
    entry->second.texture = makeTexture(page.width, page.height, clear.data());
}

void Textures::makeRoom() {
    std::size_t total = 0, earlier = 0;
    std::multimap<long, Key> idle;
    for (const auto& [key, entry] : entries_) {
        if (key.page->file.empty() || !entry.loaded) continue;
        total += key.bytes();
        if (entry.keptInScene == scenes::loadCount()) continue;
        const bool fromEarlier = entry.lastScene != scenes::loadCount();
        if (fromEarlier) earlier += key.bytes();
        if (fromEarlier || frame::count() - entry.lastFrame > framesInUse) idle.emplace(entry.lastFrame, key);
    }
    if ((total <= budget && earlier <= fromEarlierScenes) || idle.empty()) return;
    for (const auto& [lastFrame, key] : idle) {
        const bool fromEarlier = entries_.at(key).lastScene != scenes::loadCount();
        if (total <= budget && (!fromEarlier || earlier <= fromEarlierScenes)) continue;
        total -= key.bytes();
        if (fromEarlier) earlier -= key.bytes();
        glDeleteTextures(1, &entries_.at(key).texture);
        entries_.erase(key);
    }
    // Some will have lain in a gap of the heap all the same.
    malloc_trim(0);
}

Textures::Entry& Textures::use(const Key& key) {
    Entry& entry = entries_[key];
    entry.lastFrame = frame::count();
    entry.lastScene = scenes::loadCount();
    return entry;
}

void Textures::load(const Key& key) {
    Entry& entry = use(key);
    if (std::exchange(entry.loaded, true)) return;
    loadedInFrame_ += key.bytes();
    logs::guarded("sprite page", [&] {
        // Band by band: a whole level would double what the page holds while it loads.
        pagefile::readBands(key.page->file, key.level, [&](const pagefile::Band& band) {
            if (band.firstRow == 0) entry.texture = makeTexture(band.width, band.height, nullptr);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.firstRow, band.width, band.rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                            band.pixels);
        });
    });
}

void Textures::loadOrPutOff(const Key& key) {
    Entry& entry = use(key);
    if (loadedInFrame_ >= loadedInOneFrame && key.bytes() > (patient ? worthPuttingOffPatiently : worthPuttingOff) &&
        key.level + 1 < DrawList::levelCount) {
        entry.putOff = hasPutOff_ = true;
        Key standIn{key.page, key.level + 1};
        while (!patient && standIn.bytes() > largestStandIn && standIn.level + 1 < DrawList::levelCount)
            ++standIn.level;
        entry.standIn = standIn.level;
        load(standIn);
    } else {
        if (std::exchange(entry.putOff, false)) ++revision_;
        load(key);
    }
}

void Textures::keep(const std::vector<const SpritePage*>& pages) {
    for (const SpritePage* page : pages) {
        if (page->file.empty()) continue;
        for (int level = 0; level < DrawList::levelCount; ++level) {
            Entry& entry = entries_[{page, level}];
            entry.keptInScene = scenes::loadCount();
            if (!entry.loaded) keptToLoad_.push_back({page, level});
        }
    }
}

void Textures::beginFrame() {
    loadedInFrame_ = 0;
    hasPutOff_ = false;
}

void Textures::prepare(const DrawList& list) {
    std::vector<Key> missing;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.page) continue;
        if (batch.page->file.empty())
            addBlank(*batch.page);
        else if (const Key key{batch.page, batch.level}; !use(key).loaded)
            missing.push_back(key);
    }
    if (!missing.empty()) makeRoom();
    for (const Key& key : missing)
        if (!entries_.at(key).loaded) loadOrPutOff(key);
    // What the scene keeps comes in while the frame has room, after what it draws.
    while (!keptToLoad_.empty() && loadedInFrame_ < loadedInOneFrame) {
        const Key key = keptToLoad_.front();
        keptToLoad_.pop_front();
        const auto found = entries_.find(key);
        if (found == entries_.end() || found->second.loaded || found->second.keptInScene != scenes::loadCount())
            continue;
        makeRoom();
        load(key);
    }

    for (const GlyphAtlas::Patch& patch : GlyphAtlas::shared().takePatches()) {
        // The atlas has begun this page, perhaps over again.
        if (patch.x == 0 && patch.y == 0) ++revision_;
        addBlank(*patch.page);
        bind(*patch.page, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
}

void Textures::bind(const SpritePage& page, int level) {
    const Entry& entry = entries_.at({&page, level});
    glBindTexture(GL_TEXTURE_2D, (entry.putOff && !entry.loaded ? entries_.at({&page, entry.standIn}) : entry).texture);
}

void Textures::copyFromFramebuffer(const SpritePage& page, const Rect& area) {
    ++revision_;
    addBlank(page);
    bind(page, 0);
    const glm::ivec4 box(area.min, area.size());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, box.x, box.y, box.z, box.w, 0);
}

unsigned Textures::renew(const SpritePage& page) {
    ++revision_;
    unsigned& texture = entries_[{&page, 0}].texture;
    glDeleteTextures(1, &texture);
    return texture = makeTexture(page.width, page.height, nullptr);
}

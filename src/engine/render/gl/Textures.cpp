#include "engine/render/gl/Textures.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

/// A part of a level reaches this many texels past what is drawn from it, for the filter and for rounding.
constexpr int partMargin = 2;
/// For so many steps after a scene is first drawn, levels are loaded whole.
constexpr long enteringSteps = 120;

/// The bottom right corner of a page, in its texture coordinates.
const Vec2 wholePage{1, 1};

/// How many of a level's first texels, across and down, filtering needs to draw from up to `uv`.
glm::ivec2 texelsReaching(Vec2 uv, glm::ivec2 levelSize) {
    if (!std::isfinite(uv.x + uv.y)) return levelSize;
    return glm::clamp(glm::ivec2(glm::ceil(glm::clamp(uv, 0.f, 1.f) * Vec2(levelSize))) + partMargin, glm::ivec2(1),
                      levelSize);
}

/// The fewest of a side's first texels that reach `needed` and are the side halved a whole number of times.
int prefixFor(int side, int needed) {
    int prefix = side;
    while (prefix % 2 == 0 && prefix / 2 >= needed) prefix /= 2;
    return prefix;
}

}  // namespace

glm::ivec2 Textures::Key::size() const {
    glm::ivec2 size(page->width, page->height);
    for (int halving = 0; halving < level; ++halving) size = (size + 1) / 2;
    return size;
}

Textures::Placement Textures::partToLoad(const Key& key, const Entry& entry, Vec2 farthest) const {
    const glm::ivec2 levelSize = key.size();
    // A level that has to grow is loaded whole, so that none is loaded more than twice, and so is one that the scene
    // keeps, for what it has yet to draw, and any that a scene draws as it comes in, which grows from frame to frame.
    if (entry.loaded || entry.keptInScene == scenes::loadCount() || frame::count() - sceneBegan_ < enteringSteps)
        return {levelSize, levelSize};
    const glm::ivec2 needed = texelsReaching(farthest, levelSize);
    return {levelSize, {prefixFor(levelSize.x, needed.x), prefixFor(levelSize.y, needed.y)}};
}

bool Textures::holds(const Entry& entry, const Key& key, Vec2 farthest) {
    if (!entry.loaded) return false;
    const Placement& part = entry.placement;
    return part.isWhole() || glm::all(glm::lessThanEqual(texelsReaching(farthest, key.size()), part.size));
}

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
        Entry& entry = entries_.at(key);
        const bool fromEarlier = entry.lastScene != scenes::loadCount();
        if (total <= budget && (!fromEarlier || earlier <= fromEarlierScenes)) continue;
        total -= key.bytes();
        if (fromEarlier) earlier -= key.bytes();
        glDeleteTextures(1, &entry.texture);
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

void Textures::load(const Key& key, Vec2 farthest) {
    Entry& entry = use(key);
    if (holds(entry, key, farthest)) return;
    const Placement part = partToLoad(key, entry, farthest);
    // What was drawn from the smaller part lies in the larger one just as it did: nothing drawn changes.
    if (entry.loaded) glDeleteTextures(1, &entry.texture);
    if (!entry.loaded) loadedInFrame_ += key.bytes();
    entry.loaded = true;
    entry.placement = part;
    logs::guarded("sprite page", [&] {
        // Band by band: a whole level would double what the page holds while it loads.
        pagefile::readBands(
            key.page->file, key.level,
            [&](const pagefile::Band& band) {
                if (glm::ivec2(band.width, band.height) != part.levelSize)
                    fail("{} does not hold a page of {}x{}", key.page->file, key.page->width, key.page->height);
                if (band.firstRow == 0) entry.texture = makeTexture(part.size.x, part.size.y, nullptr);
                const int first = band.firstRow, end = std::min(band.firstRow + band.rows, part.size.y);
                if (first >= end) return;
                const std::uint32_t* rows = band.pixels;
                if (part.size.x != band.width) {
                    partRows_.resize(std::size_t(part.size.x) * (end - first));
                    for (int row = 0; row < end - first; ++row)
                        std::copy_n(rows + row * band.width, part.size.x, partRows_.data() + row * part.size.x);
                    rows = partRows_.data();
                }
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, part.size.x, end - first, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                                rows);
            },
            part.size.y);
    });
}

void Textures::loadOrPutOff(const Key& key, Vec2 farthest) {
    Entry& entry = use(key);
    // A level that is loaded already and must grow is never put off: its stand-in would not show the new sprites.
    if (!entry.loaded && loadedInFrame_ >= loadedInOneFrame &&
        key.bytes() > (patient ? worthPuttingOffPatiently : worthPuttingOff) && key.level + 1 < DrawList::levelCount) {
        entry.putOff = hasPutOff_ = true;
        Key standIn{key.page, key.level + 1};
        while (!patient && standIn.bytes() > largestStandIn && standIn.level + 1 < DrawList::levelCount)
            ++standIn.level;
        entry.standIn = standIn.level;
        load(standIn, farthest);
    } else {
        if (std::exchange(entry.putOff, false)) ++revision_;
        load(key, farthest);
    }
}

void Textures::keep(const std::vector<const SpritePage*>& pages) {
    for (const SpritePage* page : pages) {
        if (page->file.empty()) continue;
        for (int level = 0; level < DrawList::levelCount; ++level) {
            Entry& entry = entries_[{page, level}];
            entry.keptInScene = scenes::loadCount();
            if (!holds(entry, {page, level}, wholePage)) keptToLoad_.push_back({page, level});
        }
    }
}

void Textures::beginFrame() {
    if (std::exchange(sceneSeen_, scenes::loadCount()) != scenes::loadCount()) sceneBegan_ = frame::count();
    loadedInFrame_ = 0;
    hasPutOff_ = false;
}

void Textures::prepare(const DrawList& list) {
    // How far into each level of a page with a file the list draws, in the order in which the levels are first drawn:
    // when the frame runs out of room, those drawn first are loaded first.
    std::vector<std::pair<Key, Vec2>> wanted;
    std::map<Key, std::size_t> wantedAt;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.page) continue;
        if (batch.page->file.empty()) {
            addBlank(*batch.page);
            continue;
        }
        const Key key{batch.page, batch.level};
        const auto [at, isNew] = wantedAt.try_emplace(key, wanted.size());
        if (isNew) wanted.emplace_back(key, Vec2(-std::numeric_limits<float>::infinity()));
        Vec2& farthest = wanted[at->second].second;
        for (int point = batch.first; point < batch.first + batch.count; ++point)
            farthest = glm::max(farthest, list.points()[point].uv);
    }
    std::vector<std::pair<Key, Vec2>> missing;
    for (const auto& [key, farthest] : wanted)
        if (!holds(use(key), key, farthest)) missing.emplace_back(key, farthest);
    if (!missing.empty()) makeRoom();
    for (const auto& [key, farthest] : missing)
        if (!holds(entries_.at(key), key, farthest)) loadOrPutOff(key, farthest);
    // Read ahead for the first frame that draws from files, and needed by none after.
    if (!wanted.empty()) pagefile::dropReadAhead();
    // What the scene keeps comes in while the frame has room, after what it draws.
    while (!keptToLoad_.empty() && loadedInFrame_ < loadedInOneFrame) {
        const Key key = keptToLoad_.front();
        keptToLoad_.pop_front();
        const auto found = entries_.find(key);
        if (found == entries_.end() || holds(found->second, key, wholePage) ||
            found->second.keptInScene != scenes::loadCount())
            continue;
        makeRoom();
        load(key, wholePage);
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

Textures::Placement Textures::placement(const SpritePage& page, int level) const {
    const auto found = entries_.find({&page, level});
    if (found == entries_.end()) return {};
    const Entry& entry = found->second;
    return (entry.putOff && !entry.loaded ? entries_.at({&page, entry.standIn}) : entry).placement;
}

void Textures::copyFromFramebuffer(const SpritePage& page, const Rect& area) {
    ++revision_;
    addBlank(page);
    bind(page, 0);
    const glm::ivec4 box(area.min, area.size());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, box.x, box.y, box.z, box.w, 0);
}

void Textures::forget(const SpritePage& page) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->first.page != &page) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.texture);
        entry = entries_.erase(entry);
    }
}

unsigned Textures::renew(const SpritePage& page) {
    ++revision_;
    unsigned& texture = entries_[{&page, 0}].texture;
    glDeleteTextures(1, &texture);
    return texture = makeTexture(page.width, page.height, nullptr);
}

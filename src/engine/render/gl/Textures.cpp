#include "engine/render/gl/Textures.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_image.h>

#include <future>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr long framesBeforeRelease = 180;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
using Levels = std::array<Surface, DrawList::levelCount>;

Surface checked(SDL_Surface* surface, const std::string& file) {
    if (!surface) fail("cannot read {}: {}", file, SDL_GetError());
    return Surface(surface);
}

Levels decode(const std::string& file) {
    constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    Levels levels;
    levels[0] = checked(SDL_ConvertSurfaceFormat(checked(IMG_Load(file.c_str()), file).get(), format, 0), file);
    SDL_Surface& full = *levels[0];
    SDL_PremultiplyAlpha(full.w, full.h, format, full.pixels, full.pitch, format, full.pixels, full.pitch);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SDL_Surface* larger = levels[i - 1].get();
        levels[i] =
            checked(SDL_CreateRGBSurfaceWithFormat(0, (larger->w + 1) / 2, (larger->h + 1) / 2, 32, format), file);
        SDL_SoftStretchLinear(larger, nullptr, levels[i].get(), nullptr);
    }
    return levels;
}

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

void Textures::addBlank(const SpritePage& page) {
    if (entries_.contains(&page)) return;
    const std::vector<std::uint32_t> clear(page.width * page.height);
    entries_[&page].levels[0] = makeTexture(page.width, page.height, clear.data());
}

void Textures::prepare(const DrawList& list) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    std::map<const SpritePage*, std::future<Levels>> loading;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.page) continue;
        if (batch.page->file.empty())
            addBlank(*batch.page);
        else if (entries_.try_emplace(batch.page).second)
            loading[batch.page] = std::async(std::launch::async, decode, batch.page->file);
    }
    for (auto& job : loading) {
        logs::guarded("sprite page", [&] {
            const Levels levels = job.second.get();
            for (std::size_t i = 0; i < levels.size(); ++i)
                entries_[job.first].levels[i] = makeTexture(levels[i]->w, levels[i]->h, levels[i]->pixels);
        });
    }
    for (const GlyphAtlas::Patch& patch : GlyphAtlas::shared().takePatches()) {
        addBlank(*patch.page);
        bind(*patch.page, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
}

void Textures::bind(const SpritePage& page, int level) {
    Entry& entry = entries_.at(&page);
    entry.lastFrame = frame_;
    glBindTexture(GL_TEXTURE_2D, entry.levels[level]);
}

void Textures::copyFromFramebuffer(const SpritePage& page, const Rect& area) {
    addBlank(page);
    bind(page, 0);
    const glm::ivec4 box(area.min, area.size());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, box.x, box.y, box.z, box.w, 0);
}

void Textures::endFrame() {
    if (scene_ != scenes::loadCount()) {
        scene_ = scenes::loadCount();
        sceneBegan_ = frame_;
    }
    if (++frame_ != sceneBegan_ + framesBeforeRelease) return;
    std::erase_if(entries_, [&](const auto& item) {
        const bool unused = !item.first->file.empty() && item.second.lastFrame < sceneBegan_;
        if (unused) glDeleteTextures(DrawList::levelCount, item.second.levels.data());
        return unused;
    });
}

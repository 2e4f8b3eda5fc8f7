#include "engine/render/gl/KeptFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SoftwareThreads.h"

namespace {

/// What one core paints in about half a millisecond, or less.
constexpr float gatheredPixels = 64 * 1024;

/// What the parts paint, layer on layer: the area of all their triangles.
float paintedPixels(const std::array<DrawList, 3>& parts) {
    float pixels = 0;
    for (const DrawList& part : parts) {
        const std::vector<DrawList::Point>& points = part.points();
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
            const Vec2 a = points[i + 1].position - points[i].position, b = points[i + 2].position - points[i].position;
            pixels += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    return pixels;
}

}  // namespace

bool KeptFrame::paysOff() {
    static const bool inSoftware =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    return inSoftware;
}

void KeptFrame::resize(Vec2 size) {
    page_.width = size.x;
    page_.height = size.y;
    const unsigned texture = GlDevice::current().textures.renew(page_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    const auto corner = [&](float x, float y) {
        return DrawList::Point{Vec2(x, y) * size, {x, y}, {255, 255, 255, 255}};
    };
    picture_.reset(size);
    picture_.addQuad({&page_}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void KeptFrame::settle(const Rect& area, int target) {
    const auto& parts = repainter_.settling();
    if (std::all_of(parts.begin(), parts.end(), [](const DrawList& part) { return part.batches().empty(); })) return;
    GlDevice& device = GlDevice::current();
    if (!settledFramebuffer_) glGenFramebuffers(1, &settledFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, settledFramebuffer_);
    if (settled_.width != area.size().x || settled_.height != area.size().y) {
        settled_.width = area.size().x;
        settled_.height = area.size().y;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device.textures.renew(settled_), 0);
        // Each pixel is copied from the texel it was painted on, which filtering would blend with its neighbours
        // wherever the coordinates are not quite at a texel's centre.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // A texture of its own, which no frame has drawn from.
        textureRevision_ = device.textures.revision();
    }
    for (const DrawList& part : parts)
        if (!part.batches().empty()) device.draw(part, {{0, 0}, area.size()});
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

const std::vector<Rect>& KeptFrame::draw(const DrawList& frame, Color background, const Rect& area) {
    GlDevice& device = GlDevice::current();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const bool inPlace = keeping_ == Keeping::InPlace;
    if (std::exchange(size_, area.size()) != area.size()) {
        repainter_.forget();
        if (!inPlace) {
            if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            resize(area.size());
            glBindFramebuffer(GL_FRAMEBUFFER, target);
        }
    }

    device.textures.prepare(frame);
    if (std::exchange(textureRevision_, device.textures.revision()) != device.textures.revision()) repainter_.forget();
    // Binds the copy only to draw on it: a software rasteriser finishes its queued work at each switch.
    // Only a frame kept in place keeps settled pictures: one that is shown whole, as a screenshot is, is painted as it
    // always was.
    const bool mendsCopy = repainter_.plan(frame, background, keeping_, inPlace ? &settled_ : nullptr) && !inPlace;
    settle(area, target);
    if (mendsCopy) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    changed_.clear();
    for (const Rect& changed : repainter_.changedAreas())
        changed_.push_back({changed.min + area.min, changed.max + area.min});
    // Each flush wakes all the rasteriser's threads, which costs more than it saves on a small change.
    const bool flushesParts = repainter_.changedSpread() * 8 > area.size().x * area.size().y;
    // Waking them all on cores of their own costs more than painting a few tiles takes this one: a frame that paints
    // little is known once its parts are cut, and so before it is flushed.
    if (flushesParts) gatherSoftwareThreads(false);
    for (int index = 0; index < 3; ++index) {
        const DrawList& part = repainter_.part(index);
        if (part.batches().empty()) continue;
        device.draw(part, mendsCopy ? Rect{{0, 0}, area.size()} : area);
        if (flushesParts) glFlush();
    }
    if (!flushesParts) gatherSoftwareThreads(inPlace && paintedPixels(repainter_.parts()) < gatheredPixels);

    if (!mendsCopy) return changed_;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    device.draw(picture_, area);
    return changed_;
}

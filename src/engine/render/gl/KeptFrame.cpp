#include "engine/render/gl/KeptFrame.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/render/gl/GlDevice.h"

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

void KeptFrame::draw(const DrawList& frame, Color background, const Rect& area) {
    GlDevice& device = GlDevice::current();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    if (picture_.surfaceSize() != area.size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        resize(area.size());
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }

    device.textures.prepare(frame);
    if (std::exchange(textureRevision_, device.textures.revision()) != device.textures.revision()) repainter_.forget();
    // Binds the copy only to draw on it: a software rasteriser finishes its queued work at each switch.
    const bool mendsCopy = repainter_.plan(frame, background);
    if (mendsCopy) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    for (const DrawList& part : repainter_.parts()) {
        if (part.batches().empty()) continue;
        device.draw(part, mendsCopy ? Rect{{0, 0}, area.size()} : area);
        glFlush();
    }
    if (!mendsCopy) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    device.draw(picture_, area);
}

/*
 * Lets a picture be drawn without a window and read back as bytes. The constructor makes sure a
 * context is current, remembers the bound framebuffer and leaves its own bound over a new texture;
 * drawing then lands there until the destructor binds the old one again. Objects that overlap must
 * therefore end in the reverse order of their making.
 */
#include "engine/render/gl/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/gl/SoftwareThreads.h"
#include "engine/render/gl/Textures.h"

namespace {

void ensureContext() {
    // Without a current context the version string is null; with one, a window's included, that
    // context is used as it is.
    if (glGetString(GL_VERSION)) return;
    limitSoftwareThreads();
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) fail("cannot start EGL without a display: {:#x}", eglGetError());
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        fail("cannot make an OpenGL ES 2 context: {:#x}", eglGetError());
}

}  // namespace

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    ensureContext();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    texture_ = makeTexture(width, height, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        fail("cannot draw a {}x{} picture off screen", width, height);
}

void Offscreen::releaseContext() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return;
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

Offscreen::~Offscreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// Reads whatever framebuffer is bound, so this one must still be.
Screenshot Offscreen::read() const {
    const int rowBytes = width_ * 4;
    Screenshot picture{width_, height_, std::vector<std::uint8_t>(rowBytes * height_)};
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    if (const GLenum error = glGetError()) fail("OpenGL reported error {:#x}", error);
    const auto row = [&](int y) { return picture.bytes.begin() + y * rowBytes; };
    // OpenGL gives the bottom row first, so rows trade places about the middle: of five, 0 with 4
    // and 1 with 3, while 2 stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return picture;
}

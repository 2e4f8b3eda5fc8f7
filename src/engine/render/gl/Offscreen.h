#pragma once

#include "engine/render/Renderer.h"

/// A framebuffer that is drawn into for as long as it lives. Where no window has made an OpenGL context, it makes one
/// that needs no display. Once it is gone, the framebuffer that was bound before it is bound again.
class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Screenshot read() const;

    /// Lets go of the context made without a display, if it is current, so that a window can make its own.
    static void releaseContext();

private:
    int width_, height_;
    unsigned texture_ = 0, framebuffer_ = 0;
    int previous_ = 0;
};

#pragma once

#include "engine/render/Repainter.h"

/// A copy of the last frame, on which only what has changed is drawn again.
class KeptFrame {
public:
    /// Whether the current context draws in software. A graphics card is quicker at drawing everything.
    static bool paysOff();

    /// Shows the frame in that area of the bound framebuffer.
    void draw(const DrawList& frame, Color background, const Rect& area);

private:
    void resize(Vec2 size);

    Repainter repainter_;
    /// The copy, as a picture that fills a surface.
    DrawList picture_;
    SpritePage page_;
    unsigned framebuffer_ = 0;
    int textureRevision_ = 0;
};

#pragma once

#include <vector>

#include "engine/render/Repainter.h"

/// The last frame, on which only what has changed is drawn again: in a copy of its own that is then shown whole, or,
/// where the framebuffer keeps what is drawn on it until the next frame, on the framebuffer itself.
class KeptFrame {
public:
    using Keeping = Repainter::Keeping;

    /// Whether the current context draws in software. A graphics card is quicker at drawing everything.
    static bool paysOff();

    explicit KeptFrame(Keeping keeping = Keeping::Copy) : keeping_(keeping) {}
    /// With the context still current.
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    /// Shows the frame in that area of the bound framebuffer, and gives there, in pixels, what it changed.
    const std::vector<Rect>& draw(const DrawList& frame, Color background, const Rect& area);
    /// Paints the next frame whole: the framebuffer holds something else.
    void forget() { repainter_.forget(); }
    /// Its context has ended, and with it the framebuffers it made there: there is nothing left to delete.
    void abandon() { framebuffer_ = settledFramebuffer_ = 0; }

private:
    void resize(Vec2 size);
    /// Paints what the plan settles onto the settled texture, and binds `target` again.
    void settle(const Rect& area, int target);

    Keeping keeping_;
    Repainter repainter_;
    /// The copy, as a picture that fills a surface.
    DrawList picture_;
    SpritePage page_;
    unsigned framebuffer_ = 0;
    /// What has lain still under each tile's changes, for the repainter to copy from.
    SpritePage settled_;
    unsigned settledFramebuffer_ = 0;
    int textureRevision_ = 0;
    Vec2 size_{0};
    std::vector<Rect> changed_;
};

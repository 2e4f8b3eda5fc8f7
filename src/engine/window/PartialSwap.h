#pragma once

#include <vector>

#include "engine/base/Math.h"

struct SDL_Window;

/// Shows parts of a window's back buffer without swapping it, where the window system allows that (X11, with a Mesa
/// driver). The back buffer then goes on holding the whole frame, and the next one need only be painted where it
/// differs.
class PartialSwap {
public:
    /// Call it with the window's context current.
    explicit PartialSwap(SDL_Window* window);

    bool available() const { return copy_ != nullptr; }
    /// In pixels of the back buffer, y up. It finishes what was drawn there first.
    void show(const std::vector<Rect>& areas) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/Sprite.h"

class DrawList;

/// A frame that was read back.
struct Screenshot {
    int width = 0, height = 0;
    /// Red, green, blue and an unused byte, from the top row down.
    std::vector<std::uint8_t> bytes;

    /// 0xRRGGBB, with y counted from the top.
    unsigned at(int x, int y) const;
    /// Makes the folder if need be. Throws on failure.
    void savePng(const std::filesystem::path& file) const;
};

/// Draws the scene as the main camera sees it.
namespace renderer {

/// Paints every visible drawable into the list. It needs no OpenGL.
void record(DrawList& list, Vec2 surfaceSize);

/// Draws into the bound framebuffer of the current context, with dark bars where its shape is not the screen's.
void drawFrame(int pixelWidth, int pixelHeight);

/// Draws off screen; it needs no window and no display.
Screenshot screenshot(int pixelWidth, int pixelHeight);

/// See `Camera::capture`.
Sprite captureNextFrame();

/// See `KeepLoaded`. It needs no OpenGL: the wish waits for the next frame that is drawn.
void keepLoaded(Sprite sprite);

}  // namespace renderer

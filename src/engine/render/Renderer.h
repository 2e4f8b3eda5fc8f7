#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"

class DrawList;
class KeptFrame;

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

class Steadier;

/// A framebuffer that frames are drawn into one after another, as a window's is, and what is known of what it shows.
class Surface {
public:
    /// With `keepsPixels`, what is drawn on the framebuffer stays there until it is drawn over, so that only what
    /// changes need be painted again. Otherwise each frame is painted whole, if at all.
    explicit Surface(bool keepsPixels = false);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// What the framebuffer shows is no longer known, so the next frame is painted whole: it was uncovered or lost.
    void forget() { look_ = 0; }
    /// Where the last frame drawn differs from the one before, in pixels of the framebuffer, y up: what to show again.
    const std::vector<Rect>& changed() const { return changed_; }

private:
    friend bool drawFrame(int pixelWidth, int pixelHeight, Surface* onto);
    /// What it kept was made in a context that has ended.
    void abandon();

    bool keepsPixels_;
    /// A digest of all that the last frame showed, and of what it was drawn with. Zero is no frame.
    std::uint64_t look_ = 0;
    /// Whether it showed the frame through an effect on the whole picture, on which no later frame can build.
    bool effected_ = false;
    Vec2 size_{0};
    std::unique_ptr<KeptFrame> kept_;
    std::unique_ptr<Steadier> steadier_;
    std::vector<Rect> changed_;
};

/// Draws into the bound framebuffer of the current context, with dark bars where its shape is not the screen's, and
/// returns true. Drawn `onto` a surface, a frame that would look as the last one did is not drawn, and false returned.
bool drawFrame(int pixelWidth, int pixelHeight, Surface* onto = nullptr);

/// What the last frame drawn was made of, before any effect on the whole picture.
const DrawList& lastRecorded();

/// Draws off screen; it needs no window and no display.
Screenshot screenshot(int pixelWidth, int pixelHeight);

/// See `Camera::capture`.
Sprite captureNextFrame();

/// See `KeepLoaded`. It needs no OpenGL: the wish waits for the next frame that is drawn.
void keepLoaded(Sprite sprite);

}  // namespace renderer

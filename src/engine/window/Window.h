#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Window;
class PartialSwap;
class WindowInput;
namespace renderer {
class Surface;
}

/// Reads "540x960". Throws for anything else.
glm::ivec2 parseWindowSize(std::string_view text);

/// The game's one window, with its OpenGL context. Opening it gives the screen its shape.
class Window {
public:
    static constexpr int defaultWidth = 540, defaultHeight = 960;

    /// Starts the window system's events, which opens the library of the desktop's message bus. The loader does one
    /// load at a time, so a program that loads libraries on other threads while the window is made calls this first,
    /// lest the window wait for them. The constructor calls it in any case.
    static void startEvents();

    /// Opens at that size, or smaller to fit the display. Throws, with a line fit for the terminal, if it cannot.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    /// Takes the waiting events: closing asks the game to quit, and the rest become its input if `feedInput`.
    void pumpEvents(bool feedInput = true);
    /// Draws the scene and shows it, unless the window shows that frame already. A minimised window draws nothing.
    /// While the player has touched nothing for a second, a frame after one that changed only a little of the window
    /// waits for the next step: slow idle movement is shown thirty times a second, each frame as things are then.
    void present();
    /// How many frames have been shown.
    long presentedFrames() const { return presented_; }
    /// As the player can from the title bar. Without a window manager, the window is hidden instead.
    void minimise();

    /// Steps the game in real time until it is asked to quit.
    void run();

private:
    /// Whether frames are shown only where they changed, with no swap.
    bool showsParts() const;
    /// Whether this step's frame may wait for the next, as `present` says.
    bool mayWait(long step);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<PartialSwap> partialSwap_;
    std::unique_ptr<renderer::Surface> surface_;
    long presented_ = 0;
    /// Of the drawable at the last frame, and how many frames at that size are still to be shown whole.
    glm::ivec2 size_{0};
    int wholeSwapsLeft_ = 0;
    /// The step of the last frame shown, and whether it changed only a little; the last step with input.
    long shownStep_ = -1, touchedStep_ = -1;
    bool shownLittle_ = false;
};

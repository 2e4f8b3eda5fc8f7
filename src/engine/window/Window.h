#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Window;
class WindowInput;

/// Reads "540x960". Throws for anything else.
glm::ivec2 parseWindowSize(std::string_view text);

/// The game's one window, with its OpenGL context. Opening it gives the screen its shape.
class Window {
public:
    static constexpr int defaultWidth = 540, defaultHeight = 960;

    /// Opens at that size, or smaller to fit the display. Throws, with a line fit for the terminal, if it cannot.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    /// Takes the waiting events: closing asks the game to quit, and the rest become its input if `feedInput`.
    void pumpEvents(bool feedInput = true);
    /// Draws the scene and shows it. A minimised window draws nothing.
    void present();

    /// Steps the game in real time until it is asked to quit.
    void run();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<WindowInput> input_;
};

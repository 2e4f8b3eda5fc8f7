#pragma once

#include <SDL.h>

#include "engine/base/Math.h"

/// Turns a window's events into the game's input.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void handle(const SDL_Event& event);
    /// Keeps the input method switched on, and placed, exactly while an input field has the focus.
    void followTextFocus();

private:
    Vec2 windowSize() const;
    /// Where the picture lies in the window, y down.
    Rect pictureArea() const;
    Vec2 toScreen(Vec2 windowPoint) const;
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);

    SDL_Window* window_;
    Vec2 mouse_;
};

#pragma once

#include <string>

struct SDL_Window;

/// Gives the window's old-style name property (read by older window managers and tools) the title in an encoding that
/// says what it is. SDL stores it there as UTF-8 bytes marked as Latin-1, which such tools show as mojibake. Does
/// nothing outside X11.
void setLegacyTitle(SDL_Window* window, const std::string& title);

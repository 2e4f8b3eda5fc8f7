#pragma once

#include <string>

/// Shows a message across the top of the screen for some seconds, over everything and through scene loads.
/// It needs no content, so it can report trouble before the game has started. One that comes while another is shown
/// joins it.
void showNotice(std::string message);
/// What the notice on the screen says; empty while none is shown.
std::string shownNotice();

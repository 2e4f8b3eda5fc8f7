#pragma once

#include <string>
#include <string_view>

/// Another player's name, as a row or a card shows it: on one line, no longer than the name dialog lets a player
/// choose, and with its markup shown as letters. A name that would draw nothing (blanks, zero-width characters or
/// characters without a glyph) is shown as the game names a player who has chosen none: "Player" and their `id`.
std::string shownPlayerName(std::string_view name, std::string_view id = "");

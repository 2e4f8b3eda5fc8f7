#pragma once

#include <string>
#include <string_view>

/// Another player's name, as a row or a card shows it: on one line, no longer than the name dialog lets a player
/// choose, and with its markup shown as letters.
std::string shownPlayerName(std::string_view name);

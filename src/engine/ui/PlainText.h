#pragma once

#include <string>
#include <string_view>

// What another player or a server wrote goes into a `Text` through these, so that it is shown as it stands: markup in
// it is drawn as letters, never obeyed, and cannot close the game's own.

/// Every "<" is followed by a word joiner, which the layout does not draw and after which no tag begins.
std::string escapeMarkup(std::string_view text);

/// A name for one line of a row: without line breaks and other control characters, and cut after `most` characters
/// (counted as `utf16Length` counts them) with "…" for the rest. Escaped as above.
std::string oneLineName(std::string_view name, int most);

/// More than any box of the game shows, and few enough that laying them out, shrunk and cut, costs next to nothing.
inline constexpr int outsideTextCharacters = 4000;

/// Any text a server sent, before it goes into a `Text`: cut after `outsideTextCharacters` characters with "…", without
/// control characters but its line breaks and tabs, and escaped as above. Its box then holds it (`Text::cut`).
std::string outsideText(std::string_view text);

/// True when no character of it leaves a mark: blanks, zero-width characters, and characters the font lacks.
bool drawsNothing(std::string_view text);

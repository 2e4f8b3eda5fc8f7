#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names as players and devices give them, which come as UTF-8 from anyone.
namespace server {

/// The code points of UTF-8 text; a byte that begins none is left out.
std::u32string decoded(std::string_view text);
std::string encoded(const std::u32string& points);
/// Control characters, line breaks and the marks that turn the direction of the text around it.
bool isControl(char32_t point);
/// Format characters: unseen, such as the zero-width space and the byte order mark, or marks that change how the
/// text around them is drawn or read.
bool isFormat(char32_t point);

/// A player's name as others may see it: without markup or control characters, and no longer than the name dialog
/// lets a player type. Names are kept so when they come, and given so on the way out, which a database of an earlier
/// version needs.
std::string shownName(std::string_view name);

/// The game names a device by its channel and 32 hexadecimal digits, or by the id that its settings give, which it
/// holds to this too; a name far longer is none of its own, and would make an account of any size.
constexpr std::size_t longestUsername = 64;

/// Whether a name that a device gives for itself, such as the login's "username", is text that the game could send:
/// whole UTF-8 without control or format characters, of at most `longestBytes` bytes. So no two names that look the
/// same, one with an unseen character, make two accounts.
bool isPlainName(std::string_view name, std::size_t longestBytes);

}  // namespace server

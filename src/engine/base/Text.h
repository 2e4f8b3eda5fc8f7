#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

// Strings are UTF-8. Nothing here depends on the locale.

/// Keeps empty pieces, so the empty text gives one empty piece.
List<std::string> split(std::string_view text, char separator);
List<std::string> split(std::string_view text, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string trim(std::string_view text);
/// Replaces every occurrence.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The length as the game counts characters: one for a letter or a Chinese character, two for an emoji.
int utf16Length(std::string_view text);
/// Throws when the range leaves the text. A character that the range cuts in half is left out.
std::string utf16Substring(std::string_view text, int start, int length);
std::string utf16Substring(std::string_view text, int start);

/// White space around the number and a leading sign are allowed; anything else, or an overflow, is no number.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

/// As above, but throw `Error`.
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

std::string toText(int value);
std::string toText(std::int64_t value);
/// At most 7 significant digits, with no exponent and no trailing zeros.
std::string toText(float value);
/// The same with 15 digits.
std::string toText(double value);

std::string join(const List<std::string>& pieces, std::string_view separator);
std::string join(const List<int>& numbers, std::string_view separator);

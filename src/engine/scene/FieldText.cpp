/*
 * Parses attribute texts into values, with one parseField overload per type. The overloads share a
 * few helpers: parseNumbers splits at blanks, listItems at a separator, and parseChoice turns a
 * word into its position. The views that come back from listItems point into the text passed in,
 * so they last only as long as it does.
 */
#include "engine/scene/FieldText.h"

#include <fmt/ranges.h>

#include <charconv>

#include "engine/base/Text.h"

namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Vector>
void parseVector(Vector& out, std::string_view text) {
    List<float> numbers = parseNumbers(text);
    // "2" becomes 2 2 2 for a Vec3, while "1 2" becomes 1 2 0 through the next line. The number is
    // copied first, since a reference into the list might not survive its resizing.
    if (numbers.size() == 1) numbers.resize(Vector::length(), float{numbers[0]});
    if (numbers.size() == 2 && Vector::length() == 3) numbers.add(0);
    if (numbers.size() != Vector::length()) fail("\"{}\" is not {} numbers", text, Vector::length());
    for (int i = 0; i < numbers.size(); ++i) out[i] = numbers[i];
}

}  // namespace

void parseField(bool& out, std::string_view text) {
    // Relies on the order of the names: "true" is at position 1.
    out = parseChoice(text, {"false", "true"}) == 1;
}

void parseField(int& out, std::string_view text) {
    out = parseInt(text);
}

void parseField(float& out, std::string_view text) {
    out = parseFloat(text);
}

void parseField(std::string& out, std::string_view text) {
    out = replace(text, "\\n", "\n");
}

void parseField(Vec2& out, std::string_view text) {
    parseVector(out, text);
}

void parseField(Vec3& out, std::string_view text) {
    parseVector(out, text);
}

void parseField(Vec4& out, std::string_view text) {
    parseVector(out, text);
}

void parseField(Color& out, std::string_view text) {
    const std::string_view digits = text.starts_with('#') ? text.substr(1) : "";
    // Six digits or more are read in pairs, fewer singly. Five digits give a count of 5, and seven
    // give 3 pairs with one digit left over, so both are refused, as is a text without "#".
    const std::size_t width = digits.size() >= 6 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    bool valid = (count == 3 || count == 4) && count * width == digits.size();
    unsigned channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; valid && i < count; ++i) {
        const char* start = digits.data() + i * width;
        // The parse must reach the end of the channel, or "1g" would pass as 1.
        valid = std::from_chars(start, start + width, channels[i], 16).ptr == start + width;
        // Doubles the digit: f is 15, times 17 is 255, and 8 becomes 136. Without a fourth
        // channel, alpha stays at 255.
        if (width == 1) channels[i] *= 0x11;
    }
    if (!valid) fail("\"{}\" is no colour", text);
    out = Color::bytes(channels[0], channels[1], channels[2], channels[3]);
}

List<float> parseNumbers(std::string_view text) {
    List<float> numbers;
    for (text = trimmed(text); !text.empty();) {
        const std::string_view word = text.substr(0, text.find_first_of(blanks));
        numbers.add(parseFloat(word));
        text = trimmed(text.substr(word.size()));
    }
    return numbers;
}

List<std::string_view> listItems(std::string_view text, char separator) {
    List<std::string_view> items;
    if (trimmed(text).empty()) return items;
    // The bound includes text.size(), so a separator at the end yields a last empty item: "a;b;"
    // gives "a", "b" and "". BoundCalls::bind skips such items.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        items.add(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return items;
}

// The match is exact, including case, and the result counts from 0 in the order of the names,
// which is why ENUM_NAMES needs enum values in that same order.
int parseChoice(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) fail("\"{}\" is not one of {}", text, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

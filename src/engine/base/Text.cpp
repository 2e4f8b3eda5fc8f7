/*
 * Splits, joins, parses and formats UTF-8 text without regard to the locale. Parsing goes through
 * `tryParse`, which wants the whole trimmed text to be one number; the throwing forms wrap it.
 * Fractions are written by `withDigits`, which itself uses `parseInt` and `replace`. The UTF-16
 * functions count units from the lead bytes without converting the text.
 */
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Changes only the 26 ASCII letters. The bytes of longer UTF-8 characters fall outside that range,
// so they stay whole.
std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    return result;
}

/// How many UTF-16 units the character that starts at this byte takes; 0 for a byte inside a character.
int unitsAt(unsigned char byte) {
    // Bytes of the form 10xxxxxx continue a character. A lead byte from F0 starts a four-byte
    // character, which UTF-16 writes as a surrogate pair.
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is therefore
    // refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early means trailing text, as in "12px". `from_chars` also reads "inf" and "nan" as
    // fractions, which the last test refuses. Empty text is an error already.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
Number parse(std::string_view text, std::string_view kind) {
    if (const auto value = tryParse<Number>(text)) return *value;
    fail("\"{}\" is not {}", text, kind);
}

// Writes a number in plain decimals, rounded to `significant` digits, with no exponent and no
// trailing zeros after the point. It takes digits and exponent from the scientific form and places
// the point itself: 1234.5 with 7 digits gives 1.234500e+03, so the digits 12345 with 4 before the
// point.
std::string withDigits(double value, int significant) {
    if (value == 0) return "0";
    // Infinity and NaN have no exponent to take apart.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    const int wholeDigits = parseInt(scientific.substr(mark + 1)) + 1;

    std::string digits = replace(scientific.substr(0, mark), ".", "");
    // The first digit is not zero, as zero was handled above, so at least one digit is left.
    digits.erase(digits.find_last_not_of('0') + 1);
    // 0.00123 has exponent -3, so `wholeDigits` is -2 and two zeros follow the point. For 1200 the
    // digits are down to 12 and are filled up to 4 again.
    if (wholeDigits <= 0)
        digits = "0." + std::string(-wholeDigits, '0') + digits;
    else if (wholeDigits >= std::ssize(digits))
        digits.resize(wholeDigits, '0');
    else
        digits.insert(wholeDigits, ".");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

List<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

List<std::string> split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would be found at the start for ever, so it skips the loop and the text
    // stays one piece. Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.add(std::string(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    pieces.add(std::string(text));
    return pieces;
}

std::string join(const List<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string join(const List<int>& numbers, std::string_view separator) {
    List<std::string> pieces;
    for (int number : numbers) pieces.add(toText(number));
    return join(pieces, separator);
}

std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    // With an empty `from`, `split` returns the text in one piece, so nothing is replaced.
    return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

int utf16Length(std::string_view text) {
    int length = 0;
    for (char byte : text) length += unitsAt(byte);
    return length;
}

std::string utf16Substring(std::string_view text, int start, int length) {
    // Compares `length` with what is left after `start`, as the sum of the two could overflow.
    if (start < 0 || length < 0 || length > utf16Length(text) - start)
        fail("\"{}\" has no {} characters from position {}", text, length, start);
    std::string result;
    int position = 0;
    bool inside = false;
    for (char byte : text) {
        if (const int units = unitsAt(byte)) {
            // Decided at the lead byte and kept for the bytes that continue it. A character of two
            // units is taken only if both fit: from "a", such a character and "b", start 0 and
            // length 2 give just "a".
            inside = position >= start && position + units <= start + length;
            position += units;
        }
        if (inside) result += byte;
    }
    return result;
}

std::string utf16Substring(std::string_view text, int start) {
    // A negative start counts as 0 only for the length; the call still passes it on and fails with
    // the start as given.
    return utf16Substring(text, start, utf16Length(text) - std::max(start, 0));
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParse<int>(text);
}

int parseInt(std::string_view text) {
    return parse<int>(text, "a whole number");
}

std::optional<std::int64_t> tryParseLong(std::string_view text) {
    return tryParse<std::int64_t>(text);
}

std::int64_t parseLong(std::string_view text) {
    return parse<std::int64_t>(text, "a whole number");
}

std::optional<float> tryParseFloat(std::string_view text) {
    return tryParse<float>(text);
}

float parseFloat(std::string_view text) {
    return parse<float>(text, "a number");
}

std::optional<double> tryParseDouble(std::string_view text) {
    return tryParse<double>(text);
}

double parseDouble(std::string_view text) {
    return parse<double>(text, "a number");
}

std::string toText(int value) {
    return std::to_string(value);
}

std::string toText(std::int64_t value) {
    return std::to_string(value);
}

std::string toText(float value) {
    // Seven digits hide the noise of the conversion to `double`: 0.1f gives "0.1", not
    // "0.100000001490116".
    return withDigits(value, 7);
}

std::string toText(double value) {
    // Fifteen digits are as many as a `double` keeps for any decimal number, so 0.1 + 0.2 gives
    // "0.3".
    return withDigits(value, 15);
}

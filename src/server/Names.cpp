/*
 * Turns names that arrive as bytes into text to show, or decides whether to take them at all. Both
 * ways go through decoded, which gives one value per code point, so that the tests on characters
 * never see half of one, and encoded, which writes UTF-8 again. shownName repairs a name by
 * leaving characters out and shortening the rest; isPlainName changes nothing and only answers yes
 * or no. The functions share no state and need no order of calls.
 */
#include "server/Names.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace server {
namespace {

/// In UTF-16 units, as the name dialog counts them.
constexpr std::size_t nameLength = 12;
/// The game's own name for a player who has chosen none is "Player" and the account's id, which may be longer.
constexpr std::string_view unchosenName = "Player";
// In digits: the greatest std::int64_t, the type of account ids, has 19.
constexpr std::size_t longestId = 19;
/// Of a name as it comes, which keeps the work on a name that an earlier version stored small.
constexpr std::size_t nameBytesRead = 64 << 10;

// ASCII only. withoutTags asks it of the first character of a tag's name, so "<3>" stays in the
// text.
bool isLetter(char32_t point) {
    return (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z');
}

/// Without tags such as "<color=#ff0000>" or "</size>", nor those that their removal joins.
std::u32string withoutTags(const std::u32string& text) {
    std::u32string kept;
    // Where each "<" and ">" of `kept` stands.
    std::vector<std::size_t> opens, closes;
    // Each character enters `kept` once and leaves it at most once, so the work grows only with
    // the text's length. In "<b<i>>" the first ">" cuts "<i>" away and leaves "<b"; the second
    // completes "<b>", which goes too.
    for (const char32_t point : text) {
        kept += point;
        if (point == '<') opens.push_back(kept.size() - 1);
        if (point != '>') continue;
        closes.push_back(kept.size() - 1);
        // An earlier ">" after the last "<" has already been judged to end no tag, and a tag holds
        // no other ">". So in "<3>>" the second one changes nothing.
        if (opens.empty() || (closes.size() > 1 && closes[closes.size() - 2] > opens.back())) continue;
        const std::size_t name = opens.back() + (kept[opens.back() + 1] == '/' ? 2 : 1);
        if (name >= kept.size() || !isLetter(kept[name])) continue;
        // Of the recorded positions only the last of each list lies in the part cut off, so those
        // that remain still point into `kept`.
        kept.resize(opens.back());
        opens.pop_back();
        closes.pop_back();
    }
    return kept;
}

// Tabs and line breaks need no place here: shownName has dropped them as control characters before
// it trims.
bool isSpace(char32_t point) {
    return point == ' ' || point == 0x3000 || point == 0xa0;
}

}  // namespace

std::u32string decoded(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = next >> 6 == 0x2;
            point = point << 6 | (next & 0x3f);
        }
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The least value for each length refuses longer spellings of a character: 0xc0 0xaf would
        // give 0x2f, below 0x80. Without this, one character could come in as several byte
        // sequences. Surrogates are no characters in UTF-8.
        if (!whole || point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            // Only one byte is skipped, so a broken sequence does not swallow the character after
            // it: 0xe2 followed by "A" still gives "A".
            ++i;
            continue;
        }
        points += point;
        i += length;
    }
    return points;
}

std::string encoded(const std::u32string& points) {
    std::string text;
    for (const char32_t point : points) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xc0 | point >> 6);
            text += static_cast<char>(0x80 | (point & 0x3f));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xe0 | point >> 12);
            text += static_cast<char>(0x80 | (point >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (point & 0x3f));
        } else {
            text += static_cast<char>(0xf0 | point >> 18);
            text += static_cast<char>(0x80 | (point >> 12 & 0x3f));
            text += static_cast<char>(0x80 | (point >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (point & 0x3f));
        }
    }
    return text;
}

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029 || point == 0x200e ||
           point == 0x200f || (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

// Neither this nor isControl covers the other: 0x7f is only there, 0x200b only here, 0x200e in
// both. shownName asks only isControl, so a zero-width joiner stays in a shown name.
bool isFormat(char32_t point) {
    // Unicode's general category Cf.
    static constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0xad, 0xad},       {0x600, 0x605},     {0x61c, 0x61c},     {0x6dd, 0x6dd},     {0x70f, 0x70f},
        {0x890, 0x891},     {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
        {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
        {0xe0020, 0xe007f},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [point](const auto& range) { return point >= range.first && point <= range.second; });
}

std::string shownName(std::string_view name) {
    std::u32string points;
    for (const char32_t point : withoutTags(decoded(name.substr(0, nameBytesRead))))
        if (!isControl(point)) points += point;
    const auto first = std::find_if_not(points.begin(), points.end(), isSpace);
    // With nothing but spaces, `first` is the end and `last` the beginning, hence the comparison
    // before the copy.
    const auto last = std::find_if_not(points.rbegin(), points.rend(), isSpace).base();
    points = first < last ? std::u32string(first, last) : U"";

    const std::u32string unchosen(unchosenName.begin(), unchosenName.end());
    // "Player" alone counts too. "Player1234567" is kept whole at 13 units, while "Player1234567x"
    // is cut to "Player123456".
    const bool isUnchosen = points.starts_with(unchosen) && points.size() <= unchosen.size() + longestId &&
                            std::all_of(points.begin() + std::ssize(unchosen), points.end(),
                                        [](char32_t point) { return point >= '0' && point <= '9'; });
    if (isUnchosen) return encoded(points);
    std::size_t units = 0, kept = 0;
    for (; kept < points.size(); ++kept) {
        // A point from 0x10000 on takes a surrogate pair. After 11 letters it would make 13 units,
        // so it is left out whole, never halved.
        units += points[kept] < 0x10000 ? 1 : 2;
        if (units > nameLength) break;
    }
    return encoded(points.substr(0, kept));
}

bool isPlainName(std::string_view name, std::size_t longestBytes) {
    if (name.empty() || name.size() > longestBytes) return false;
    const std::u32string points = decoded(name);
    // decoded leaves out bytes that begin no character, so a name with such a byte comes back
    // shorter and differs.
    return encoded(points) == name && std::none_of(points.begin(), points.end(),
                                                   [](char32_t point) { return isControl(point) || isFormat(point); });
}

}  // namespace server

#include "engine/ui/PlainText.h"

#include <unordered_map>

#include "engine/render/TextLayout.h"
#include "engine/render/text/Font.h"

namespace {

/// The length in bytes of the character that starts at `at`, as far as the text goes.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

/// C0 and C1 controls, delete, and the line and paragraph separators.
bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return first < 0x20 || first == 0x7f;
    if (character.size() == 2) return first == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
    return character == "\u2028" || character == "\u2029";
}

bool isLineBreakOrTab(std::string_view character) {
    return character == "\n" || character == "\r" || character == "\t";
}

/// Without control characters (but line breaks and tabs, where `keepBreaks`), cut after `most` characters with "…".
std::string cleaned(std::string_view text, int most, bool keepBreaks) {
    std::string kept;
    kept.reserve(std::min<std::size_t>(text.size(), 4 * static_cast<std::size_t>(most) + 3));
    int units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = text.substr(at, characterLength(text, at));
        at += character.size();
        if (isControl(character) && !(keepBreaks && isLineBreakOrTab(character))) continue;
        units += character.size() == 4 ? 2 : 1;
        if (units > most) {
            kept += "…";
            break;
        }
        kept += character;
    }
    return escapeMarkup(kept);
}

}  // namespace

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<') escaped += markupEscape;
    }
    return escaped;
}

std::string oneLineName(std::string_view name, int most) {
    return cleaned(name, most, false);
}

std::string outsideText(std::string_view text) {
    return cleaned(text, outsideTextCharacters, true);
}

bool drawsNothing(std::string_view text) {
    // Any size shows whether a glyph has ink; a small one is quick to draw. Long lists ask of the same characters.
    constexpr int probeSize = 16;
    static std::unordered_map<char32_t, bool> inked;
    for (const PlacedGlyph& glyph : layOutText(text, {}).glyphs) {
        const auto [known, isNew] = inked.try_emplace(glyph.code, false);
        if (isNew) known->second = font::rasterise(glyph.code, probeSize, 0).width > 0;
        if (known->second) return false;
    }
    return true;
}

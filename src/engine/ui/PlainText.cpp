#include "engine/ui/PlainText.h"

#include "engine/render/TextLayout.h"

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
    std::string line;
    int units = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::string_view character = name.substr(at, characterLength(name, at));
        at += character.size();
        if (isControl(character)) continue;
        units += character.size() == 4 ? 2 : 1;
        if (units > most) {
            line += "…";
            break;
        }
        line += character;
    }
    return escapeMarkup(line);
}

/*
 * Shortens an overlong text first, then copies it byte by byte and writes control characters as
 * visible escapes.
 */
#include "engine/base/Printable.h"

#include <fmt/core.h>

namespace logs {
namespace {

constexpr std::size_t mostBytes = 4000;

bool isControl(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    // The control characters U+0080 to U+009F take two bytes in UTF-8: c2, then 80 to 9f.
    if (c == 0xc2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        return next >= 0x80 && next <= 0x9f;
    }
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

}  // namespace

std::string printable(std::string_view text) {
    bool cut = false;
    if (text.size() > mostBytes) {
        // Steps back over continuation bytes until `end` is at the start of a character, which is
        // then left out whole.
        std::size_t end = mostBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        text = text.substr(0, end);
        cut = true;
    }
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isControl(text, at)) {
            escaped += text[at];
        } else if (text[at] == '\xc2') {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++at]));
        } else {
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
        }
    }
    if (cut) escaped += "…";
    return escaped;
}

}  // namespace logs

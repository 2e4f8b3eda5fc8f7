/*
 * Turns UTF-8 text with colour tags into placed glyphs, and separately breaks plain text into
 * lines of a given number of characters. `layOutText` decodes the text and feeds a `Typesetter`,
 * which gathers one paragraph at a time, finds where its lines start, evens out the last two and
 * then places them below the lines already laid out. Both ways share `decode` and the rules of
 * `mayBreakBetween`, but the first measures widths and the second counts characters.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/text/Font.h"

namespace {

constexpr char32_t replacement = 0xfffd, wordJoiner = 0x2060;
constexpr std::u32string_view neverFirst = U"，。、；：？！）》」』】〕〉”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view neverLast = U"（《「『【〔〈“‘￥¥$([{";

/// Reads one character and moves past it. A stray byte reads as the replacement character.
char32_t decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    if (lead < 0xc0) return replacement;
    const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // The mask keeps the lead byte's payload. For E4 B8 AD two bytes follow, the mask is 0x0f, and
    // the code grows from 4 to 0x138 to 0x4e2d.
    char32_t code = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read next as a character of
        // its own.
        if (at == text.size() || (text[at] & 0xc0) != 0x80) return replacement;
        code = code << 6 | (text[at++] & 0x3f);
    }
    return code;
}

bool isBlank(char32_t code) {
    return code == ' ' || code == U'\u3000';
}

/// Chinese may break between any two characters; Latin words and numbers stay whole; punctuation keeps to its side.
bool mayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a blank, only after it, so blanks stay at the end of the line they
    // follow.
    if (isBlank(after) || neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    constexpr char32_t firstWide = 0x2000;
    return isBlank(before) || before >= firstWide || after >= firstWide;
}

/// Punctuation and blanks cling to a character, so they do not count as one.
bool isCharacter(char32_t code) {
    return !isBlank(code) && neverFirst.find(code) == neverFirst.npos && neverLast.find(code) == neverLast.npos;
}

constexpr std::string_view openTag = "<color=#", closeTag = "</color>";

// The caller passes six or eight digits, which fit in 32 bits.
std::optional<unsigned> hexDigits(std::string_view digits) {
    unsigned value = 0;
    for (const char digit : digits) {
        const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                           : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                           : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                          : -1;
        if (nibble < 0) return std::nullopt;
        value = value << 4 | static_cast<unsigned>(nibble);
    }
    return value;
}

/// The colour of a tag `<color=#rrggbb>` or `<color=#rrggbbaa>` at the start of `text`, and the tag's length.
std::optional<std::pair<Color, std::size_t>> readOpenTag(std::string_view text) {
    // Whatever is not a complete, well-formed tag gives nothing, and `layOutText` then sets it as
    // ordinary text.
    if (!text.starts_with(openTag)) return std::nullopt;
    const std::size_t end = text.find('>', openTag.size());
    if (end == text.npos) return std::nullopt;
    const std::string_view digits = text.substr(openTag.size(), end - openTag.size());
    const auto value = digits.size() == 6 || digits.size() == 8 ? hexDigits(digits) : std::nullopt;
    if (!value) return std::nullopt;
    const Color color = digits.size() == 6 ? Color::hex(*value)
                                           : Color::bytes(static_cast<int>(*value >> 24), (*value >> 16) & 255,
                                                          (*value >> 8) & 255, static_cast<int>(*value & 255));
    return std::pair{color, end + 1};
}

// Keeps a reference to the style, which must outlive it.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : style_(style) { layout_.fontSize = style.fontSize; }

    void add(char32_t code, int offset, const std::optional<Color>& tag) {
        PlacedGlyph glyph{.code = code, .offset = offset, .advance = font::advance(code) * style_.fontSize};
        if (tag) {
            glyph.top = glyph.bottom = *tag;
            glyph.tagged = true;
        }
        paragraph_.push_back(glyph);
    }

    void endParagraph() {
        // Indices into the paragraph at which lines start. An empty paragraph still has the one at
        // 0 and so becomes an empty line with its full height.
        std::vector<std::size_t> starts{0};
        while (true) {
            const std::size_t end = lineEnd(starts.back());
            if (end >= paragraph_.size()) break;
            starts.push_back(end);
        }
        if (starts.size() > 1) starts.back() = balancedLastStart(starts[starts.size() - 2], starts.back());
        for (std::size_t i = 0; i < starts.size(); ++i)
            placeLine(starts[i], i + 1 < starts.size() ? starts[i + 1] : paragraph_.size());
        paragraph_.clear();
    }

    TextLayout take() { return std::move(layout_); }

private:
    std::size_t lineEnd(std::size_t start) const {
        if (style_.wrapWidth <= 0) return paragraph_.size();
        std::size_t lastBreak = start;
        float x = 0;
        for (std::size_t i = start; i < paragraph_.size(); ++i) {
            const PlacedGlyph& glyph = paragraph_[i];
            // Remembers the latest place to break before this glyph is tested, so the line can end
            // right in front of it.
            if (i > start && mayBreakBetween(paragraph_[i - 1].code, glyph.code)) lastBreak = i;
            const bool overflows = x + glyph.advance > style_.wrapWidth + 0.01f;
            // A line takes at least one glyph however narrow the width, so `endParagraph` always
            // moves on. Blanks may overflow. A word with no break in it is cut at the glyph that
            // does not fit: with a width of 100 and glyphs of 30, that is the fourth.
            if (overflows && i > start && !isBlank(glyph.code)) return lastBreak > start ? lastBreak : i;
            x += glyph.advance + style_.letterSpacing;
        }
        return paragraph_.size();
    }

    /// A last line that would hold one character alone takes the character or word before it instead, where the line
    /// before, from `lineStart`, keeps two and the longer last line still fits. Gives the last line's start.
    std::size_t balancedLastStart(std::size_t lineStart, std::size_t lastStart) const {
        const auto charactersIn = [&](std::size_t from, std::size_t to) {
            std::size_t count = 0;
            for (std::size_t i = from; i < to; ++i) count += isCharacter(paragraph_[i].code);
            return count;
        };
        if (charactersIn(lastStart, paragraph_.size()) != 1) return lastStart;
        // Only the nearest break is considered. Five Chinese characters set as 4 and 1 become 3
        // and 2, but 2 and 1 stay, since the first line would keep just one.
        for (std::size_t start = lastStart - 1; start > lineStart; --start) {
            if (!mayBreakBetween(paragraph_[start - 1].code, paragraph_[start].code)) continue;
            const bool fits = widthOf(start, paragraph_.size()) <= style_.wrapWidth + 0.01f;
            return fits && charactersIn(lineStart, start) >= 2 ? start : lastStart;
        }
        return lastStart;
    }

    /// Blanks at which a line was wrapped hang beyond its width.
    float widthOf(std::size_t start, std::size_t end) const {
        // An `end` short of the paragraph's means that the line was wrapped; blanks that close the
        // paragraph itself do count.
        if (end < paragraph_.size())
            while (end > start && isBlank(paragraph_[end - 1].code)) --end;
        float width = 0;
        for (std::size_t i = start; i < end; ++i) width += paragraph_[i].advance + (i > start) * style_.letterSpacing;
        return width;
    }

    void placeLine(std::size_t start, std::size_t end) {
        const float lineHeight = style_.fontSize * TextStyle::naturalLineHeight;
        // The spacing stretches the step from line to line, not the height of a line.
        const float top = layout_.lineCount * lineHeight * style_.lineSpacing;
        const float width = widthOf(start, end);
        // An `align` of 0 starts the line at the origin, 0.5 centres it and 1 ends it there. The
        // baseline lies 0.38 font sizes below the middle of the line, which centres a character's
        // square: at size 100 it reaches 12 below the baseline and 88 above.
        Vec2 pen(-width * style_.align, -top - lineHeight / 2 - (0.5f - font::descent) * style_.fontSize);
        for (std::size_t i = start; i < end; ++i) {
            PlacedGlyph glyph = paragraph_[i];
            glyph.line = layout_.lineCount;
            glyph.origin = pen;
            layout_.glyphs.add(glyph);
            pen.x += glyph.advance + style_.letterSpacing;
        }
        layout_.size = {std::max(layout_.size.x, width), top + lineHeight};
        ++layout_.lineCount;
    }

    const TextStyle& style_;
    std::vector<PlacedGlyph> paragraph_;
    TextLayout layout_;
};

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
    Typesetter typesetter(style);
    // A stack, so that closing an inner tag brings back the colour around it. A closing tag with
    // none open is set as text.
    std::vector<Color> tags;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            if (const auto tag = readOpenTag(text.substr(at))) {
                tags.push_back(tag->first);
                at += tag->second;
                continue;
            }
            if (!tags.empty() && text.substr(at).starts_with(closeTag)) {
                tags.pop_back();
                at += closeTag.size();
                continue;
            }
        }
        // Taken before `decode` moves on; it counts bytes of the source, tags included.
        const int offset = static_cast<int>(at);
        const char32_t code = decode(text, at);
        // The "\n" that follows ends the paragraph, so the pair counts as one break.
        if (code == '\r' && text.substr(at).starts_with('\n')) continue;
        if (code == wordJoiner) continue;
        if (code == '\n' || code == '\r')
            typesetter.endParagraph();
        else
            typesetter.add(code == '\t' ? U' ' : code, offset,
                           tags.empty() ? std::nullopt : std::optional<Color>(tags.back()));
    }
    // The last paragraph has no break to end it. Empty text thus gives one line, and a final "\n"
    // adds an empty one.
    typesetter.endParagraph();
    return typesetter.take();
}

std::string breakIntoLines(std::string_view text, int count) {
    struct Character {
        char32_t code;
        std::size_t offset;
    };
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t offset = at;
        characters.push_back({decode(text, at), offset});
    }
    const auto offsetOf = [&](std::size_t index) {
        return index < characters.size() ? characters[index].offset : text.size();
    };
    const auto isLineBreak = [&](std::size_t index) {
        return characters[index].code == '\n' || characters[index].code == '\r';
    };
    // Needs an index from 1 up to the last character.
    const auto mayBreakAt = [&](std::size_t index) {
        return mayBreakBetween(characters[index - 1].code, characters[index].code);
    };

    std::string lines;
    // At least one character per line, or the loop would not advance.
    const std::size_t most = static_cast<std::size_t>(std::max(count, 1));
    for (std::size_t start = 0, taken = 0; start < characters.size(); start = taken) {
        std::size_t end = start;
        while (end < characters.size() && end - start < most && !isLineBreak(end)) ++end;
        if (end < characters.size() && !isLineBreak(end)) {
            // Goes back to the nearest allowed break. With a count of 4, "中文字符，好" may not break
            // before the comma, so the first line is "中文字".
            std::size_t wrap = end;
            while (wrap > start + 1 && !mayBreakAt(wrap)) --wrap;
            // With no break on the way back, the line grows past `count` to the next one: with a
            // count of 3, "abcdef gh" gives "abcdef " and "gh".
            if (mayBreakAt(wrap))
                end = wrap;
            else
                while (end < characters.size() && !isLineBreak(end) && !mayBreakAt(end)) ++end;
        }
        // Copies the source bytes, so a stray byte stays as it was.
        lines.append(text.substr(offsetOf(start), offsetOf(end) - offsetOf(start)));
        taken = end;
        if (taken < characters.size() && isLineBreak(taken)) {
            // A break of the text's own, "\r\n" or one of the two alone, is copied as it stands.
            const std::size_t after = taken +
                                      (characters[taken].code == '\r' && taken + 1 < characters.size() &&
                                       characters[taken + 1].code == '\n') +
                                      1;
            lines.append(text.substr(offsetOf(taken), offsetOf(after) - offsetOf(taken)));
            taken = after;
        } else if (taken < characters.size()) {
            // Added only while text remains, so none is added at the end.
            lines += "\r\n";
        }
    }
    return lines;
}

#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Math.h"

/// Lengths are in the local units of whatever paints the text.
struct TextStyle {
    float fontSize = 40;
    /// Lines break to stay within this width; 0 breaks only at "\n" and "\r\n".
    float wrapWidth = 0;
    /// Times the natural line height, which is `naturalLineHeight` font sizes.
    float lineSpacing = 1;
    float letterSpacing = 0;
    /// 0 starts each line at x = 0, 0.5 centres it there and 1 ends it there.
    float align = 0;

    static constexpr float naturalLineHeight = 1.25f;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    /// Its first byte in the text.
    int offset = 0;
    int line = 0;
    /// On the baseline, at the left.
    Vec2 origin;
    float advance = 0;
    /// At the top and bottom of the line; a component may change them.
    Color top, bottom;
    /// Its colour comes from a colour tag and is drawn as it is, not times the text's own.
    bool tagged = false;
};

/// Text broken into lines. The first line's top is at y = 0, and the lines go down from there.
struct TextLayout {
    /// Blanks have one too; line breaks do not.
    List<PlacedGlyph> glyphs;
    /// The widest line, and the height of all lines. An empty text has one line.
    Vec2 size;
    int lineCount = 0;
    float fontSize = 0;

    /// The painter's note of how large it last drew this, by which it tells moving text from still.
    struct LastDrawn {
        float pixels = 0;
        long frame = 0;
        bool moving = false;
    };
    mutable LastDrawn lastDrawn;
};

/// The word joiner, which is never drawn: after a "<" it makes the "<" plain text (`escapeMarkup` in ui/PlainText.h).
inline constexpr std::string_view markupEscape = "\u2060";

/// Needs no window, and gives the same result at any window size. A wrapped paragraph leaves no character alone on its
/// last line where the line before can give it one. Keep the result while text and style stay the same.
/// A run between `<color=#rrggbb>` (or `#rrggbbaa`) and `</color>` is drawn in that colour; the tags are not drawn,
/// and may nest. Anything else in angle brackets is plain text.
TextLayout layOutText(std::string_view text, const TextStyle& style);

/// Breaks the text with "\r\n" into lines of at most `count` characters, by the same rules as the layout: no line
/// starts with closing punctuation or ends with opening punctuation, and words and numbers stay whole where they fit.
/// Where a line has no such place, it runs on to the first. Line breaks already in the text are kept. Every line but
/// the last is full, however short the last.
std::string breakIntoLines(std::string_view text, int count);

/*
 * Lays a label's text out, shrunk or cut to its rectangle, and draws it with shadow, outline and
 * caret. `layout` keeps its result until the text, style, limit or cut changes; enabled effects
 * then alter the new layout once, and `draw` and `drawCaret` both read it. The preferred sizes
 * have caches of their own, laid out at full size, so measuring never disturbs what is drawn.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

namespace {

// Each trial is 0.94 times the size of the last, so shrinking to 0.45 takes at most 14 layouts.
constexpr float smallestShrink = 0.45f, shrinkStep = 0.94f;
/// A text that is cut rather than run out of its rectangle stops shrinking sooner, so that what it shows stays
/// readable.
constexpr float smallestBeforeCut = 0.7f;
constexpr float outlineToFontSize = 0.085f, shadowToFontSize = 0.06f;

// Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
template <class Alignment>
float fractionOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// Tolerance for rounding, so that a text measured a hair too large is not shrunk or cut.
constexpr float slack = 0.5f;

// A single line is held to the width alone, and a limit without height holds lines to the width
// too.
bool fits(const TextLayout& layout, Vec2 limit) {
    return layout.size.x <= limit.x + slack &&
           (layout.lineCount == 1 || limit.y <= 0 || layout.size.y <= limit.y + slack);
}

bool isBlank(char32_t code) {
    return code == ' ' || code == U'\u3000';
}

/// Line breaks as blanks, for a text held to one line.
std::string onOneLine(const std::string& text) {
    if (text.find_first_of("\r\n") == text.npos) return text;
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skips the first half of "\r\n", so that the pair gives one blank and not two.
        if (text[at] == '\r' && text.substr(at + 1, 1) == "\n") continue;
        line += text[at] == '\n' || text[at] == '\r' ? ' ' : text[at];
    }
    return line;
}

/// The most lines of this style that a rectangle `height` high holds; at least one, and any number without a height.
int linesWithin(float height, const TextStyle& style) {
    if (height <= 0) return std::numeric_limits<int>::max();
    const float lineHeight = style.fontSize * TextStyle::naturalLineHeight;
    // The first line takes its plain height, each further one that height times the spacing. At a
    // line height of 50 and spacing 1, a height of 120 gives 70.5 / 50, cut to 1, plus 1: two
    // lines.
    return std::max(1, static_cast<int>((height + slack - lineHeight) / (lineHeight * style.lineSpacing)) + 1);
}

/// The text up to the first glyph that `whole` puts outside the limit, with "…" after it, in as few more characters
/// as that takes to fit.
TextLayout cutToFit(const std::string& text, const TextStyle& style, Vec2 limit, const TextLayout& whole) {
    const int lines = linesWithin(limit.y, style);
    int outside = 0;
    // Finds a first guess in the finished layout, so that few new layouts are needed. Widths count
    // from the line's first glyph because aligned lines do not all start at the same x, and a
    // blank may hang over the edge.
    for (float lineStart = 0; outside < whole.glyphs.size(); ++outside) {
        const PlacedGlyph& glyph = whole.glyphs[outside];
        if (outside == 0 || glyph.line != whole.glyphs[outside - 1].line) lineStart = glyph.origin.x;
        if (glyph.line >= lines) break;
        if (!isBlank(glyph.code) && glyph.origin.x + glyph.advance - lineStart > limit.x + slack) break;
    }
    const auto fitsIn = [&](const TextLayout& layout) {
        return layout.lineCount <= lines && layout.size.x <= limit.x + slack;
    };
    // The "…" needs room too and can change the wrapping, so glyphs are dropped one by one until
    // the result fits. With none left, "…" alone is returned, even if it is too wide.
    for (int kept = outside;; --kept) {
        std::string_view shown =
            std::string_view(text).substr(0, kept < whole.glyphs.size() ? whole.glyphs[kept].offset : text.size());
        // Puts "…" right after the last visible character. The ideographic space takes three bytes
        // in UTF-8.
        while (!shown.empty() && (shown.back() == ' ' || shown.ends_with("\u3000")))
            shown.remove_suffix(shown.back() == ' ' ? 1 : 3);
        TextLayout layout = layOutText(std::string(shown) + "…", style);
        if (kept == 0 || fitsIn(layout)) return layout;
    }
}

/// Shrinks the text no further than `smallest` times its size to fit the limit; what still does not fit is cut.
TextLayout layOutWithin(const std::string& text, TextStyle style, Vec2 limit, float smallest, bool cut) {
    const float fullSize = style.fontSize;
    const float twoLines = 2 * TextStyle::naturalLineHeight * style.lineSpacing;
    const float wrapWidth = style.wrapWidth;
    for (;; style.fontSize *= shrinkStep) {
        // Wraps only while the height has room for two lines at the present size. With a height of
        // 80 and two lines needing 100 at full size, one line is tried first; after four steps two
        // lines need about 78, and wrapping comes back.
        style.wrapWidth = limit.y <= 0 || limit.y + 0.5f >= twoLines * style.fontSize ? wrapWidth : 0;
        TextLayout layout = layOutText(text, style);
        if (fits(layout, limit)) return layout;
        // With `smallest` at 1 this ends after the first trial, so the text is cut or left too
        // large without shrinking.
        if (style.fontSize <= fullSize * smallest + 0.01f) return cut ? cutToFit(text, style, limit, layout) : layout;
    }
}

}  // namespace

// Marks the cache valid before there is a new layout, so a caller that gets true has to fill
// `layout` itself.
bool Text::Cached::renew(const std::string& newText, const TextStyle& newStyle, Vec2 newLimit, bool newCut) {
    if (valid && style == newStyle && limit == newLimit && cut == newCut && text == newText) return false;
    text = newText;
    style = newStyle;
    limit = newLimit;
    cut = newCut;
    return valid = true;
}

TextStyle Text::style(bool wrapped) const {
    const float width = wrapped ? std::max(object().rect().size().x, 0.f) : 0;
    return {fontSize, width, lineSpacing, letterSpacing, fractionOf(align)};
}

// Passes no limit, so neither shrinking nor cutting affects the result.
Vec2 Text::measure(Cached& cache, bool wrapped) const {
    if (cache.renew(text, style(wrapped), {})) cache.layout = layOutText(text, cache.style);
    return cache.layout.size;
}

float Text::preferredWidth() const {
    return measure(unwrapped_, false).x;
}

float Text::preferredHeight() const {
    return measure(wrapped_, wrap).y;
}

const TextLayout& Text::layout() const {
    // Without shrinking or cutting the rectangle's size is left out, so a change of its height
    // causes no new layout.
    const Vec2 limit = shrink || cut ? object().rect().size() : Vec2(0);
    if (shown_.renew(text, style(wrap), limit, cut)) {
        const std::string& shown = cut && !wrap ? onOneLine(text) : text;
        const float smallest = !shrink ? 1 : cut ? smallestBeforeCut : smallestShrink;
        shown_.layout =
            limit.x > 0 ? layOutWithin(shown, shown_.style, limit, smallest, cut) : layOutText(shown, shown_.style);
        // Effects change the cached layout in place. Run on one that they had already changed,
        // they would add to their own work.
        for (const Ref<Component>& component : object().components())
            if (auto* effect = dynamic_cast<TextEffect*>(&*component); effect && effect->enabled())
                effect->modify(shown_.layout);
    }
    return shown_.layout;
}

void Text::draw(Painter& painter) {
    const TextLayout& lines = layout();
    const Rect rect = object().rect();
    // The origin's x lies at the same fraction of the rectangle that the style gives for
    // alignment. For y, a layout 40 high in a rectangle 100 high starts 30 below the top when in
    // the middle.
    const Vec2 origin(rect.min.x + rect.size().x * fractionOf(align),
                      rect.max.y - (rect.size().y - lines.size.y) * fractionOf(verticalAlign));
    const float width = outline.a == 0 ? 0 : outlineWidth > 0 ? outlineWidth : lines.fontSize * outlineToFontSize;
    // Carries the text's alpha into shadow and outline, so that all three fade together.
    const Color fade{1, 1, 1, color.a};
    painter.setEffect(shownGrey());
    // Drawn from back to front: shadow, outline, text. The shadow takes the outline's width so
    // that it matches the outlined shape.
    if (shadow.a > 0) {
        const Vec2 offset = shadowOffset != Vec2(0) ? shadowOffset : Vec2(0, -lines.fontSize * shadowToFontSize);
        painter.textOutline(lines, origin + offset, shadow * fade, width);
    }
    if (width > 0) painter.textOutline(lines, origin, outline * fade, width);
    painter.text(lines, origin, color);
    // Visible for the first 0.6 of each second.
    if (caret >= 0 && std::fmod(frame::realTime(), 1.0) < 0.6) drawCaret(painter, origin);
}

void Text::drawCaret(Painter& painter, Vec2 origin) const {
    const TextLayout& lines = layout();
    const float lineHeight = lines.size.y / static_cast<float>(lines.lineCount);
    Vec2 top;
    // Stops at the left edge of the first glyph at or after the caret's byte; past the last glyph
    // it stays at that one's right edge. Without glyphs it stands at the origin.
    for (const PlacedGlyph& glyph : lines.glyphs) {
        top = {glyph.origin.x + (glyph.offset < caret ? glyph.advance : 0),
               -lineHeight * static_cast<float>(glyph.line)};
        if (glyph.offset >= caret) break;
    }
    top += origin;
    painter.quad({}, {top - Vec2(0, lineHeight * 0.92f), top + Vec2(4, -lineHeight * 0.08f)}, color);
}

COMPONENT(Text) {
    FIELD(color);
    FIELD(sortingOrder);
    FIELD(blocksTaps);
    FIELD(grey);
    FIELD(text);
    FIELD(fontSize);
    FIELD(align);
    FIELD(verticalAlign);
    FIELD(wrap);
    FIELD(shrink);
    FIELD(cut);
    FIELD(lineSpacing);
    FIELD(letterSpacing);
    FIELD(outline);
    FIELD(outlineWidth);
    FIELD(shadow);
    FIELD(shadowOffset);
}

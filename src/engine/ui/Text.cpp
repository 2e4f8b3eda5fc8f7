#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

namespace {

constexpr float smallestShrink = 0.45f, shrinkStep = 0.94f;
constexpr float outlineToFontSize = 0.085f, shadowToFontSize = 0.06f;

template <class Alignment>
float fractionOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

bool fits(const TextLayout& layout, Vec2 limit) {
    constexpr float slack = 0.5f;
    return layout.size.x <= limit.x + slack &&
           (layout.lineCount == 1 || limit.y <= 0 || layout.size.y <= limit.y + slack);
}

TextLayout layOutWithin(const std::string& text, TextStyle style, Vec2 limit) {
    const float fullSize = style.fontSize;
    const float twoLines = 2 * TextStyle::naturalLineHeight * style.lineSpacing;
    const float wrapWidth = style.wrapWidth;
    for (;; style.fontSize *= shrinkStep) {
        style.wrapWidth = limit.y <= 0 || limit.y + 0.5f >= twoLines * style.fontSize ? wrapWidth : 0;
        TextLayout layout = layOutText(text, style);
        if (fits(layout, limit) || style.fontSize <= fullSize * smallestShrink) return layout;
    }
}

}  // namespace

bool Text::Cached::renew(const std::string& newText, const TextStyle& newStyle, Vec2 newLimit) {
    if (valid && style == newStyle && limit == newLimit && text == newText) return false;
    text = newText;
    style = newStyle;
    limit = newLimit;
    return valid = true;
}

TextStyle Text::style(bool wrapped) const {
    const float width = wrapped ? std::max(object().rect().size().x, 0.f) : 0;
    return {fontSize, width, lineSpacing, letterSpacing, fractionOf(align)};
}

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
    const Vec2 limit = shrink ? object().rect().size() : Vec2(0);
    if (shown_.renew(text, style(wrap), limit)) {
        shown_.layout = limit.x > 0 ? layOutWithin(text, shown_.style, limit) : layOutText(text, shown_.style);
        for (const Ref<Component>& component : object().components())
            if (auto* effect = dynamic_cast<TextEffect*>(&*component); effect && effect->enabled())
                effect->modify(shown_.layout);
    }
    return shown_.layout;
}

void Text::draw(Painter& painter) {
    const TextLayout& lines = layout();
    const Rect rect = object().rect();
    const Vec2 origin(rect.min.x + rect.size().x * fractionOf(align),
                      rect.max.y - (rect.size().y - lines.size.y) * fractionOf(verticalAlign));
    const float width = outline.a == 0 ? 0 : outlineWidth > 0 ? outlineWidth : lines.fontSize * outlineToFontSize;
    const Color fade{1, 1, 1, color.a};
    painter.setEffect(shownGrey());
    if (shadow.a > 0) {
        const Vec2 offset = shadowOffset != Vec2(0) ? shadowOffset : Vec2(0, -lines.fontSize * shadowToFontSize);
        painter.textOutline(lines, origin + offset, shadow * fade, width);
    }
    if (width > 0) painter.textOutline(lines, origin, outline * fade, width);
    painter.text(lines, origin, color);
    if (caret >= 0 && std::fmod(frame::realTime(), 1.0) < 0.6) drawCaret(painter, origin);
}

void Text::drawCaret(Painter& painter, Vec2 origin) const {
    const TextLayout& lines = layout();
    const float lineHeight = lines.size.y / static_cast<float>(lines.lineCount);
    Vec2 top;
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
    FIELD(lineSpacing);
    FIELD(letterSpacing);
    FIELD(outline);
    FIELD(outlineWidth);
    FIELD(shadow);
    FIELD(shadowOffset);
}

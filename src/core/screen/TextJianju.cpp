/*
 * Spaces out text by shifting glyphs that are already laid out, counting places afresh on each
 * line.
 */
#include "core/screen/TextJianju.h"

#include "engine/scene/Fields.h"

void TextJianju::onCreate() {
    if (const Ref<Text> label = get<Text>())
        label->refresh();
    else
        logs::error("Missing Text component");
}

void TextJianju::modify(TextLayout& layout) {
    int line = 0, place = 0;
    for (PlacedGlyph& glyph : layout.glyphs) {
        // Compares with the previous glyph's line; at spacing 2, a line's glyphs move 0, 2, 4.
        if (std::exchange(line, glyph.line) != glyph.line) place = 0;
        glyph.origin.x += _textSpacing * static_cast<float>(place++);
    }
}

COMPONENT(TextJianju) {
    FIELD(_textSpacing);
}

// A text that its rectangle cannot hold, even shrunk, is cut at the rectangle's edge with "…".

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"

namespace {

// Sets the text from code once the scene is up, so its "<" and line breaks need no escaping in the
// XML. The returned text has not been laid out with it yet; the caller's layout() has to notice
// the change.
Ref<Text> label(std::string_view attributes, const std::string& text) {
    scenes::loadText("Test", fmt::format(R"(<scene><Canvas name="C"><Text name="T" {}/></Canvas>
                                            <Camera name="Eye" halfHeight="7"/></scene>)",
                                         attributes));
    frame::step();
    const Ref<Text> shown = scenes::root().at("C/T")->get<Text>();
    shown->text = text;
    return shown;
}

std::u32string drawn(const TextLayout& layout) {
    std::u32string codes;
    for (const PlacedGlyph& glyph : layout.glyphs) codes += glyph.code;
    return codes;
}

// Lays the text out with default options, so it goes through the same decoding as a text on the
// canvas and the two can be compared glyph by glyph.
std::u32string decoded(std::string_view text) {
    return drawn(layOutText(text, {}));
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += piece;
    return text;
}

TEST(CutText, WhatItsRectangleCannotHoldEndsInAnEllipsisAtTheEdge) {
    // With oneLine the layout must come down to a single line; otherwise it must keep several
    // lines and stay within the height of the box.
    struct Case {
        const char* what;
        std::string attributes, text;
        bool oneLine;
    };
    const std::string longLine = repeated("果园邮件Mail<b>", 200);
    const Case cases[] = {
        {"a title with line breaks", R"(size="440 64" fontSize="46" wrap="false" cut="true")",
         repeated("第一行\r\n第二行\n", 120), true},
        {"a long title", R"(size="440 64" fontSize="46" wrap="false" cut="true")", longLine, true},
        {"a title that may not shrink", R"(size="440 64" fontSize="46" wrap="false" shrink="false" cut="true")",
         longLine, true},
        {"a body", R"(size="708 420" fontSize="44" cut="true")", outsideText(repeated("长长的正文，", 15000)), false},
        {"a body of short lines", R"(size="708 420" fontSize="44" cut="true")", repeated("一\n", 500), false},
        {"a body lower than two lines", R"(size="400 40" fontSize="44" cut="true")", longLine, true},
    };
    for (const Case& c : cases) {
        const Ref<Text> text = label(c.attributes, c.text);
        const TextLayout& layout = text->layout();
        const Vec2 box = text->object().rect().size();
        EXPECT_LE(layout.size.x, box.x + 0.5f) << c.what;
        if (c.oneLine) {
            EXPECT_EQ(layout.lineCount, 1) << c.what;
        } else {
            EXPECT_GT(layout.lineCount, 1) << c.what;
            EXPECT_LE(layout.size.y, box.y + 0.5f) << c.what;
        }
        // Has to stop the test here, since last() and the pop_back() below need at least one
        // glyph.
        ASSERT_FALSE(layout.glyphs.empty()) << c.what;
        EXPECT_EQ(layout.glyphs.last().code, U'…') << c.what;
        // What is drawn is the start of the text, with any line breaks as blanks.
        std::u32string whole = decoded(c.text);
        std::u32string start = drawn(layout);
        start.pop_back();
        // Blanks go from both sides, because a line break drawn as a blank in one layout need not
        // be one in the other.
        for (std::u32string* codes : {&whole, &start}) std::erase(*codes, U' ');
        EXPECT_TRUE(whole.starts_with(start)) << c.what;
        // Every string starts with the empty one, so without this a layout of nothing but the
        // ellipsis would pass.
        EXPECT_GT(start.size(), 3) << c.what;
    }
}

TEST(CutText, WhatFitsIsLeftWholeAndAFieldsChangeLaysItOutAgain) {
    const Ref<Text> title = label(R"(size="440 64" fontSize="46" wrap="false")", "来自果园的信");
    EXPECT_EQ(drawn(title->layout()), U"来自果园的信");
    // Turning the cut on must not change a text that fits: no ellipsis is added.
    title->cut = true;
    EXPECT_EQ(drawn(title->layout()), U"来自果园的信");
    // Nothing but the field is assigned. The next layout() has to see the change by itself, and
    // with wrapping off it draws the line break as a blank.
    title->text = "来自\n果园";
    EXPECT_EQ(title->layout().lineCount, 1);
    EXPECT_EQ(drawn(title->layout()), U"来自 果园");

    // Without the cut a text too long for its rectangle runs out of it.
    title->cut = false;
    title->text = repeated("果园", 100);
    EXPECT_GT(title->layout().size.x, 440);
    title->cut = true;
    EXPECT_LE(title->layout().size.x, 440.5f);
}

TEST(PlainText, AServersTextIsBoundedKeepsItsLineBreaksAndShowsItsMarkupAsLetters) {
    // Each pair is a text and what must be left of it. Control characters go but the letters after
    // them stay, so an escape sequence leaves "[31m" behind. An emoji counts as two towards
    // outsideTextCharacters, so half that number of them fit before the ellipsis.
    const std::pair<std::string, std::string> texts[] = {
        {"第一行\r\n第二行\n\t第三行", "第一行\r\n第二行\n\t第三行"},
        {"响\a铃\x1b[31m\u0085\u2028", "响铃[31m"},
        {"<color=#ff0000>红</color>", escapeMarkup("<color=#ff0000>红</color>")},
        {std::string(100000, 'x'), std::string(outsideTextCharacters, 'x') + "…"},
        {repeated("😀", outsideTextCharacters), repeated("😀", outsideTextCharacters / 2) + "…"},
    };
    for (const auto& [text, shown] : texts) EXPECT_EQ(outsideText(text), shown) << text.substr(0, 40);
}

TEST(PlainText, ATextDrawsNothingWhenNoneOfItsCharactersLeavesAMark) {
    // Blanks, zero-width characters, private-use characters and a tag pair with nothing between
    // them all count as drawing nothing; one full stop after a zero-width space is enough to count
    // as something.
    for (const char* nothing : {"", "   ", "\u3000\u200b\u200d\u2060", "\ue000\U000f0000", "<color=#ff0000></color>"})
        EXPECT_TRUE(drawsNothing(nothing)) << nothing;
    for (const char* something : {"小满", " a ", "\u200b."}) EXPECT_FALSE(drawsNothing(something)) << something;
}

}  // namespace

/*
 * Pins down how text becomes placed glyphs: where lines break, how large the result is, which
 * colour tags apply, and how players' names are made fit to stand inside the game's own markup.
 * Two helpers turn a layout back into something easy to compare: the drawn characters, or the
 * source text with bars at the breaks. Widths in the cases follow from a font size of 10, at which
 * a Chinese character takes 10 units.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/PlainText.h"

namespace {

/// What the layout draws: the characters, without tags or line breaks, and whether any is tagged.
std::pair<std::u32string, bool> drawn(std::string_view text) {
    std::u32string codes;
    bool tagged = false;
    for (const PlacedGlyph& glyph : layOutText(text, {}).glyphs) {
        codes += glyph.code;
        tagged |= glyph.tagged;
    }
    return {codes, tagged};
}

/// The text with a bar where each line after the first begins.
std::string withBreaks(std::string text, float wrapWidth) {
    const TextLayout layout = layOutText(text, {.fontSize = 10, .wrapWidth = wrapWidth});
    // Runs from the back, because an inserted bar shifts the bytes after it and would spoil the
    // offsets of later glyphs. In "一二三四五" broken before 四, the bar goes in at byte 9, three bytes
    // to a character.
    for (int i = layout.glyphs.size() - 1; i > 0; --i)
        if (layout.glyphs[i].line != layout.glyphs[i - 1].line) text.insert(layout.glyphs[i].offset, "|");
    return text;
}

}  // namespace

TEST(TextLayout, BreaksLinesByTheRulesOfChinese) {
    // At a width of 40 four Chinese characters fit. A comma may not begin a line, so 四 moves down
    // with it; an opening quote may not end one, and ￥ stays with its number. A word moves whole,
    // while a run of digits too long for any line is cut. A written break stays before the bar, as
    // the bar goes where the next glyph begins.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七八", "一二三四|五六七八"},
        {"一二三四，五六", "一二三|四，五六"},
        {"一二三“四五”", "一二三|“四五”"},
        {"一二三￥680", "一二三|￥680"},
        {"red apple pie", "red |apple |pie"},
        {"12345678901", "123456|78901"},
        {"一\r\n二", "一\r\n|二"},
    };
    for (const auto& [text, broken] : cases) EXPECT_EQ(withBreaks(text, 40), broken);
    // A width too small for any character still gets one on each line.
    EXPECT_EQ(withBreaks("一二", 1), "一|二");
}

TEST(TextLayout, BreaksByCountWithoutPunctuationAtTheEdges) {
    // The limit is three characters, but the rules come first: "二。。。。" runs to five, because a
    // stop may not begin a line, and "apple" stays whole. Breaks put in are "\r\n"; those already
    // there are kept as written and start the count anew.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三\r\n四五六"},
        {"一二三。", "一二\r\n三。"},
        {"一二三四五，六七", "一二三\r\n四五，\r\n六七"},
        {"一二“三四", "一二\r\n“三四"},
        {"一二。。。。", "一\r\n二。。。。"},
        {"有 apple 吗", "有 \r\napple \r\n吗"},
        {"一二\n三四五六", "一二\n三四五\r\n六"},
        {"一二\r\n三", "一二\r\n三"},
        {"", ""},
    };
    for (const auto& [text, broken] : cases) EXPECT_EQ(breakIntoLines(text, 3), broken) << text;
}

TEST(TextLayout, LeavesNoCharacterAloneOnALastLineWhereTheBoxAllows) {
    // Four characters to a line.
    const std::pair<const char*, const char*> laidOut[] = {
        {"一二三四五六七八九", "一二三四|五六七|八九"},
        {"一二三四五", "一二三|四五"},
        {"一二三四哟！！", "一二三|四哟！！"},
        {"一二三四\n五六七八九", "一二三四\n|五六七|八九"},
        {"一二三四五六七八\n九", "一二三四|五六七八\n|九"},
    };
    for (const auto& [text, broken] : laidOut) EXPECT_EQ(withBreaks(text, 40), broken) << text;
    // The line before would keep one.
    EXPECT_EQ(withBreaks("一二三四五", 20), "一二|三四|五");
}

TEST(TextLayout, MeasuresLinesAndSpacing) {
    const TextLayout layout =
        layOutText("一二三\r\n\n四", {.fontSize = 40, .lineSpacing = 2, .letterSpacing = 5, .align = 1});
    EXPECT_EQ(layout.lineCount, 3);
    // The width is that of the longest line, 3 * 40 for the characters and 2 * 5 for the gaps
    // between them; no gap follows the last.
    EXPECT_EQ(layout.size, Vec2(130, 250));
    // With this alignment lines end at x = 0, so the single 四, 40 wide, begins at -40.
    EXPECT_EQ(layout.glyphs.last().origin.x, -40);
    EXPECT_EQ(layOutText("", {}).lineCount, 1);
    // The last two bytes are the start of a three-byte character; together they give one glyph and
    // do not swallow the "a".
    EXPECT_EQ(layOutText("a\xe4\xb8", {}).glyphs.size(), 2);
    for (const char* sign : {"¥", "￥"}) EXPECT_GT(layOutText(sign, {}).size.x, 0);
}

TEST(TextLayout, DrawsColourTaggedRunsInTheirColourAndHidesTheTags) {
    const Color yellow = Color::hex(0xEBF27B);
    const TextLayout layout = layOutText("赢<color=#EBF27BFF>(</color><color=#EBF27B>1</color>)", {});
    ASSERT_EQ(layout.glyphs.size(), 4);
    const std::pair<char32_t, bool> expected[] = {{U'赢', false}, {U'(', true}, {U'1', true}, {U')', false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(layout.glyphs[i].code, expected[i].first);
        EXPECT_EQ(layout.glyphs[i].tagged, expected[i].second);
        if (expected[i].second) {
            EXPECT_EQ(layout.glyphs[i].top, yellow);
        }
    }
    // The tags take up no width either.
    EXPECT_EQ(layout.size.x, layOutText("赢(1)", {}).size.x);

    // Nothing that is not a whole tag is taken for one.
    for (const char* plain : {"<color=#12>a", "<color=#GGGGGG>a", "a</color>", "<b>a", "<color=#EBF27B"})
        EXPECT_EQ(layOutText(plain, {}).glyphs.size(), std::string_view(plain).size()) << plain;
    // A closing tag brings back the colour around it, so c is red again after the green b, and d
    // has none.
    const TextLayout nested = layOutText("<color=#ff0000>a<color=#00ff00>b</color>c</color>d", {});
    ASSERT_EQ(nested.glyphs.size(), 4);
    EXPECT_EQ(nested.glyphs[1].top, Color::hex(0x00ff00));
    EXPECT_EQ(nested.glyphs[2].top, Color::hex(0xff0000));
    EXPECT_FALSE(nested.glyphs[3].tagged);
}

TEST(TextLayout, DrawsEscapedMarkupAsItStandsInsideTheGamesOwn) {
    // The second name would, unescaped, close the game's colour and open one of its own.
    const std::pair<const char*, const char32_t*> names[] = {
        {"<color=#ff0000><size=200>ADMIN</size></color>", U"<color=#ff0000><size=200>ADMIN</size></color>"},
        {"</color><color=#00ff00>绿", U"</color><color=#00ff00>绿"},
        {"a<<b>>", U"a<<b>>"},
        {"<", U"<"},
    };
    for (const auto& [name, shown] : names) {
        EXPECT_EQ(drawn(escapeMarkup(name)), std::pair(std::u32string(shown), false)) << name;
        // Inside the game's colour, the whole name and nothing after it takes that colour.
        const TextLayout layout = layOutText("玩家<color=#0263FF>" + escapeMarkup(name) + "</color>的", {});
        // The 3 are the two characters of 玩家 before the name and 的 after it; the tagged glyphs
        // therefore run from index 2 to the last but one.
        ASSERT_EQ(layout.glyphs.size(), std::u32string_view(shown).size() + 3) << name;
        for (int k = 0; k < layout.glyphs.size(); ++k)
            EXPECT_EQ(layout.glyphs[k].tagged, k >= 2 && k < layout.glyphs.size() - 1) << name << " at " << k;
    }
}

TEST(TextLayout, KeepsANameOfOtherPlayersOnOneLineAndCutsItAfterItsLength) {
    // Breaks, tabs and control characters are dropped before the length counts. Twelve characters
    // fit exactly, and a thirteenth is replaced by "…". The eleven letters and the emoji make 13,
    // so the emoji goes as a whole.
    const std::pair<std::string, std::string> names[] = {
        {"小满", "小满"},
        {"一\n二\r\n三\t四\u2028五\x7f\u0085", "一二三四五"},
        {"十二个字十二个字十二个字", "十二个字十二个字十二个字"},
        {"十三个字十三个字十三个字啊", "十三个字十三个字十三个字…"},
        {"\n\n\n", ""},
        {"abcdefghijk😀", "abcdefghijk…"},  // an emoji counts two
    };
    for (const auto& [name, line] : names) EXPECT_EQ(oneLineName(name, 12), line) << name;
    // The cut comes before the escaping: "<color=#ff00" is twelve characters as the player typed
    // them, and what escaping adds is not counted.
    EXPECT_EQ(oneLineName("<color=#ff0000>红</color>", 12), escapeMarkup("<color=#ff00…"));
    EXPECT_EQ(oneLineName(std::string(100000, 'x'), 12), std::string(12, 'x') + "…");
}

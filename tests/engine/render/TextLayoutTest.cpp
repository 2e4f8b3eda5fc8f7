#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace {

/// The text with a bar where each line after the first begins.
std::string withBreaks(std::string text, float wrapWidth) {
    const TextLayout layout = layOutText(text, {.fontSize = 10, .wrapWidth = wrapWidth});
    for (int i = layout.glyphs.size() - 1; i > 0; --i)
        if (layout.glyphs[i].line != layout.glyphs[i - 1].line) text.insert(layout.glyphs[i].offset, "|");
    return text;
}

}  // namespace

TEST(TextLayout, BreaksLinesByTheRulesOfChinese) {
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
    EXPECT_EQ(withBreaks("一二", 1), "一|二");
}

TEST(TextLayout, BreaksByCountWithoutPunctuationAtTheEdges) {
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
    EXPECT_EQ(layout.size, Vec2(130, 250));
    EXPECT_EQ(layout.glyphs.last().origin.x, -40);
    EXPECT_EQ(layOutText("", {}).lineCount, 1);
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
    EXPECT_EQ(layout.size.x, layOutText("赢(1)", {}).size.x);

    // Nothing that is not a whole tag is taken for one.
    for (const char* plain : {"<color=#12>a", "<color=#GGGGGG>a", "a</color>", "<b>a", "<color=#EBF27B"})
        EXPECT_EQ(layOutText(plain, {}).glyphs.size(), std::string_view(plain).size()) << plain;
    const TextLayout nested = layOutText("<color=#ff0000>a<color=#00ff00>b</color>c</color>d", {});
    ASSERT_EQ(nested.glyphs.size(), 4);
    EXPECT_EQ(nested.glyphs[1].top, Color::hex(0x00ff00));
    EXPECT_EQ(nested.glyphs[2].top, Color::hex(0xff0000));
    EXPECT_FALSE(nested.glyphs[3].tagged);
}

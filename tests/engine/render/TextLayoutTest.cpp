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
        {"一二三四五六七八九", "一二三四|五六七八|九"},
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

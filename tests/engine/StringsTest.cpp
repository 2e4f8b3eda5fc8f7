/*
 * Checks the text helpers, from splitting and UTF-16 counting to strict parsing and printing of
 * numbers, and then the random numbers. The random tests set the seed first, so their draws repeat
 * from run to run.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include "engine/base/Random.h"

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_EQ(replace("a\r\n\r\nb", "\r\n", "\n"), "a\n\nb");
    // The replacement is not searched again; otherwise this would never end.
    EXPECT_EQ(replace("aa", "a", "aa"), "aaaa");
}

TEST(Strings, CharactersAreCountedInUtf16Units) {
    const std::string text = "a果🍎园";
    // The apple lies outside the basic plane and takes two units, the other three characters one
    // each. Units 1 to 3 are therefore the second character and the whole apple.
    EXPECT_EQ(utf16Length(text), 5);
    EXPECT_EQ(utf16Substring(text, 1, 3), "果🍎");
    EXPECT_EQ(utf16Substring(text, 0, 3), "a果");
    EXPECT_EQ(utf16Substring(text, 4), "园");
    // Starting at 4, two units would end at 6, one past the length of 5.
    EXPECT_THROW(utf16Substring(text, 4, 2), Error);
    EXPECT_THROW(utf16Substring(text, 6), Error);
}

TEST(Strings, NumbersAreParsedStrictly) {
    EXPECT_EQ(parseInt(" +12\n"), 12);
    EXPECT_EQ(parseLong("-2147483649"), -2147483649);
    EXPECT_EQ(parseFloat("-1.5e2"), -150);
    // The last is one above the largest 32-bit int; it must throw, not wrap round.
    for (const char* bad : {"", " ", "12a", "1.5", "1 2", "+-1", "0x10", "2147483648"})
        EXPECT_THROW(parseInt(bad), Error) << bad;
    for (const char* bad : {"", "1,5", "1.5f", "nan", "inf", "1e99"}) EXPECT_FALSE(tryParseFloat(bad)) << bad;
}

TEST(Strings, FloatsPrintWithSevenDigitsAndNoTrailingZeros) {
    // The float nearest to 123456789 is 123456792, which seven digits round to 123456800. Negative
    // zero loses its sign.
    const std::pair<float, const char*> cases[] = {{12, "12"},
                                                   {100, "100"},
                                                   {0.1f, "0.1"},
                                                   {-12.5f, "-12.5"},
                                                   {-0.f, "0"},
                                                   {1 / 3.f, "0.3333333"},
                                                   {0.00025f, "0.00025"},
                                                   {123456789.f, "123456800"},
                                                   {0.99999997f, "0.9999999"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(toText(value), text);
}

TEST(Random, RangesCoverExactlyTheirValues) {
    rng::seed(1);
    std::set<int> upward, downward;
    for (int i = 0; i < 200; ++i) {
        // For whole numbers the second bound is left out in either direction: -1 to 3 gives -1 to
        // 2, and 3 to 0 gives 3 down to 1. Fractions may reach both bounds.
        upward.insert(rng::range(-1, 3));
        downward.insert(rng::range(3, 0));
        EXPECT_THAT(rng::range(2.f, 2.5f), testing::AllOf(testing::Ge(2.f), testing::Le(2.5f)));
    }
    EXPECT_THAT(upward, ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(downward, ElementsAre(1, 2, 3));
    EXPECT_EQ(rng::range(4, 4), 4);
}

TEST(Random, OneSeedGivesOneGameWhateverIsDrawnForShow) {
    const auto play = [](int seed, int particles) {
        rng::seed(seed);
        List<int> drawn;
        for (int i = 0; i < 8; ++i) {
            // Drawn between the game's own numbers, so sharing one stream would shift every later
            // draw and the lists would differ.
            for (int k = 0; k < particles; ++k) rng::cosmetic().range(0.f, 1.f);
            drawn.add(rng::range(0, 1000));
        }
        return drawn;
    };
    EXPECT_EQ(play(7, 0), play(7, 3));
    EXPECT_NE(play(7, 0), play(8, 0));
}

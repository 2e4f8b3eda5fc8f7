/*
 * Logs texts that quote awkward input, and compares what a listener hears and what reaches stderr
 * with the exact entry expected. Each test adds its listener, logs once and removes it before
 * looking at the result, as the listener writes to a local vector.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, WritesControlCharactersOfWhatItQuotesAsEscapes) {
    std::vector<std::string> heard;
    const int listener = logs::addListener([&](logs::Level, std::string_view message) { heard.emplace_back(message); });
    testing::internal::CaptureStderr();
    logs::warn("the entry \"{}\" is left out",
               "\x1b]0;PWNED\x07\x1b[2J\r\x7f\xc2\x9b"
               "31m 果园\tline\nnext");
    const std::string printed = testing::internal::GetCapturedStderr();
    logs::removeListener(listener);

    // The raw pieces hold real backslashes; the middle one is an ordinary literal because a tab
    // passes through unchanged.
    const std::string escaped = R"(the entry "\x1b]0;PWNED\x07\x1b[2J\x0d\x7f\u009b31m 果园)"
                                "\tline"
                                R"(\x0anext")"
                                R"( is left out)";
    ASSERT_EQ(heard, std::vector{escaped});
    EXPECT_NE(printed.find(escaped), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one entry, one line";
}

TEST(Log, CutsAnEntryThatQuotesAHugeTextAfterWholeCharacters) {
    std::vector<std::string> heard;
    const int listener = logs::addListener([&](logs::Level, std::string_view message) { heard.emplace_back(message); });
    std::string huge;
    while (huge.size() < (1 << 20)) huge += "果园";
    logs::info("the title \"{}\" is left out", huge);
    logs::removeListener(listener);

    ASSERT_EQ(heard.size(), 1u);
    const std::string& entry = heard[0];
    EXPECT_LT(entry.size(), 5000u);
    EXPECT_TRUE(entry.starts_with("the title \"果园果园"));
    // The subtraction below counts on the ellipsis being there.
    ASSERT_TRUE(entry.ends_with("…"));
    // Every character before the ellipsis is whole: the quote is made of three-byte characters after an ASCII head.
    const std::size_t quoted = entry.size() - std::string("…").size() - std::string("the title \"").size();
    // A cut inside a character would leave a remainder of 1 or 2.
    EXPECT_EQ(quoted % 3, 0u) << entry.substr(entry.size() - 12);
}

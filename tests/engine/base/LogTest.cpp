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

    const std::string escaped = R"(the entry "\x1b]0;PWNED\x07\x1b[2J\x0d\x7f\u009b31m 果园)"
                                "\tline"
                                R"(\x0anext")"
                                R"( is left out)";
    ASSERT_EQ(heard, std::vector{escaped});
    EXPECT_NE(printed.find(escaped), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one entry, one line";
}

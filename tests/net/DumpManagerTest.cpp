/*
 * Sends messages through logs::info and DumpManager::HandleLog, steps frames, then reads log.txt
 * and, once the scenes are cleared, errors.txt from the data folder.
 */
#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Frame.h"
#include "net/app/DumpManager.h"

TEST(DumpManager, WritesTheLogEverySecondAndAtExitAndBoundsTheErrorReport) {
    scenes::loadText("Launch", "<scene><App name='App'/></scene>");
    for (int step = 0; step < 3; ++step) frame::step();
    logs::info("one\nline");
    DumpManager::HandleLog("two\nlines", "", logs::Level::Info);
    scenes::loadText("Other", "<scene/>");
    for (int step = 0; step < 65; ++step) frame::step();
    const std::string log = files::read(dataFolder::path() / "log.txt");
    // The backslash is literal: this line break is stored as the four characters \x0a, while the
    // one given to HandleLog becomes CRLF and 26 spaces.
    EXPECT_THAT(log, testing::HasSubstr("[Log]: one\\x0aline\n")) << "as the log wrote it";
    EXPECT_THAT(log, testing::ContainsRegex("\\[Log\\]: two\r\n {26}lines\n"));

    for (int number = 1; number <= 103; ++number) {
        DumpManager::HandleLog(toText(number), "", logs::Level::Error);
        // Splits the errors around a Tick, 50 before and 53 after.
        if (number == 50) DumpManager::Tick();
    }
    scenes::clear();
    const std::string report = files::read(dataFolder::path() / "errors.txt");
    EXPECT_THAT(report, testing::StartsWith("{\n\t\"game_ver\""));
    // split gives one piece more than there are separators, hence the minus one.
    EXPECT_EQ(split(report, "\"signature\"").size() - 1, 2);
    EXPECT_EQ(DumpManager::recentLines().size(), 21);
}

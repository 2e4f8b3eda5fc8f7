/*
 * Feeds small levels to the design rules and checks that sound ones pass, that a breach is
 * reported with its square or value, and that a board used by two levels is refused. The first
 * test works on texts in memory; the second writes a folder of levels and points the content
 * source at it for the length of the check.
 */
#include "board/level/DesignRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/level/LevelFile.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "support/TestLevel.h"

using testing::Contains;
using testing::HasSubstr;

TEST(DesignRules, EachBreachIsNamedAndSoundShapesPass) {
    const auto faultsOf = [](const TestLevel& level) {
        return DesignRules::faultsOf(LevelFile::read(Bundle(level.texts()), level.name));
    };
    // Two plates stand side by side, 2 by 2 from the bottom left and 1 by 2 from the top right.
    // Their numbers rise from each 1, downward or upward, and each plate has a layer somewhere.
    EXPECT_TRUE(faultsOf({.pieces = ". . . / . . .", .cells = "12_2 12_3 12_1_9 / 12_1_10 12_2 12_2"}).empty());
    // A 2 by 2 basket beside an upright flask of two squares.
    EXPECT_TRUE(faultsOf({.pieces = "168_1_2 168_2 167_1 / 168_2 168_3_1 167_2"}).empty());

    const std::pair<TestLevel, std::string> breaches[] = {
        {{.pieces = ". . .", .cells = "12_1_10 12_2 12_3"}, "at (0, 0): a plate is 1x1"},
        {{.pieces = ". . .", .cells = "12_1_10 12_2 12_1_10"}, "at (1, 0): the numbers must lead here"},
        {{.pieces = ". .", .cells = ". 12_2_10"}, "at (1, 0): the numbers must lead here"},
        {{.pieces = ". .", .cells = "12_1 12_2"}, "without soap water"},
        {{.pieces = ". 300"}, "at (1, 0): 300 is the code of no piece"},
        {{.pieces = "167_1 167_2 . 167_2"}, "at (3, 0): the numbers must lead here from the first square"},
        {{.pieces = "172_1_1 172_2 / 172_2 ."}, "at (0, 1): a flask, basket or key fills a rectangle"},
        {{.pieces = "168_1_1 168_2_1"}, "at (0, 0): a basket is 2x2 or 2x3"},
        {{.pieces = ". .", .hats = "4 1_5+10_2+10_3+10_4+10"}, "at (1, 0): a hat offers one to three pieces"},
        {{.pieces = ".", .hats = "1_300+10"}, "at (0, 0): a hat cannot make 300"},
        {{.pieces = "0 0", .cells = ". 14", .mode = GameMode::AllClear}, "at (1, 0): a board that must be cleared"},
        {{.pieces = ".", .goals = {{94, 1}, {96, 1}}}, "a second goal of kind 96"},
        {{.pieces = ".", .weights = {50, 50}}, "at least three colours"},
        {{.pieces = ".", .weights = {50, 50, 50}}, "more than 100"},
        {{.pieces = ".", .steps = 14}, "14 steps, not 15 to 40"},
        {{.pieces = ".", .steps = 41}, "41 steps"},
    };
    // A level may break several rules at once, so the named fault only has to be among those
    // found. Step counts of 14 and 41 lie just outside the limits on either side.
    for (const auto& [level, message] : breaches) EXPECT_THAT(faultsOf(level), Contains(HasSubstr(message)));
}

TEST(DesignRules, TheCheckRefusesABoardThatTwoLevelsShare) {
    const auto folder = files::temporaryBeside(std::filesystem::temp_directory_path() / "levels");
    const auto write = [&](const char* set, const TestLevel& level) {
        for (const auto& [name, text] : level.texts())
            files::write(folder / "levels" / set / level.name / (name + ".txt"), text);
    };
    write("main", {.name = "1", .pieces = "0 1 / 1 2"});
    write("main", {.name = "2", .pieces = "0 1 / 1 3"});
    // Repeats the board of main/1 in another set; main/2 differs from it by a single piece and
    // must not be reported.
    write("bar", {.name = "3", .pieces = "0 1 / 1 2"});
    // The source folder is shared by the whole process, so it is kept here and put back before the
    // temporary folder is deleted.
    const std::filesystem::path content = content::sourceDir();
    content::setSourceDir(folder);

    ContentReport report;
    DesignRules::checkAll(report);
    content::setSourceDir(content);
    std::filesystem::remove_all(folder);
    EXPECT_THAT(report.faults(),
                ElementsAre(AllOf(HasSubstr("bar/3/3.txt"), HasSubstr("as one in levels/main/1/1.txt"))));
}

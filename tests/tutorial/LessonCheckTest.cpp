/*
 * Writes three levels and a few tip tables with deliberate mistakes into a temporary folder, runs
 * all content checks on it and compares the faults that concern lessons.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "support/TestLevel.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(LessonCheck, NamesTheLevelsAndTipsThatALessonCouldNotRunOn) {
    const auto folder = files::temporaryBeside(std::filesystem::temp_directory_path() / "guides");
    const std::string row = "0\t-200\t点一下\n";
    // Squares are read in pairs: (0, 4) with (1, 4) is a proper swap, (4, 8) with (6, 6) is not.
    // Two moves are also one short of the three needed.
    TestLevel first = {.name = "1", .pieces = TestLevel::randomPieces(), .guided = {{0, 4}, {1, 4}, {4, 8}, {6, 6}}};
    TestLevel second = {.name = "2", .pieces = TestLevel::randomPieces(), .refill = false};
    // Both pairs are neighbours, so the missing refill is this level's only lesson fault.
    second.guided = {{3, 3}, {3, 2}, {3, 5}, {3, 4}};
    TestLevel hammer = {.name = "15", .pieces = TestLevel::randomPieces(), .guided = {{0, 0}, {1, 0}}};
    for (const TestLevel& level : {first, second, hammer})
        for (const auto& [name, text] : level.texts())
            files::write(folder / "levels/main" / level.name / (name + ".txt"), text);
    files::write(folder / "tables/Prop_1.txt", row);
    files::write(folder / "tables/Prop_2.txt", row + row);
    // The last row lacks its newline and does not count, which leaves one tip of the two needed.
    // Prop_6.txt is not written at all.
    files::write(folder / "tables/Prop_4.txt", row + row.substr(0, row.size() - 1));
    content::setSourceDir(folder);

    ContentReport report;
    ContentCheck::runAll(report);
    // The report already holds its faults as text, so the folder can go before they are examined.
    std::filesystem::remove_all(folder);
    std::vector<std::string> lessons = report.faults();
    // The other checks also complain about so bare a folder. Only faults that mention a lesson or
    // guided moves are kept.
    std::erase_if(lessons, [](const std::string& fault) {
        return fault.find("lesson") == std::string::npos && fault.find("guided") == std::string::npos;
    });
    EXPECT_THAT(lessons, UnorderedElementsAre(HasSubstr("1/1.txt: the lesson needs 3 guided moves"),
                                              HasSubstr("1/1.txt: guided move 2 does not swap two neighbours"),
                                              HasSubstr("2/2.txt: the lesson's board must refill"),
                                              HasSubstr("15/15.txt: the hammer's lesson cannot share"),
                                              HasSubstr("Prop_4.txt: the booster lesson needs 2 tips"),
                                              HasSubstr("Prop_6.txt: the booster lesson has no tips")));
}

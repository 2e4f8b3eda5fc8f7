/*
 * Checks that the notes of campaign levels and the pages made from them cannot drift unnoticed.
 * The first test holds noted win counts against counted ones and against the win band of the
 * level's role. The second writes the pages to a temporary folder, then changes a page, a level
 * and a file in turn, and asks after each change which pages are stale. Its steps build on one
 * another, so their order matters. Both take their measured levels from one helper, which fills in
 * the counts directly, so no level is played here.
 */
#include <gtest/gtest.h>

#include "drive/campaign/CampaignLevel.h"
#include "drive/campaign/Report.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"

namespace {

namespace fs = std::filesystem;

// The number picks the role and so the band: 1 to 9 teaching, 20 hard, the rest ordinary. With 100
// runs a count is also its percentage, so `measured(12, 54)` is an ordinary level won in 54 %.
// Leaving out `wonWithHelp` gives a level without kinder colours.
CampaignLevel measured(int number, int won, int wonWithHelp = 0) {
    using enum CampaignLevel::Role;
    return {.set = "main",
            .number = number,
            .role = number <= 9    ? Teaching
                    : number == 20 ? Hard
                                   : Ordinary,
            .failuresForHelp = wonWithHelp > 0 ? 3 : 0,
            .title = "A level",
            .idea = "Its idea.",
            .seed = 4,
            .runs = 100,
            .won = won,
            .wonWithHelp = wonWithHelp};
}

TEST(CampaignLevel, NotesAreHeldToTheBandAndToTheCountsThatTheirRunsMeasure) {
    struct Case {
        const char* what;
        CampaignLevel noted, counted;
        // Pieces of the expected messages, in the order in which they must come; an empty list
        // means that the notes pass.
        List<std::string> faults;
    };
    const CampaignLevel unmeasured = {.set = "bar", .number = 3};
    // The band is held against the counted runs, not the noted ones: 20 noted against 85 counted
    // gives one fault, for the difference, though 20 lies below 55. The ends belong to the band,
    // so a hard level passes with 25 and fails with 51. A kinder count of 60 is not held to that
    // 25 to 50.
    const Case cases[] = {
        {"agreeing, in band", measured(12, 85), measured(12, 85), {}},
        {"agreeing, at both ends of the band", measured(20, 25, 50), measured(20, 25, 50), {}},
        {"a count that the runs do not give",
         measured(12, 20),
         measured(12, 85),
         {"main level 12: its notes say 20 of 100 runs were won, but 85 were. If the level, the rules or the bot were "
          "meant to change, run `orchard-drive balance --levels 12`."}},
        {"a kinder count that the runs do not give",
         measured(20, 40, 52),
         measured(20, 40, 60),
         {"main level 20: its notes say 52 of 100 runs were won with kinder colours, but 60 were. If the level, the "
          "rules or the bot were meant to change, run `orchard-drive balance --levels 20`."}},
        {"a kinder count for a level that has none", measured(20, 40, 52), measured(20, 40), {"won with kinder"}},
        {"a measured rate below the band, though the notes agree",
         measured(12, 54),
         measured(12, 54),
         {"main level 12 is won in 54 % of 100 runs, but should be 55 to 90 %. Change it as docs/CONTENT.md tells "
          "under Balancing."}},
        {"a hard level won too often", measured(20, 51), measured(20, 51), {"should be 25 to 50 %"}},
        {"a teaching level won too rarely", measured(9, 94), measured(9, 94), {"should be 95 to 100 %"}},
        {"both at once", measured(12, 85), measured(12, 40), {"should be 55 to 90 %", "but 40 were"}},
        {"notes that were never measured",
         unmeasured,
         unmeasured,
         {"bar level 3 has not been measured: run `orchard-drive balance --set bar --levels 3`."}},
    };
    for (const Case& each : cases) {
        const List<std::string> faults = each.noted.faultsAgainst(each.counted);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // `i`.
        ASSERT_EQ(faults.size(), each.faults.size()) << each.what << ": " << join(faults, "\n");
        for (int i = 0; i < faults.size(); ++i) EXPECT_TRUE(contains(faults[i], each.faults[i])) << faults[i];
    }
}

TEST(CampaignReport, TellsWhichPagesAreNotWhatTheNotesMake) {
    const fs::path docs = files::temporaryBeside(fs::temp_directory_path() / "docs");
    List<CampaignLevel> levels = {measured(1, 100), measured(2, 97), measured(20, 40, 52)};
    report::write(docs, levels);
    EXPECT_EQ(report::staleFiles(docs, levels), List<std::string>());
    EXPECT_TRUE(
        contains(files::read(docs / "LEVELS.md"), "| 20 | hard | **A level.** Its idea. |  | 0 | 100 | 40 % → 52 % |"));

    const std::string page = files::read(docs / "LEVELS.md");
    files::write(docs / "LEVELS.md", page + "A line written by hand.\n");
    EXPECT_EQ(report::staleFiles(docs, levels), List<std::string>({"LEVELS.md"}));
    // Puts back the exact text, so that the next stale pages can come only from the changed count.
    files::write(docs / "LEVELS.md", page);

    // A count in one level's notes changes the table and the plot.
    levels[1].won = 96;
    EXPECT_EQ(report::staleFiles(docs, levels), List<std::string>({"LEVELS.md", "level-curve.svg"}));
    report::write(docs, levels);
    // A page that is gone counts as stale instead of raising an error. The write just before made
    // both pages current, so this one alone is listed.
    fs::remove(docs / "level-curve.svg");
    EXPECT_EQ(report::staleFiles(docs, levels), List<std::string>({"level-curve.svg"}));
    fs::remove_all(docs);
}

}  // namespace

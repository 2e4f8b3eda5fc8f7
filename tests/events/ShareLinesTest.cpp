/*
 * Draws share lines from tab-separated texts and checks which of them can come up, how a line is
 * split, and that a text missing from the configuration yields none.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/tables/GameTables.h"
#include "engine/base/Random.h"
#include "events/shared/ShareLines.h"

namespace {

std::set<std::string> titlesDrawn(std::string_view text) {
    std::set<std::string> titles;
    // One draw shows a single title at most, so many are made and the set drops the repeats.
    for (int draw = 0; draw < 200; ++draw)
        if (const auto line = ShareLines::pick(text)) titles.insert(line->title);
    return titles;
}

}  // namespace

TEST(ShareLines, OnlyLinesWithATabAreDrawnAndEachOfThemIs) {
    struct Case {
        const char* text;
        std::set<std::string> titles;
    };
    // The fixed seed makes the draws of each case the same from run to run.
    rng::seed(7);
    const Case cases[] = {
        {"一\t说明一", {"一"}},
        {"一\t说明一\n二\t说明二\n", {"一", "二"}},  // The empty piece after the last line feed is never drawn.
        {"一\t说明一\r\n没有说明\r\n\r\n三\t说明三", {"一", "三"}},
        {"没有说明\n\n", {}},
        {"", {}},
    };
    for (const Case& each : cases) EXPECT_EQ(titlesDrawn(each.text), each.titles) << each.text;
}

TEST(ShareLines, TheDescriptionEndsAtTheNextTab) {
    const auto line = ShareLines::pick("标题\t说明\t多余");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->title, "标题");
    EXPECT_EQ(line->description, "说明");
}

TEST(ShareLines, AMissingTextSharesNothing) {
    const Bundle tables = GameTables::configurationAB;
    GameTables::configurationAB = Bundle(Bundle::Texts{{"JiubaShare", "酒吧\t一起来"}});
    EXPECT_EQ(ShareLines::pickFrom("JiubaShare")->description, "一起来");
    EXPECT_FALSE(ShareLines::pickFrom("PintuShare"));
    // The tables are shared by the whole process: without this, later tests would find only the
    // one text set above.
    GameTables::configurationAB = tables;
}

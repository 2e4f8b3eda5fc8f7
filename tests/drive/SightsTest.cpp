#include "drive/monkey/Sights.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Jobs.h"
#include "drive/Targets.h"
#include "engine/input/Pointer.h"

namespace {

int sightNamed(std::string_view name) {
    for (int i = 0; i < sights::all().size(); ++i)
        if (sights::all()[i].name == name) return i;
    ADD_FAILURE() << "no sight is named " << name;
    return 0;
}

bool isOpen(std::string_view name) {
    return sights::openNow()[sightNamed(name)];
}

bool reaches(targets::Handlers handlers, std::string_view path, Driver& game) {
    const Ref<Object> object = game.find(path);
    for (const Vec2& point : targets::reachablePoints(handlers))
        if (pointer::reachAt(point).tapped == object) return true;
    return false;
}

}  // namespace

// The bar's glasses hear presses of their own, so only a finger that aims at every such object finds them; and a
// level of the bar counts once its board is in play, not when the pop-up's button is pressed.
TEST(Sights, OpenOnlyWithTheirScreen) {
    Driver game;
    game.run(R"(save 45 40
home
wait 4
try tap HongBao(Clone)/Close/Button
wait 0.3
try tap HongBao(Clone)/Open/Button
wait 4
tap HuoDongIcon/jiantou
wait 0.5)");
    EXPECT_FALSE(isOpen("bar panel"));
    EXPECT_FALSE(isOpen("activity centre"));

    game.run("tap HuoDongIcon/jiuba\nwait 1.5");
    EXPECT_TRUE(isOpen("bar panel"));
    EXPECT_FALSE(isOpen("bar level"));
    EXPECT_TRUE(reaches(targets::Handlers::All, "Jiu1/Empty", game));
    EXPECT_FALSE(reaches(targets::Handlers::ButtonsAndColliders, "Jiu1/Empty", game));

    game.run("tap Jiu1/Empty\nuntil PopUpUI//Play/Play\nwait 0.5");
    EXPECT_FALSE(isOpen("bar panel"));
    game.run("tap PopUpUI//Play/Play");
    EXPECT_FALSE(isOpen("bar level"));
    game.run("until scene PlayScene\nsettle");
    EXPECT_TRUE(isOpen("bar level"));
    EXPECT_FALSE(isOpen("jigsaw level"));
}

// Each game runs in a process of its own: what it saw must reach the parent's table.
TEST(Sights, TallyAddsEveryGameOfEveryProcess) {
    sights::Tally tally;
    const int failures = runJobs(3, 2, [&](int run) {
        sights::Seen seen;
        seen[0] = true;
        seen[1] = run == 2;
        tally.add(seen);
    });
    ASSERT_EQ(failures, 0);
    EXPECT_EQ(tally.games(), 3);
    EXPECT_EQ(tally.gamesThatSaw(0), 3);
    EXPECT_EQ(tally.gamesThatSaw(1), 1);
    EXPECT_EQ(tally.gamesThatSaw(2), 0);
    const std::string table = tally.table("test");
    EXPECT_THAT(table, testing::HasSubstr(fmt::format("{}", sights::all()[2].name)));
    EXPECT_THAT(table, testing::ContainsRegex(std::string(sights::all()[2].name) + " +0  never"));
}

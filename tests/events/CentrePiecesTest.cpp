/*
 * Tests the activity centre's smaller parts inside a running home. The reward strip and the
 * countdown are attached to objects made for the test, so their input strings, end times and clock
 * can be set exactly; the week card tests go through the real panels and check which one gives way
 * to the other. Malformed input is expected to leave a warning as well as a plain result, so both
 * are checked.
 */
#include <gmock/gmock.h>

#include "CentreFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/centre/RewardStrip.h"
#include "events/centre/ZhuTiWuCountDown.h"
#include "store/offers/ExchangeCards.h"
#include "store/rewards/RewardPictures.h"
#include "support/ExpectedErrors.h"

namespace {

using CentrePieces = CentreFixture;

// What a drawn cell shows, reduced to comparable values; the defaulted equality lets a whole strip
// be compared at once.
struct Cell {
    std::string icon, count;
    bool timer = false, infinite = false;
    bool operator==(const Cell&) const = default;
};

// Lets a failed comparison print cells in readable form.
std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << cell.icon << " " << cell.count << (cell.timer ? " timer" : "") << (cell.infinite ? " infinite" : "");
}

TEST_F(CentrePieces, ARewardStripDrawsACellForEachItem) {
    const Ref<Object> father = Object::create("Strip", home().centre().huodongui);
    // Each call draws into the same parent, so the result also proves that a new strip replaces
    // the earlier cells instead of adding to them.
    const auto draw = [&](std::string_view str) {
        RewardStrip::InsPaoPaoJiangLiPanel(str, father);
        std::vector<Cell> cells;
        for (const Ref<Object>& cell : father->children())
            cells.push_back({cell->require<Image>()->sprite.name(), cell->at<Text>("Num/Count")->text,
                             cell->at("Timer")->active(), cell->at("Infinite")->active()});
        return cells;
    };
    const auto picture = [](RewardSlot slot) { return RewardPictures::propsp(slot).name(); };
    const std::string parcel = draw("1019_1").at(0).icon;  // the template's look
    // The number after the underscore is a count for plain goods and a duration for timed ones:
    // `1001_500` gives x500, `1012_1440` gives x1 with a timer, and `1018_120` turns 120 minutes
    // into 2小时. A repeated item keeps a cell of its own.
    const struct {
        const char* str;
        std::vector<Cell> cells;
    } cases[] = {
        {"1001_500,1002_2", {{picture(RewardSlot::Coins), "x500"}, {picture(RewardSlot::Magic), "x2"}}},
        {"1012_1440", {{picture(RewardSlot::Six), "x1", true}}},
        {"1017_60", {{picture(RewardSlot::AddStep), "x1", true}}},
        {"1008_5", {{picture(RewardSlot::Energy), "x5"}}},
        {"1018_30", {{picture(RewardSlot::Energy), "30分钟", false, true}}},
        {"1018_120", {{picture(RewardSlot::Energy), "2小时", false, true}}},
        {"1019_1", {{parcel, "x1"}}},
        {"", {{parcel, "x1"}}},
        {"1001_5,1001_5", {{picture(RewardSlot::Coins), "x5"}, {picture(RewardSlot::Coins), "x5"}}},
    };
    for (const auto& [str, cells] : cases) EXPECT_EQ(draw(str), cells) << str;

    ExpectedErrors log;
    // A count that is no number is not drawn as the server wrote it, markup, line breaks, length and all.
    const std::string huge = "1001_" + std::string(1 << 20, '9');
    // Splitting at the commas gives five items, each with a missing or unusable count, the last
    // being over a million nines. Each falls back to the parcel with x1 and logs one warning.
    EXPECT_EQ(draw("1002,1018_lots,1001_<size=400>9</size>,1008_5\n5," + huge), (std::vector<Cell>(5, {parcel, "x1"})));
    EXPECT_EQ(log.warnings.size(), 5U);
}

TEST_F(CentrePieces, TheCountdownShowsWhatIsLeftAndTheBarsChancesComeBackOneByOne) {
    const Ref<Object> label = Object::create("Label", home().Top);
    label->add<Text>();
    const Ref<ZhuTiWuCountDown> countdown = label->add<ZhuTiWuCountDown>();
    // The extra half minute keeps the text at 03分 while the test waits, since part minutes are
    // dropped.
    countdown->endTime = wallclock::now() + TimeSpan::fromDays(1) + TimeSpan::fromHours(2) + TimeSpan::fromMinutes(3.5);
    game->wait(0.1f);
    EXPECT_EQ(label->require<Text>()->text, "01天02时03分");
    // 93900 seconds are 26 hours 5 minutes, past the end at 26 hours 3.5 minutes, so the label
    // hides itself.
    game->run("clock +93900\nwait 0.1");
    EXPECT_FALSE(label->active());

    const Ref<Text> chance = Object::create("Chance", home().Top)->add<Text>();
    countdown->type = ZhuTiWuCountDown::BarChance;
    countdown->chance = chance;
    // Two chances are the ceiling: 0 becomes 1 and the countdown starts again, 1 becomes 2 and it
    // stops, 2 stays. Text that is no number is left alone and warned about.
    const struct {
        const char* before;
        const char* after;
        bool again;
    } cases[] = {{"0", "1", true}, {"1", "2", false}, {"2", "2", false}, {"many", "many", false}};
    for (const auto& [before, after, again] : cases) {
        ExpectedErrors log;
        chance->text = before;
        countdown->endTime = wallclock::now() + TimeSpan::fromMinutes(65.5);
        // The round before may have hidden the label, and it has to be active for the countdown to
        // run.
        label->setActive(true);
        game->wait(0.1f);
        EXPECT_EQ(label->require<Text>()->text, "恢复时间   01小时05分钟后");
        // 3930 seconds are exactly the 65.5 minutes set above; the time already waited carries it
        // past the end.
        game->run("clock +3930\nwait 0.1");
        EXPECT_EQ(chance->text, after) << before;
        EXPECT_EQ(label->active(), again) << before;
        EXPECT_EQ(log.warnings.size(), std::string(before) == "many" ? 1U : 0U) << before;
        if (again) {
            // The next chance is due three hours on; the tolerance of 0.01 hours is 36 seconds.
            EXPECT_NEAR((countdown->endTime - wallclock::now()).totalHours(), 3, 0.01);
        }
    }
}

TEST_F(CentrePieces, AWeekCardWonWhileTheCentreShowsOpensTheExchangeWithItsBackdrop) {
    openCentre();
    game->run("wait 1");
    // Raising the flag is the whole trigger: the open centre must close by itself and the exchange
    // take its place, with the home's dimmer still up.
    inScene<ExchangeCards>().Is_VipWeekCardGet = true;
    game->run("wait 1.5\nexpect DuiHuanCard\nexpect not HDUI\nexpect Canvas_UI/Pause_UI");
}

TEST_F(CentrePieces, TheWeekCardLeadsToTheCentreAndTheBackKeyClosesIt) {
    game->run("tap LibaoIcon/jiantou\nwait 0.5\ntap LibaoIcon/duiHuanCardBtn\nuntil DuiHuanCard\nwait 1");
    game->run("tap 7/QianWang\nwait 1\nexpect HDUI\nexpect not DuiHuanCard");
    EXPECT_TRUE(centre().isOpen());
    game->run("back\nwait 1\nexpect not HDUI");
}

}  // namespace

// A go button on one panel that leads to another: from the tap until the other is open, some cover stands over the
// home in every frame, so that nothing under it takes the taps meant for the panels.

#include "core/screen/PanelMotion.h"
#include "daily/comeback/ComebackPanel.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "home/HomeFixture.h"
#include "home/energy/EnergyRefill.h"
#include "levelmap/LevelPopUp.h"
#include "net/Network.h"
#include "social/cash/CashStore.h"
#include "social/friends/SocialPanel.h"
#include "store/StoreCoinCbj.h"
#include "store/offers/MonthCard.h"

namespace {

struct HandOver {
    const char* name;
    /// From home to the first panel, open and settled.
    std::function<void(Driver&)> toFirst;
    /// What leads on: a tap on its go button, as a rule.
    std::function<void(Driver&)> go;
    std::function<Ref<Object>()> next;
    std::function<void()> before = {};
};

void PrintTo(const HandOver& handOver, std::ostream* out) {
    *out << handOver.name;
}

std::string testName(const testing::TestParamInfo<HandOver>& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

struct RunsBefore {
    RunsBefore() {
        if (const auto& before = testing::WithParamInterface<HandOver>::GetParam().before) before();
    }
};

class HandOverTest : private RunsBefore, public HomeFixture, public testing::WithParamInterface<HandOver> {};

constexpr const char* atHome =
    "save 45 40\nhome\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\n"
    "wait 1\ntap HuoDongIcon/jiantou\nwait 1";

Ref<Object> friends() {
    return Ref(&home().social().object());
}

void toRefill(Driver& game) {
    DataLoader::player.energy = 1;
    game.run("tap title/Energy\nwait 1");
}

void toTasks(Driver& game) {
    game.run("tap bottomIcon/Mission\nwait 1.5");
}

void toComeback(Driver& game) {
    game.run("try tap LibaoIcon/jiantou\nwait 0.5\ntap LibaoIcon/return\nwait 1\ntap renwu/Blue\nwait 1");
}

void toCash(Driver& game) {
    game.run("until bottomIcon/jifen\ntap bottomIcon/jifen\nwait 1.5\ntry tap Finish/Close\nwait 0.5");
}

/// The comeback panel's task rows come in the order of the server's list while none is done.
Ref<Object> comebackGo(int row) {
    return home().comeback().backObj->at("Mask/content")->child(row)->at("Button/doing");
}

Ref<Object> cashGo(int mission) {
    return inScene<CashStore>().xianJinStore->at("RenWu/Mask/content/" + std::to_string(mission) + "/Button/doing");
}

Ref<Object> levelPopUp() {
    return home().PopUpUIObj;
}

Ref<Object> tasks() {
    return home().MissionUI;
}

void listCash() {
    Network::standInPatch.clear();
}

/// Presses and lets go; the frame of the release is the test's.
void tapOn(Driver& game, const Ref<Object>& button) {
    ASSERT_TRUE(button && button->activeInTree()) << "nothing to tap";
    const Vec2 point = targets::screenPosition(*button);
    input::inject::pointerDown(point);
    game.step();
    input::inject::pointerUp(point);
}

template <auto button, auto... args>
void tap(Driver& game) {
    tapOn(game, button(args...));
}

/// A month card on sale, as the catalogue offers it, and the way to it from the tasks.
void toMonthCard(Driver&) {
    if (!DataLoader::monthcard)
        DataLoader::monthcard = std::make_shared<StoreCoinCbj>(StoreCoinCbj{.Type = StoreCoinCbj::monthCard});
    home().monthCard().GoToMonthCard();
}

const HandOver handOvers[] = {
    {"energy to friends", toRefill, [](Driver& game) { tapOn(game, home().refill().AskFriends); }, friends},
    {"tasks to friends", toTasks, [](Driver&) { home().social().SocialBtnOpen(); }, friends},
    {"tasks to the month card", toTasks, toMonthCard, [] { return home().Tenyuan; }},
    {"comeback to a level", toComeback, tap<comebackGo, 0>, levelPopUp},
    {"comeback to the tasks", toComeback, tap<comebackGo, 3>, tasks},
    {"cash store to a level", toCash, tap<cashGo, 1>, levelPopUp, listCash},
    {"cash store to the tasks", toCash, tap<cashGo, 2>, tasks, listCash},
};

TEST_P(HandOverTest, ACoverStandsFromTheTapUntilTheNextPanelIsOpen) {
    game.run(atHome);
    // The house's own backdrop is no cover over the home.
    const List<Ref<Object>> home = covers::up();
    const auto coveredOver = [&] {
        return covers::up().indexIf([&](const Ref<Object>& cover) { return !home.contains(cover); }) >= 0;
    };
    GetParam().toFirst(game);
    GetParam().go(game);
    if (HasFatalFailure()) return;
    constexpr int frames = 3 * 60;
    int frame = 0;
    for (; frame < frames && !panels::isOpen(GetParam().next()); ++frame) {
        game.step();
        ASSERT_TRUE(coveredOver()) << "the home lies bare " << frame << " frames after the tap";
    }
    ASSERT_LT(frame, frames) << "the next panel did not open";
    game.wait(1);
    EXPECT_TRUE(panels::isOpen(GetParam().next()));
    EXPECT_TRUE(covers::bare().empty());
}

INSTANTIATE_TEST_SUITE_P(Social, HandOverTest, testing::ValuesIn(handOvers), testName);

}  // namespace

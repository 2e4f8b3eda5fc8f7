// Every panel, at home and in a level, run through the moments at which an open, a close, a tap, the back key and a
// reply can meet. After each, its cover is up exactly while the panel is, and no cover is left with nothing on it
// that takes a tap.

#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "home/HomeFixture.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/Map.h"
#include "levelmap/MapCloseButton.h"
#include "story/tasks/TaskPanel.h"

namespace {

struct PanelRow {
    const char* name;
    /// Where it opens: "home", or the driver's line that leads there, as "level 5".
    const char* scene;
    /// Through the taps a player makes; empty for a panel that only a feature opens.
    const char* openTaps;
    /// The call behind those taps, for an open that comes while the panel closes, or as a reply.
    std::function<void()> open;
    std::function<Ref<Object>()> panel, closeButton;
    /// The backdrop it holds; absent for a panel whose dimmer is a part of it.
    std::function<Ref<Object>()> cover;
};

void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << row.name;
}

Ref<Object> ofSettings(const char* path = "") {
    Object& panel = inScene<SetGame>().object();
    return *path ? panel.at(path) : Ref(&panel);
}

Ref<Object> homeDimmerObject() {
    return home().Pause_UI;
}

const PanelRow homeRows[] = {
    {"settings", "home", "tap Set_up", [] { inScene<SetGame>().OpenAnim(); }, [] { return ofSettings(); },
     [] { return ofSettings("../Back/Close"); }, homeDimmerObject},
    {"tasks", "home", "tap bottomIcon/Mission", [] { home().taskPanel().Showmission(); },
     [] { return home().MissionUI; }, [] { return home().taskPanel().Close; }, homeDimmerObject},
    {"level", "home", "tap Top/map", [] { home().MapBtn->require<Map>()->enterLevel(); },
     [] { return home().PopUpUIObj; }, [] { return Ref(&home().popUp().PopuiClose->object()); }, homeDimmerObject},
    {"not enough stars", "home", "", [] { home().notices().BuyFurnitureLackOfStarOpen(); },
     [] { return home().notices().NoStar; }, [] { return home().notices().NoStar->at("Close"); }, homeDimmerObject},
    {"energy",
     "home",
     "tap title/Energy",
     [] { home().refill().RefillShow({}); },
     [] { return home().refill().Refill; },
     [] { return home().refill().Refill->at("Panel/Close"); },
     {}},
};

class PanelTable : public HomeFixture, public testing::WithParamInterface<PanelRow> {
protected:
    void SetUp() override {
        if (std::string_view(row().scene) == "home")
            enter();
        else
            game.run(row().scene);
    }

    const PanelRow& row() const { return GetParam(); }

    void open() {
        if (*row().openTaps)
            game.run(row().openTaps);
        else
            row().open();
    }

    /// The back key, as a player presses it.
    void back() { game.run("back"); }

    /// A tap on the close button whose release lands in the same frame as the back key.
    void tapCloseWithBack() {
        const Vec2 point = targets::screenPosition(*row().closeButton());
        input::inject::pointerDown(point);
        game.step();
        input::inject::pointerUp(point);
        input::inject::back();
        game.step();
    }

    /// Once every motion is over: the cover stands for the panel, and nothing is left bare.
    void expectSettled(const char* moment) {
        game.wait(1.5f);
        const bool shown = row().panel()->activeInTree();
        if (row().cover) {
            EXPECT_EQ(row().cover()->activeInTree(), shown)
                << moment << ": the cover is " << (shown ? "down under the open panel" : "up with the panel gone");
        }
        for (const Ref<Object>& bare : covers::bare()) ADD_FAILURE() << moment << ": " << bare->path() << " is bare";
    }

    /// Every case starts with the panel closed.
    void closeIfOpen() {
        for (int tries = 0; tries < 3 && row().panel()->activeInTree(); ++tries) {
            back();
            game.wait(1.5f);
        }
        ASSERT_FALSE(row().panel()->activeInTree()) << "the back key does not close it";
    }
};

TEST_P(PanelTable, TheCoverStandsForThePanelWhateverMeetsItsOpenAndClose) {
    open();
    game.wait(1);
    ASSERT_TRUE(row().panel()->activeInTree()) << "it did not open";
    expectSettled("opened");
    back();
    expectSettled("closed by the back key");
    ASSERT_FALSE(row().panel()->activeInTree()) << "the back key did not close it";

    open();
    game.wait(0.1f);
    back();
    expectSettled("closed during its open");
    closeIfOpen();

    open();
    game.wait(1);
    back();
    game.wait(0.15f);
    row().open();
    // Some panels refuse it while they go, some call the close off: either way the cover follows.
    expectSettled("opened during its close");
    closeIfOpen();

    open();
    game.wait(1);
    tapCloseWithBack();
    expectSettled("the back key in the frame of a tap on its close");
    EXPECT_FALSE(row().panel()->activeInTree());

    // A reply that asks for it as it comes in, and again as it goes.
    open();
    game.wait(0.1f);
    frame::post(row().open);
    game.wait(1);
    back();
    game.wait(0.1f);
    frame::post(row().open);
    expectSettled("a reply during the tweens");
    closeIfOpen();
    expectSettled("closed after the replies");
}

INSTANTIATE_TEST_SUITE_P(Home, PanelTable, testing::ValuesIn(homeRows), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace

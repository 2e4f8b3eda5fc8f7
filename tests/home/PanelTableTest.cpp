// Every panel, at home and in a level, run through the moments at which an open, a close, a tap, the back key and a
// reply can meet. After each, its cover is up exactly while the panel is, and no cover is left with nothing on it
// that takes a tap.

#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "home/PanelTable.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/Map.h"
#include "levelmap/MapCloseButton.h"
#include "story/tasks/TaskPanel.h"

TEST_P(PanelTable, TheCoverStandsForThePanelWhateverMeetsItsOpenAndClose) {
    open();
    game.wait(row().openSeconds);
    ASSERT_TRUE(panelShown()) << "it did not open";
    expectSettled("opened");
    if (row().handsOver)
        closeAndHandOver("closed");
    else
        close();
    expectSettled("closed");
    ASSERT_FALSE(panelShown()) << "it did not close";
    closeIfOpen();

    open();
    game.wait(0.1f);
    close();
    expectSettled("closed during its open");
    closeIfOpen();

    open();
    game.wait(row().openSeconds);
    close();
    game.wait(0.15f);
    openNow();
    // Some panels refuse it while they go, some call the close off: either way the cover follows.
    expectSettled("opened during its close");
    closeIfOpen();

    open();
    game.wait(row().openSeconds);
    tapCloseWithBack();
    expectSettled("the back key in the frame of a tap on its close");
    EXPECT_FALSE(panelShown());
    closeIfOpen();

    // A reply that asks for it as it comes in, and again as it goes.
    open();
    game.wait(0.1f);
    frame::post([this] { openNow(); });
    game.wait(row().openSeconds);
    close();
    game.wait(0.1f);
    frame::post([this] { openNow(); });
    expectSettled("a reply during the tweens");
    closeIfOpen();
    expectSettled("closed after the replies");
}

namespace {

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

}  // namespace

INSTANTIATE_TEST_SUITE_P(Home, PanelTable, testing::ValuesIn(homeRows), panelRowName);

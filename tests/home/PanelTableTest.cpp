// Every panel, at home and in a level, run through the moments at which an open, a close, a tap, the back key and a
// reply can meet. In every frame its cover is up exactly while the panel stands over it, takes every tap, and goes at
// the moment its close names, the first one's where two meet; once each has settled, no cover is left with nothing on
// it that takes a tap.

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
    at("opened");
    open();
    game.wait(row().openSeconds);
    ASSERT_TRUE(panelShown()) << "it did not open";
    expectSettled("opened");
    at("closed");
    if (row().handsOver)
        closeAndHandOver();
    else
        close();
    expectSettled("closed");
    ASSERT_FALSE(panelShown()) << "it did not close";
    closeIfOpen();

    at("closed during its open");
    open();
    game.wait(0.1f);
    close();
    expectSettled("closed during its open");
    closeIfOpen();

    at("opened during its close");
    open();
    game.wait(row().openSeconds);
    close();
    game.wait(0.15f);
    openNow();
    expectSettled("opened during its close");
    closeIfOpen();

    at("the back key in the frame of a tap on its close");
    open();
    game.wait(row().openSeconds);
    tapCloseWithBack();
    expectSettled("the back key in the frame of a tap on its close");
    EXPECT_FALSE(panelShown());
    closeIfOpen();

    for (const bool tapFirst : {true, false}) {
        const char* moment =
            tapFirst ? "the back key during the close of a tap" : "a tap on its close during the close of the back key";
        at(moment);
        open();
        game.wait(row().openSeconds);
        closeTwice(tapFirst);
        expectSettled(moment);
        EXPECT_FALSE(panelShown()) << moment;
        closeIfOpen();
    }

    // A reply that asks for it as it comes in, and again as it goes.
    at("a reply during the tweens");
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
    // Its backdrop goes a moment into its close. It opens only once it is shut, and not within the click lock.
    {.name = "settings",
     .scene = "home",
     .openTaps = "tap Set_up",
     .open = [] { inScene<SetGame>().OpenAnim(); },
     .panel = [] { return ofSettings(); },
     .closeButton = [] { return ofSettings("../Back/Close"); },
     .cover = homeDimmerObject,
     .reopenCallsOff = false,
     .releaseAfter = 0.2f},
    // The home shows again a moment before the panel has gone.
    {.name = "tasks",
     .scene = "home",
     .openTaps = "tap bottomIcon/Mission",
     .open = [] { home().taskPanel().Showmission(); },
     .panel = [] { return home().MissionUI; },
     .closeButton = [] { return home().taskPanel().Close; },
     .cover = homeDimmerObject,
     .releaseAfter = 0.4f},
    // A level's pop-up opens only once the last has gone.
    {.name = "level",
     .scene = "home",
     .openTaps = "tap Top/map",
     .open = [] { home().MapBtn->require<Map>()->enterLevel(); },
     .panel = [] { return home().PopUpUIObj; },
     .closeButton = [] { return Ref(&home().popUp().PopuiClose->object()); },
     .cover = homeDimmerObject,
     .reopenCallsOff = false},
    {"not enough stars", "home", "", [] { home().notices().BuyFurnitureLackOfStarOpen(); },
     [] { return home().notices().NoStar; }, [] { return home().notices().NoStar->at("Close"); }, homeDimmerObject},
    // It opens only once it is shut.
    {.name = "energy",
     .scene = "home",
     .openTaps = "tap title/Energy",
     .open = [] { home().refill().RefillShow({}); },
     .panel = [] { return home().refill().Refill; },
     .closeButton = [] { return home().refill().Refill->at("Panel/Close"); },
     .cover = {},
     .reopenCallsOff = false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Home, PanelTable, testing::ValuesIn(homeRows), panelRowName);

// Every panel of the home, run through the moments at which an open, a close, a tap, the back key and a reply can
// meet (home/PanelTable.h).

#include "home/PanelTable.h"

#include "core/settings/SetGame.h"
#include "engine/scene/Scenes.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/Map.h"
#include "levelmap/MapCloseButton.h"
#include "story/tasks/TaskPanel.h"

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

TEST_P(PanelTable, TheCoverStandsForThePanelWhateverMeetsItsOpenAndClose) {
    runTheMoments();
}

INSTANTIATE_TEST_SUITE_P(Home, PanelTable, testing::ValuesIn(homeRows), rowName);

}  // namespace

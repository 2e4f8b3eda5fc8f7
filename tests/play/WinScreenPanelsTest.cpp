// What a won level shows, in the panel table (home/PanelTable.h).

#include "home/PanelTable.h"
#include "play/Settlement.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"

namespace {

/// Won with steps to spare, as the bonus begins.
constexpr const char* atTheBonus = "level 12\nsteps 99\nbot win\nuntil Skip";

PopUpHost& host() {
    return Timer::timer->popUps();
}

const PanelRow winRows[] = {
    // The board itself, undimmed; its way home counts the coins up into the counters before it leaves.
    {.name = "win screen",
     .scene = atTheBonus,
     .openTaps = "tap Skip",
     .open = [] { inScene<Settlement>().Skip(); },
     .panel = [] { return host().WinUI; },
     .closeButton = [] { return host().WinUI->at("Tips/Buttons/Back"); },
     .cover = {},
     .clearOf = [] { return List<Ref<Object>>{host().PopUpUIBack, host().Pause_Back}; },
     .backCloses = false,
     .openSeconds = 7.5f,
     .closeSeconds = 7},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win, PanelTable, testing::ValuesIn(winRows), panelRowName);

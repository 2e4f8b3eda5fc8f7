// What a won level shows, in the panel table (home/PanelTable.h).

#include "events/milestones/AfterWinTrack.h"
#include "home/PanelTable.h"
#include "play/Settlement.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "store/rewards/RewardPopup.h"

namespace {

/// Won with steps to spare, as the bonus begins.
constexpr const char* atTheBonus = "level 12\nsteps 99\nbot win\nuntil Skip";

/// A milestone's level won, and the milestone's reward taken.
constexpr const char* pastAMilestone =
    "level 20\nsteps 99\nbot win\nuntil Skip\ntap Skip\nuntil getProp/Panel/Take\nwait 0.5\ntap "
    "getProp/Panel/Take\nwait 1";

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
    // The track after the win dims the screen, and a milestone reached keeps it dimmed under its reward until that
    // is taken. As the win screen shows it, two seconds in: the milestone is paid once, and shown each time.
    {.name = "milestone track",
     .scene = pastAMilestone,
     .openTaps = "",
     .open = [] { Timer::timer->afterWinTrack().ShowAfterWin(); },
     .panel = [] { return RewardPopup::current()->getProp; },
     .closeButton = [] { return RewardPopup::current()->getProp->at("Panel/Take"); },
     .cover = [] { return Timer::timer->afterWinTrack().LiChengBeiPauseUI; },
     .backCloses = false,
     .openSeconds = AfterWinTrack::rewardDelay + 1},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win, PanelTable, testing::ValuesIn(winRows), panelRowName);

// The activities' overlays in the panel table (home/PanelTable.h): what shows over a panel for a moment, such as
// a reward's preview.

#include <string>

#include "engine/ui/Button.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bar/JiubaMapObj.h"
#include "events/festival/GourmetFestival.h"
#include "home/PanelTable.h"

namespace {

/// Past the red packet's welcome, with the activity icons spread out.
constexpr const char* atHome =
    "house 40 20\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\nwait 1\n"
    "tap HuoDongIcon/jiantou\nwait 1";
/// With the bar open on its first glass.
const std::string inTheBar = std::string(atHome) + "\ntap HuoDongIcon/jiuba\nwait 1";

GourmetFestival& festival() {
    return *GourmetFestival::current();
}

/// A plate still to come, whose preview opens on the left.
void tapPlateToCome() {
    if (!festival().GourmetFestivalTanChuUI->active()) festival().showPopUp();
    festival().GourmetFestivalTanChuUI->at("Image/Food/plate2/full")->require<Button>()->onClick.invoke();
}

JiubaCtrl& bar() {
    return *JiubaCtrl::_jiuba;
}

/// A press and a release on a glass still locked: its reward shows, and no level opens for it.
void tapLockedGlass() {
    JiubaMapObj& glass = *bar().Jiuba->at<JiubaMapObj>("Jiu2/Empty");
    glass.press();
    glass.onPointerUp({});
}

const PanelRow overlayRows[] = {
    // A tap anywhere closes it, on its own clear catcher over the festival's pop-up, which stays.
    {.name = "festival plate preview",
     .scene = atHome,
     .openTaps = "",
     .open = tapPlateToCome,
     .panel = [] { return festival().JiangliFestivalLeft; },
     .closeButton = [] { return festival().PauseUIFestivalJiangli; },
     .cover = [] { return festival().PauseUIFestivalJiangli; },
     .backCloses = false},
    // The reward of a glass, over the bar: it stays once the glass is let go, until a tap anywhere on the bar.
    {.name = "bar glass reward tip",
     .scene = inTheBar.c_str(),
     .openTaps = "tap Jiu2/Empty",
     .open = tapLockedGlass,
     .panel = [] { return bar().jiubaprop; },
     .closeButton = [] { return bar().jiubapauseui; },
     .cover = [] { return bar().jiubapauseui; },
     .backCloses = false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EventOverlays, PanelTable, testing::ValuesIn(overlayRows), panelRowName);

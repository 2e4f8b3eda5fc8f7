// The activities' overlays in the panel table (home/PanelTable.h): what shows over a panel for a moment, such as
// a reward's preview.

#include "engine/ui/Button.h"
#include "events/festival/GourmetFestival.h"
#include "home/PanelTable.h"

namespace {

/// Past the red packet's welcome, with the activity icons spread out.
constexpr const char* atHome =
    "house 40 20\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\nwait 1\n"
    "tap HuoDongIcon/jiantou\nwait 1";

GourmetFestival& festival() {
    return *GourmetFestival::current();
}

/// A plate still to come, whose preview opens on the left.
void tapPlateToCome() {
    if (!festival().GourmetFestivalTanChuUI->active()) festival().showPopUp();
    festival().GourmetFestivalTanChuUI->at("Image/Food/plate2/full")->require<Button>()->onClick.invoke();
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
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EventOverlays, PanelTable, testing::ValuesIn(overlayRows), panelRowName);

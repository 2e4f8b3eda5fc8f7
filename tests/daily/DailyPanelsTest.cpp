// The daily panels in the panel table, among them the newbie welfare's way to the task list, which hands the home's
// dimmer from one panel to the next.

#include "daily/comeback/ComebackPanel.h"
#include "daily/popups/AdvertOffer.h"
#include "daily/signin/SevenDaySignIn.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "events/records/ActivityRecords.h"
#include "home/PanelTable.h"

namespace {

Ref<Object> homeDimmerObject() {
    return home().Pause_UI;
}

/// A comeback under way, as the server sends it to a player who has been away.
void offerComeback() {
    std::optional<HuiGuiActivity>& record = ActivityStatics::_huiGuiActivity;
    if (!record) record = HuiGuiActivity{.endTime = wallclock::now().addDays(3)};
}

const PanelRow dailyRows[] = {
    {.name = "seven day sign in",
     .scene = "home",
     .openTaps = "",
     .open = [] { home().signIn().SignInOpen(0); },
     .panel = [] { return home().signIn().SignInObj; },
     .closeButton = [] { return home().signIn().SignInObj->at("Panel/Close"); },
     .cover = {}},
    {.name = "newbie welfare",
     .scene = "home",
     .openTaps = "tap HuoDongIcon/mengxin",
     .open = [] { home().welfare().MengxinTanchu(); },
     .panel = [] { return home().welfare().MengXin; },
     .closeButton = [] { return home().welfare().MengXin->at("Close"); },
     .cover = homeDimmerObject},
    // Its rules stand in its place, and give it back.
    {.name = "welfare rules",
     .scene = "home",
     .openTaps = "tap HuoDongIcon/mengxin\nwait 1\ntap MengXin/Image/wenhao",
     .open = [] { home().welfare().MengXin->at("Image/wenhao")->require<Button>()->onClick.invoke(); },
     .panel = [] { return home().welfare().MengXin->at("../WelfareHelp"); },
     .closeButton = [] { return home().welfare().MengXin->at("../WelfareHelp/Close"); },
     .cover = homeDimmerObject,
     .next = [] { return home().welfare().MengXin; },
     .handsOver = true},
    // Its last task's button closes it and opens the task list over the same dimmer.
    {.name = "welfare to tasks",
     .scene = "home",
     .openTaps = "tap HuoDongIcon/mengxin",
     .open = [] { home().welfare().MengxinTanchu(); },
     .panel = [] { return home().welfare().MengXin; },
     .closeButton = [] { return home().welfare().MengXin->at("Image/Task/4/ButtonGoFinish"); },
     .cover = homeDimmerObject,
     .next = [] { return home().MissionUI; },
     .handsOver = true,
     .backCloses = false},
    {.name = "advert offer",
     .scene = "home",
     .openTaps = "",
     .open = [] { home().advertOffer().OpenTanChuangADS(false); },
     .panel = [] { return home().advertOffer().TanChuangADS; },
     .closeButton = [] { return home().advertOffer().TanChuangADS->at("Close"); },
     .cover = homeDimmerObject},
    {.name = "comeback",
     .scene = "home",
     .openTaps = "",
     .open =
         [] {
             offerComeback();
             home().comeback().ComeBackOpen(0);
         },
     .panel = [] { return home().comeback().backObj; },
     .closeButton = [] { return home().comeback().backObj->at("Close"); },
     .cover = homeDimmerObject},
};

INSTANTIATE_TEST_SUITE_P(Daily, PanelTable, testing::ValuesIn(dailyRows), panelRowName);

}  // namespace

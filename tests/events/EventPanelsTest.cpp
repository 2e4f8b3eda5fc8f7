// The activities' panels at home, run through the panel table: a player far enough on to have them all.

#include "engine/scene/Scenes.h"
#include "events/bar/BarChances.h"
#include "events/bar/BarLevels.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bar/JiubaMapObj.h"
#include "events/bubbles/BubblePanel.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/centre/ActivityCentre.h"
#include "events/festival/GourmetFestival.h"
#include "events/lottery/LotteryPanel.h"
#include "events/questionnaire/Questionnaire.h"
#include "events/tourdog/TourDogPage.h"
#include "home/PanelTable.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/MapCloseButton.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/RewardPopup.h"

namespace {

/// Past the red packet's welcome, with the activity icons spread out.
constexpr const char* atHome =
    "house 40 20\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\nwait 1\n"
    "tap HuoDongIcon/jiantou\nwait 1";

// Shared by the centre's and the lottery's help rows, which open the same help panel with it.
constexpr const char* helpText = "规则说明";

// Looked up at each call, since the home does not exist yet when the table is built.
Ref<Object> homeDimmerObject() {
    return home().Pause_UI;
}

// Gives an empty reference while there is no bar, so a row can ask for the bar before it has been
// created.
Ref<Object> bar() {
    return JiubaCtrl::_jiuba ? JiubaCtrl::_jiuba->Jiuba : Ref<Object>();
}

// Needs a bar that exists: unlike `bar()`, it goes straight on to the child and has no answer for
// an empty reference.
Ref<Object> barClose() {
    return bar()->at("Button/Close");
}

ActivityCentre& centre() {
    return home().centre();
}

// Requires a current lottery panel, as the pointer is dereferenced unchecked; call it once the
// scene has run.
LotteryPanel& lottery() {
    return *LotteryPanel::current();
}

// The panel here is the object that carries the component itself, not a member of it as in the
// other rows, so it is wrapped in a reference.
Ref<Object> lotteryPanel() {
    return Ref(&lottery().object());
}

Ref<Object> centrePanel() {
    return centre().HDUI;
}

// Requires a current festival, so it can be called only after the home scene is up.
Ref<Object> festivalPopUp() {
    return GourmetFestival::current()->GourmetFestivalTanChuUI;
}

// Each row gives a scene to reach, a direct way to open a panel and, where there is one, the taps
// a player would use. Panels, buttons and covers are given as functions because the table is built
// before any scene exists. Rows with `.next` name the panel behind, such as the bar behind a glass
// level. Both help rows share one panel and one quit button but return to different places. The
// bubble gift is closed through the reward pop-up's button, and only after a longer opening. The
// centre has two rows, alike but for the cover: the home's dimmer and its own.
const PanelRow eventRows[] = {
    {.name = "bar",
     .scene = atHome,
     .openTaps = "tap HuoDongIcon/jiuba",
     .open = [] { JiubaCtrl::_jiuba->ShowActivityBar(); },
     .panel = bar,
     .closeButton = barClose,
     .cover = homeDimmerObject,
     .backCloses = false,
     .reopenCallsOff = false},
    {.name = "glass level",
     .scene = atHome,
     .openTaps = "tap HuoDongIcon/jiuba\nwait 1\ntap Jiu1/Empty",
     .open =
         [] {
             // Both flags are set before the pop-up opens, marking the level as one entered from
             // the bar. The direct call skips the tap on the glass, so the row has to set them
             // itself; otherwise the pop-up would open as for an ordinary level and the bar named
             // in `.next` might not come back.
             JiubaMapObj::JiubaToMap = CameraMovement::is_jiuba = true;
             home().popUp().PopUpShow(BarLevels::drawGlass(1), false);
         },
     .panel = [] { return home().PopUpUIObj; },
     .closeButton = [] { return Ref(&home().popUp().PopuiClose->object()); },
     .cover = homeDimmerObject,
     .next = bar,
     .nextCloseButton = barClose,
     .handsOver = true,
     .reopenCallsOff = false},
    {.name = "bar out of chances",
     .scene = atHome,
     .openTaps = "",
     .open = [] { home().barChances().JiubaNoChance(); },
     .panel = [] { return home().barChances().incchance; },
     .closeButton = [] { return home().barChances().incchance->at("Close"); },
     .cover = homeDimmerObject,
     .next = bar,
     .nextCloseButton = barClose},
    {.name = "bar chance bought",
     .scene = atHome,
     .openTaps = "",
     .open = [] { home().barChances().ConfirmChanceUIOpen(BarChances::barChance); },
     .panel = [] { return home().barChances().ConfirmChangeUI; },
     .closeButton = [] { return home().barChances().ConfirmChangeUI->at("Close"); },
     .cover = homeDimmerObject,
     .next = bar,
     .nextCloseButton = barClose,
     .handsOver = true},
    {.name = "bubbles",
     .scene = atHome,
     .openTaps = "tap HuoDongIcon/paopao",
     .open = [] { inScene<BubblePopUp>().openFromIcon(); },
     .panel = [] { return inScene<BubblePopUp>().PaoPaoTanChuKuang; },
     .closeButton = [] { return inScene<BubblePopUp>().PaoPaoTanChuKuang->at("Close"); },
     .cover = homeDimmerObject,
     .backCloses = false},
    {.name = "bubble gift",
     .scene = atHome,
     .openTaps = "",
     .open = [] { BubblePanel::current()->ShowPaoPaoJiangLiAni(DataBaseLoad::_PaopaoReward->Jieduan01, 0); },
     .panel = [] { return BubblePanel::current()->paopaoMask; },
     .closeButton = [] { return RewardPopup::current()->getProp->at("Panel/Take"); },
     .cover = [] { return BubblePanel::current()->paopaoMask->at("Pause_UI"); },
     .backCloses = false,
     .openSeconds = 2.5f},
    {.name = "activity centre",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Activity",
     .open = [] { centre().HuoDongOpen(nullptr, 0); },
     .panel = centrePanel,
     .closeButton = [] { return centre().HDUI->at("Bcak/Close"); },
     .cover = homeDimmerObject,
     .releaseAfter = 0},
    {.name = "activity centre own dimmer",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Activity",
     .open = [] { centre().HuoDongOpen(nullptr, 0); },
     .panel = centrePanel,
     .closeButton = [] { return centre().HDUI->at("Bcak/Close"); },
     .cover = [] { return centre().HDUI->at("Pause_UI"); },
     .releaseAfter = 0},
    {.name = "activity help",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Activity\nwait 1\ntap huodongui//wenhao",
     .open = [] { centre().huodonghelpopen(helpText); },
     .panel = [] { return centre().huodonghelp; },
     .closeButton = [] { return centre().helpQuit(); },
     .cover = homeDimmerObject,
     .next = centrePanel,
     .handsOver = true},
    {.name = "festival",
     .scene = atHome,
     .openTaps = "",
     .open = [] { GourmetFestival::current()->showPopUp(); },
     .panel = festivalPopUp,
     .closeButton = [] { return festivalPopUp()->find("Close"); },
     .cover = homeDimmerObject,
     .backCloses = false},
    {.name = "lottery",
     .scene = atHome,
     .openTaps = "tap HuoDongIcon/choujiang",
     .open = [] { lottery().OpenChouJiangPanel(0); },
     .panel = lotteryPanel,
     .closeButton = [] { return lotteryPanel()->at("Close"); },
     .cover = homeDimmerObject},
    {.name = "lottery history",
     .scene = atHome,
     .openTaps = "",
     .open = [] { lottery().GetChouJiangOldDataInfo(); },
     .panel = [] { return lottery().chouJiangJiLu; },
     .closeButton = [] { return lottery().chouJiangJiLu->at("Close"); },
     .cover = homeDimmerObject,
     .next = lotteryPanel,
     .handsOver = true},
    {.name = "lottery help",
     .scene = atHome,
     .openTaps = "",
     .open = [] { lottery().ChouJiangHelpOpen(helpText); },
     .panel = [] { return centre().huodonghelp; },
     .closeButton = [] { return centre().helpQuit(); },
     .cover = homeDimmerObject,
     .next = lotteryPanel,
     .handsOver = true},
    {.name = "tour dog empty basket",
     .scene = atHome,
     .openTaps = "",
     .open = [] { TourDogPage::current()->noRewardUIOpen(); },
     .panel = [] { return TourDogPage::current()->norewardui; },
     .closeButton = [] { return TourDogPage::current()->norewardui->at("Panel/Close"); },
     .cover = [] { return TourDogPage::current()->norewardui->at("Dimmer"); },
     .backCloses = false},
    {.name = "questionnaire",
     .scene = atHome,
     .openTaps = "",
     .open = [] { inScene<Questionnaire>().QuestionUIOpen(); },
     .panel = [] { return inScene<Questionnaire>().Question; },
     .closeButton = [] { return inScene<Questionnaire>().Question->at("Close/Button"); },
     .cover = [] { return inScene<Questionnaire>().Question->at("Dimmer"); },
     .backCloses = false},
};

}  // namespace

// Makes one set of panel tests per row, named by `panelRowName`. GoogleTest needs those names to
// be unique within the suite, so a new row must have a name of its own, as the two centre rows do.
// `ValuesIn` copies the rows, while their text pointers still refer to the constants above, which
// live as long as the program.
INSTANTIATE_TEST_SUITE_P(Events, PanelTable, testing::ValuesIn(eventRows), panelRowName);

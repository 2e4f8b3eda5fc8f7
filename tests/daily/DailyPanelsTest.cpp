// The daily panels in the panel table, among them the newbie welfare's way to the task list, which hands the home's
// dimmer from one panel to the next.

#include "daily/achievements/AchievementsPanel.h"
#include "daily/achievements/RoomHarvest.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/mail/MailPanel.h"
#include "daily/popups/AdvertOffer.h"
#include "daily/signin/SevenDaySignIn.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "events/records/ActivityRecords.h"
#include "home/PanelTable.h"
#include "net/protocal/Harvests.h"
#include "net/protocal/Mail.h"
#include "social/friends/SocialPanel.h"

namespace {

Ref<Object> homeDimmerObject() {
    return home().Pause_UI;
}

/// Far enough on for the achievements and the mailbox, past the day's first pop-ups.
constexpr const char* withMailAndHarvests =
    "save 25 18\nhome\nwait 3\ntry tap SignInObj//Draw\nwait 1.5\ntry tap getProp//Take\nwait 1.5\n"
    "try tap chouJiangPanel/Close\nwait 1.5";

AchievementsPanel& achievements() {
    return home().achievements();
}

RoomHarvest& harvest() {
    return *achievements().object().require<RoomHarvest>();
}

/// The reply that lets a ripe harvest be doubled, on the first room's card: with the panel shut by the back key,
/// the player opens it again first.
void offerDouble() {
    if (!achievements().isOpen()) achievements().ShowChengJiuOpen();
    harvest().ChengJiuJiangShuangBei({.room = 1, .nextTier = 1});
}

/// A mail without an attachment, which the reader only shows.
const UserMail& notice() {
    return Protocal::userMail[2];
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
     .cover = [] { return home().signIn().SignInObj->at("Dimmer"); }},
    {.name = "newbie welfare",
     .scene = "home",
     .openTaps = "tap HuoDongIcon/mengxin",
     .open = [] { home().welfare().MengxinTanchu(); },
     .panel = [] { return home().welfare().MengXin; },
     .closeButton = [] { return home().welfare().MengXin->at("Close"); },
     .cover = homeDimmerObject,
     .reopenCallsOff = false,
     .releaseAfter = 0},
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
    // Its last task's button closes it and opens the task list over the same dimmer; the back key closes it alone,
    // and lets the dimmer go at once.
    {.name = "welfare to tasks",
     .scene = "home",
     .openTaps = "tap HuoDongIcon/mengxin",
     .open = [] { home().welfare().MengxinTanchu(); },
     .panel = [] { return home().welfare().MengXin; },
     .closeButton = [] { return home().welfare().MengXin->at("Image/Task/4/ButtonGoFinish"); },
     .cover = homeDimmerObject,
     .next = [] { return home().MissionUI; },
     .handsOver = true,
     .backCloses = false,
     .backReleaseAfter = 0},
    {.name = "advert offer",
     .scene = "home",
     .openTaps = "",
     .open = [] { home().advertOffer().OpenTanChuangADS(false); },
     .panel = [] { return home().advertOffer().TanChuangADS; },
     .closeButton = [] { return home().advertOffer().TanChuangADS->at("Close"); },
     .cover = homeDimmerObject,
     .reopenCallsOff = false},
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
    // Over the achievements, which stay when it goes, and whose own close the back key is.
    {.name = "harvest double offer",
     .scene = withMailAndHarvests,
     .openTaps = "",
     .open = offerDouble,
     .panel = [] { return harvest().GGshuangbeiObj; },
     .closeButton =
         [] {
             const Ref<Object> offer = harvest().GGshuangbeiObj;
             return offer ? offer->at("lingqu/Image") : Ref<Object>();
         },
     .cover = [] { return achievements().chengJiuObj->at("ggMask"); },
     .backCloses = false},
    // It stands in the social panel's place over the same dimmer, and gives it back.
    {.name = "mail reader",
     .scene = withMailAndHarvests,
     .openTaps = "tap bottomIcon/Social\nwait 1.5\ntap Tabs/Blue3\nwait 2\ntap content/3",
     .open = [] { home().mail().OpenMailContent(notice()); },
     .panel = [] { return home().mail().mailcontent; },
     .closeButton = [] { return home().mail().mailcontent->at("MailBack/btngroup/Quit"); },
     .cover = homeDimmerObject,
     .next = [] { return Ref(&home().social().object()); },
     .handsOver = true},
};

INSTANTIATE_TEST_SUITE_P(Daily, PanelTable, testing::ValuesIn(dailyRows), panelRowName);

}  // namespace

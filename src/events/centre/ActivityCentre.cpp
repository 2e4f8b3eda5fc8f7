/*
 * Builds a strip of tabs from the client's own activities and the server's list, and sends a tap
 * on a tab on to its page. The usual opening checks the network and the click guard, clears the
 * strip, adds the local tabs, the questionnaire's and the server's in that order, fits the strip
 * and clicks its first tab. A local tap opens its page directly; a server tap hands the activity
 * to `Protocal`. The help pop-up trades places with the panel, and each takes the shared cover
 * before the other lets go.
 */
#include "events/centre/ActivityCentre.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "daily/signin/SignInPages.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/centre/RedDots.h"
#include "events/questionnaire/Questionnaire.h"
#include "events/records/ActivityRecords.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/ActivityIcons.h"
#include "home/hud/HomeNotices.h"
#include "net/activity/ActivityKind.h"
#include "net/activity/ActivityList.h"
#include "net/protocal/Profile.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/MiliSdkUtil.h"

COMPONENT(ActivityCentre) {
    FIELD(HDUI);
    FIELD(TitleContent);
    FIELD(huodongbtnprefab);
    FIELD(huodongui);
    FIELD(huodonghelp);
    FIELD(huodonghelpText);
    HANDLER(huodongopenbtn);
    HANDLER(HuoDongClose);
    HANDLER(huodonghelpclose);
    HANDLER(FiveOpenSignIn);
    HANDLER(Question29);
    HANDLER(QQ35);
}

namespace {

// Values of `ActivityType` that get treatment of their own here; they must stay equal to the
// server's numbers and to those in the key table of `RedDots`.
enum SpecialTypes { tourDogType = 6, bubbleType = 2, signInType = 10, jigsawType = 15 };

/// Types that never get a tab: invitations and the lottery have icons of their own.
bool hasNoTab(int type) {
    return type == 17 || type == 18 || type == 19;
}

/// A sign-in whose every day has been claimed.
bool isFinishedSignIn(const ActivityObj& act) {
    // A sign-in without a record in `signinList` counts as unfinished and keeps its tab. With 7
    // days, day 7 is finished and day 6 is not.
    if (act.ActivityType != signInType) return false;
    const int at = Protocal::signinList.indexIf([&](const SignInActivity& s) { return s.ActivityId == act.id; });
    return at >= 0 && Protocal::signinList[at].SigningDay >= Protocal::signinList[at].days;
}

// The chrome comes to 900 - 557 = 343, so the box is 900 high at its smallest.
constexpr float helpMinHeight = 557;
/// The help box around its text, and what it leaves free of the screen when it grows; a longer text scrolls.
constexpr float helpChrome = 900 - helpMinHeight, helpScreenMargin = 420, helpTextMargin = 20;
constexpr float stripStartX = 1389;
constexpr float signInClickDelay = 0.35f;
constexpr const char* fourteenDaysName = "七日奖励";
constexpr int fourteenDaysId = 3, fullWeek = 7;

/// The panel's own backdrop, and with `shared` the home's, for as long as the panel shows.
List<panels::CoverHold> coversOf(const Ref<Object>& panel, bool shared) {
    List<panels::CoverHold> covers{{panel->at("Pause_UI")}};
    if (shared) covers.add(homeDimmer());
    return covers;
}

// Looks at the first local activity alone. Null when the list is empty or begins with another
// kind, so callers test it.
const FourteenSignIn* firstFourteenDays() {
    if (DataLoader::AllActivity.empty()) return nullptr;
    return dynamic_cast<const FourteenSignIn*>(DataLoader::AllActivity.first().get());
}

// Runs the listeners of the tab's button just as a tap would; a null tab is ignored.
void click(const Ref<Object>& tab) {
    if (tab) TabStrip::button(tab)->require<Button>()->onClick.invoke();
}

}  // namespace

// The strip takes the two bound objects, so it can't be made with the component itself. Methods
// that use tabs dereference `strip_` without a test and rely on this having run.
void ActivityCentre::onCreate() {
    strip_.emplace(TitleContent, huodongbtnprefab);
}

void ActivityCentre::huodongopenbtn() {
    if (!CameraMovement::CheckNetwork() || !DataBaseLoad::IsNet) return home().notices().Nolianwang();
    // Raised before the requests go out, so that a reply finds it set.
    actbtn = true;
    Protocal::LoadProfile();
    Protocal::GetActivity();
}

void ActivityCentre::HuoDongOpen(const ActivityObj* act, float time) {
    if (!CameraMovement::CheckNetwork() || !DataBaseLoad::IsNet) {
        actbtn = false;
        return home().notices().Nolianwang();
    }
    // Written before the guard is tested: that is how a `time` of 0 gets a build through.
    if (time != -1) home().UIClickTime = time;
    actbtn = false;
    if (!home().isClickLocked()) {
        TourDogPage::askAll();
        openPanel();
        buildLocalTabs(true);
        if (Questionnaire::isOffered()) inScene<Questionnaire>().InsQuesBtn(*strip_);
        buildServerTabs(true);
        // Comes after the last tab, because the width is worked out from the number of tabs.
        strip_->fit();
    }
    if (!act && !strip_->tabs().empty()) click(strip_->tabs().first());
}

void ActivityCentre::openPanel() {
    CameraMovement& scene = home();
    Func::PlayAnim(scene.bottomIcon->at("Activity"), "Button5-11");
    // From here on a further `HuoDongOpen` with -1 finds the guard up and doesn't build the strip
    // a second time.
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    HDUI->require<Animator>()->setEnabled(false);
    Func::PlayAnim(HDUI->at("Bcak/Close"), "CloseAppear");
    // `highlight` may have shifted the strip to show a far tab, so each opening puts it back at
    // its start.
    TitleContent->setLocalPosition(Vec2(stripStartX, 0));
    // `HuoDongClose` leaves the panel at scale 0, and it would open unseen without this.
    HDUI->setLocalScale(1);
    panels::open(HDUI, {.covers = coversOf(HDUI, true)});
    strip_->clear();
}

void ActivityCentre::buildLocalTabs(bool withDots) {
    const FourteenSignIn* fourteen = firstFourteenDays();
    for (const std::shared_ptr<Activity>& entry : DataLoader::AllActivity) {
        const Ref<Object> tab = strip_->addLocal(*entry, {});
        // Added after the tab is made because the listener needs the tab itself. Capturing the
        // shared pointer keeps the activity alive as long as the listener, even if `AllActivity`
        // is filled anew.
        TabStrip::button(tab)->require<Button>()->onClick.addListener(
            [this, tab, entry] { localTabClick(tab, *entry); });
        if (!withDots) continue;
        CheckHongDian(tab, RedDots::localKey());
        if (fourteen && fourteen->SigningDay == fullWeek)
            RedDots::markSeen(RedDots::localKey());
        else if (fourteen && fourteen->LastSigntime.date() != wallclock::now().date())
            TabStrip::dot(tab)->setActive(true);
        // Every pass overwrites this, so after the loop it is the dot of the last local tab.
        fourteenhongdiantishi = TabStrip::dot(tab);
        // Meant to hide the fourteen days' tab once a server sign-in has had its week; but the record's name breaks
        // the line ("七日\n奖励"), so it never matches, and the tab stays.
        const bool weekDone =
            Protocal::signinList.indexIf([](const SignInActivity& s) { return s.SigningDay >= fullWeek; }) >= 0;
        if (entry->name == fourteenDaysName && entry->id == fourteenDaysId && weekDone) tab->setActive(false);
    }
}

// `skipping` is the full build of `HuoDongOpen`: it leaves out some entries and lights dots.
// Without it each entry of the list gets a tab and no dot is touched.
void ActivityCentre::buildServerTabs(bool skipping) {
    bool jigsawListed = false;
    for (const ActivityObj& entry : DataBaseLoad::ActivityList) {
        if (skipping && (hasNoTab(entry.ActivityType) || isFinishedSignIn(entry))) continue;
        // `std::exchange` returns the old flag and sets it, so the first jigsaw passes and later
        // ones are left out: types 15, 6, 15 give two tabs, 15 and 6.
        if (skipping && entry.ActivityType == jigsawType && std::exchange(jigsawListed, true)) continue;
        const Ref<Object> tab = strip_->addServer(entry, {});
        // `entry` is captured as a copy, so a tap still works after `ActivityList` has been
        // replaced.
        TabStrip::button(tab)->require<Button>()->onClick.addListener(
            [this, tab, entry] { serverTabClick(tab, entry); });
        if (skipping) lightServerDot(tab, entry);
    }
}

// The day's key decides first; the tour dog's and the bubble's waiting rewards can then only light
// the dot, never put it out, so a reward shows even on a tab already opened today. A type without
// a key skips the first step.
void ActivityCentre::lightServerDot(const Ref<Object>& tab, const ActivityObj& entry) {
    if (const char* key = RedDots::keyOf(entry.ActivityType)) CheckHongDian(tab, key);
    if (entry.ActivityType == tourDogType) {
        dovvikhongdiantishi = TabStrip::dot(tab);
        if (dovvikhongdian) dovvikhongdiantishi->setActive(true);
    }
    if (entry.ActivityType == bubbleType) {
        if (DataBaseLoad::_Paopaoinfo.rewardDue()) TabStrip::dot(tab)->setActive(true);
        paopaohongdiantishi = TabStrip::dot(tab);
    }
}

void ActivityCentre::serverTabClick(const Ref<Object>& tab, const ActivityObj& entry) {
    home().ClickSound();
    // Highlighted before the request, so that `showsPageOf` already holds for this type when the
    // reply comes.
    strip_->highlight(tab);
    Protocal::SetActivityplayerInfo(entry.ActivityType, entry, true);
}

void ActivityCentre::localTabClick(const Ref<Object>& tab, const Activity& entry) {
    home().ClickSound();
    strip_->highlight(tab);
    if (const auto* fourteenDays = dynamic_cast<const FourteenSignIn*>(&entry))
        SignInPages::FourteenSignIn(*fourteenDays);
    const FourteenSignIn* fourteen = firstFourteenDays();
    // A day not yet signed lights the dot without asking the key; a signed day or a full week of 7
    // falls through to the key. On a strip built with dots, the listener from `CheckHongDian` also
    // writes this dot on the same tap.
    if (fourteen && fourteen->LastSigntime.date() != wallclock::now().date() && fourteen->SigningDay != fullWeek) {
        TabStrip::dot(tab)->setActive(true);
        return;
    }
    TabStrip::dot(tab)->setActive(!RedDots::seenToday(RedDots::localKey()));
}

void ActivityCentre::CheckHongDian(const Ref<Object>& btn, const char* key) {
    // These two marks come before the key is read below, so a tab whose own key is one of them
    // comes out unlit.
    RedDots::markSeen(DataBaseLoad::QQHONGDIANTIME);
    RedDots::markSeen(DataBaseLoad::WEIXINHONGDIANTIME);
    TabStrip::dot(btn)->setActive(!RedDots::seenToday(key));
    // Each call adds one more listener, so call it once for a tab. The key is copied into a
    // string, which frees the listener from the caller's pointer; the day is marked even if the
    // tab is gone.
    TabStrip::button(btn)->require<Button>()->onClick.addListener([btn, key = std::string(key)] {
        if (btn) TabStrip::dot(btn)->setActive(false);
        RedDots::markSeen(key);
        // Runs after the mark is written, so the home icon's check already works with today's
        // date.
        if (CameraMovement::mcamera) home().activityIcons().HuoDongHongDianJianCe();
    });
}

void ActivityCentre::HuoDongClose() {
    CameraMovement& scene = home();
    scene.ClickSound();
    scene.activityIcons().HuoDongHongDianJianCe();
    // Both covers go at once, as the panel vanishes.
    HDUI->setLocalScale(Vec3(0, 0, 1));
    panels::close(HDUI, {.seconds = closeSeconds, .releaseAfter = 0, .afterClose = [this] {
                             HDUI->setLocalScale(Vec3(0, 0, 1));
                         }});
    // Puts the click guard up again, as opening does, to cover the time in which the panel is
    // closing.
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    MiliSdkUtil::CreateAd("guanbi4");
}

bool ActivityCentre::isOpen() const {
    return panels::isOpen(HDUI);
}

bool ActivityCentre::showsPage() const {
    // The closing test is needed because the panel object stays active until the 0.5 s are over.
    return !panels::isClosing(HDUI) && (HDUI->active() || huodonghelp->active());
}

bool ActivityCentre::showsPageOf(int activityType) const {
    if (!showsPage()) return false;
    // Found by name, since server tabs carry their type, as "6". A type without a tab in this
    // build gives false; otherwise the "Yellow" look that `highlight` sets tells which tab is
    // chosen.
    const Ref<Object> chosen = tabNamed(toText(activityType));
    return chosen && chosen->at("Yellow")->active();
}

void ActivityCentre::huodonghelpopen(const std::string& str) {
    home().ClickSound();
    // The pop-up opens before the panel hides, so the shared cover passes from one to the other
    // without a gap.
    showHelp(str);
    panels::hide(HDUI);
    Event<>& onQuit = helpQuit()->require<Button>()->onClick;
    // Other callers bind "Quit" to their own close; without this their listeners would run too,
    // and repeated openings would pile up.
    onQuit.removeAllListeners();
    onQuit.addListener([this] { huodonghelpclose(); });
}

void ActivityCentre::showHelp(const std::string& str) {
    // The panel that it hides itself behind gives up its hold of the shared cover.
    panels::open(huodonghelp, {.covers = {homeDimmer()}, .plays = false});
    panels::open(huodonghelp->at("MailBack"));
    huodonghelpText->text = outsideText(str);
    const Ref<Object> text = huodonghelpText->object();
    const Ref<ScrollView> scroll = text->getInParents<ScrollView>();
    text->setAnchoredPosition(Vec2(0, 0));
    // Measured only now, because it depends on the text just set.
    const float height = huodonghelpText->preferredHeight();
    // The box grows with a longer text; one that outgrows it shows whole lines down to the box's lower edge.
    const float line = huodonghelpText->fontSize * TextStyle::naturalLineHeight * huodonghelpText->lineSpacing;
    // Rounded down to whole lines. On a screen 1920 high with lines of 50, 1920 - 420 - 343 = 1157
    // leaves 23 lines, or 1150.
    const float most = std::floor((screen::size().y - helpScreenMargin - helpChrome) / line) * line;
    // With that limit of 1150, a text of 300 gets 557, one of 800 keeps 800, and one of 2000 gets
    // 1150 and scrolls.
    const float shown = std::clamp(height, helpMinHeight, most);
    const Ref<Object> box = huodonghelp->at("MailBack"), inset = scroll->object();
    box->setSize({box->size().x, shown + helpChrome});
    inset->setSize({inset->size().x, shown + 2 * helpTextMargin});
    scroll->setEnabled(height > shown);
    // A short text still fills the visible height; a long one keeps its full height, which is what
    // scrolls.
    text->setSize({text->size().x, std::max(height, shown)});
    // Set after the sizes, since a normalized position is relative to them. Stopping the movement
    // keeps a swipe from the previous text from carrying on into this one.
    scroll->setNormalizedPosition({0, 1});
    scroll->stopMovement();
}

void ActivityCentre::huodonghelpclose() {
    home().ClickSound();
    // Taken up again before the pop-up hides, so the shared cover stays held. The strip isn't
    // rebuilt, and the chosen tab and its page are as they were.
    panels::open(HDUI, {.covers = coversOf(HDUI, true), .plays = false});
    panels::hide(huodonghelp);
}

Ref<Object> ActivityCentre::helpQuit() const {
    return huodonghelp->at("MailBack/Quit");
}

// Holds only the panel's own backdrop and leaves the click guard alone, unlike `openPanel`.
void ActivityCentre::buildShortcut(bool signIn) {
    HDUI->require<Animator>()->setEnabled(false);
    TitleContent->setLocalPosition(Vec2(stripStartX, 0));
    HDUI->setLocalScale(1);
    panels::open(HDUI, {.covers = coversOf(HDUI, false)});
    strip_->clear();
    buildLocalTabs(false);
    // The last local tab, not the questionnaire's that follows it.
    const Ref<Object> lastLocal = strip_->tabs().empty() ? Ref<Object>() : strip_->tabs().last();
    if (Questionnaire::isOffered()) inScene<Questionnaire>().InsQuesBtn(*strip_);
    // The click comes after the server tabs below are added and the strip is fitted, so
    // `highlight` works on the complete strip.
    if (signIn && lastLocal) TimeMgr::Wait(signInClickDelay, [lastLocal] { click(lastLocal); });
    buildServerTabs(false);
    strip_->fit();
}

void ActivityCentre::FiveOpenSignIn() {
    buildShortcut(true);
}

void ActivityCentre::Question29() {
    buildShortcut(false);
}

void ActivityCentre::QQ35() {
    buildShortcut(false);
}

// The first match wins, and null means no such tab. Local tabs aren't renamed after their
// captions, so a caption doesn't find them.
Ref<Object> ActivityCentre::tabNamed(std::string_view name) const {
    for (const Ref<Object>& tab : strip_->tabs())
        if (tab && tab->name == name) return tab;
    return {};
}

namespace {

// `actbtn` is static and outlives any one centre, so it is registered to be restored with the
// other statics.
const statics::Reset resetActivityCentre(statics::Order::Features, statics::restore(ActivityCentre::actbtn));

}  // namespace

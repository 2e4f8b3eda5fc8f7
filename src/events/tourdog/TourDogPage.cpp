/*
 * Builds the tour dog's page inside the activity centre and shows it in one of five states.
 * `tourDogOpen` makes a fresh copy of the template and hands it to `tourDogChangeState`, which
 * shows the parts of that state and binds its button. The buttons' actions send the next request
 * or start an advert. The static methods search the activity list for type 6, to query the server
 * or to open the tab. `current` is empty outside the home scene, where `home()` has nothing to
 * refer to.
 */
#include "events/tourdog/TourDogPage.h"

#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/TabStrip.h"
#include "events/records/ActivityRecords.h"
#include "events/tourdog/TourDogActivity.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/TourDog.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(TourDogPage) {
    FIELD(huodonguiprefab07);
    FIELD(norewardui);
    HANDLER(noRewardUIClose);
}

namespace {

constexpr int tourDogType = 6;
constexpr const char* dogTab = "6";

ActivityCentre& centre() {
    return inScene<ActivityCentre>();
}

/// Binds a button of the page to one action, with the click and the press.
void onTap(const Ref<Object>& button, std::function<void()> action) {
    rebind(button, [button, action = std::move(action)] {
        sounds().Click();
        button->require<Animator>()->play("Button5-11");
        action();
    });
}

void pulse(const Ref<Object>& button) {
    button->require<Animator>()->setBool("lingqu", true);
}

void sendOff() {
    // The gate is tested before anything is sent, so a player below it sees the notice and no
    // request goes out.
    if (!UnlockLevels::hasPassed(UnlockLevels::dovviklevel))
        return home().notices().showGate(UnlockLevels::dovviklevel);
    Protocal::SendActivityTourDogGoTime();
}

void watchAdvert() {
    centre().HuoDongClose();
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::TourDog);
}

void collect() {
    centre().HuoDongClose();
    Protocal::SendActivityTourDogGetReward();
}

}  // namespace

Ref<TourDogPage> TourDogPage::current() {
    if (!CameraMovement::mcamera) return {};
    return findInScene<TourDogPage>();
}

void TourDogPage::askAll() {
    // Walks a copy of the list, so the loop stays valid even if a query changes `ActivityList`
    // meanwhile.
    for (const ActivityObj& act : List<ActivityObj>(DataBaseLoad::ActivityList))
        if (act.ActivityType == tourDogType) Protocal::TourDogGet(act);
}

void TourDogPage::openInCentre(float time) {
    for (const ActivityObj& act : DataBaseLoad::ActivityList) {
        if (act.ActivityType != tourDogType) continue;
        centre().HuoDongOpen(&act, time);
        // Invokes the tab's own click handler, so the page opens just as if the player had tapped
        // it. Only the first listed tour dog is opened.
        if (const Ref<Object> tab = centre().tabNamed(dogTab))
            TabStrip::button(tab)->require<Button>()->onClick.invoke();
        return;
    }
}

void TourDogPage::guideOnce() {
    if (prefs::getInt(guideKey) == guideSeen) return;
    CameraMovement& scene = home();
    // These early returns leave the key unwritten, so a busy moment only puts the guide off until
    // a later call.
    if (panels::anyOpen() || scene.TanChuangCunZai || scene.Is_Task || scene.isClickLocked()) return;
    const bool begun = DataBaseLoad::ActivityList.indexIf(
                           [](const ActivityObj& act) { return act.ActivityType == tourDogType && act.is_begin; }) >= 0;
    if (!begun) return;
    prefs::setInt(guideKey, guideSeen);
    openInCentre(0);
}

bool TourDogPage::mayBuild() const {
    const ActivityCentre& shown = centre();
    return !shown.isOpen() || shown.showsPageOf(tourDogType);
}

void TourDogPage::tourDogOpen(int status, bool liuwan, const ActivityObj& tourdog) {
    const Ref<Object> area = centre().huodongui;
    // The old page goes first; otherwise each reply would stack another copy in the area.
    destroyChildren(area);
    const Ref<Object> page = instantiate(huodonguiprefab07, area);
    // An empty description keeps the text that the template came with.
    if (!tourdog.Description.empty()) page->at<Text>("Zhu")->text = outsideText(tourdog.Description);
    onTap(page->at("wenhao"), [content = tourdog.Content] { centre().huodonghelpopen(content); });
    tourDogChangeState(status, page, page->at("Dog"), liuwan);
}

// Hides the parts of all states first, then shows those of the new one, so it can be called again
// on a page that already has a state. The dog and the "weixinshare" part are not in that list:
// each state sets them itself.
void TourDogPage::tourDogChangeState(int state, const Ref<Object>& HD01, const Ref<Object>& Dog, bool liuwan) {
    // The tip only keeps the empty meadow company while the dog is away.
    for (const char* part : {"Button01", "Button02", "Button03", "share", "leisile", "TourDogTip"})
        HD01->at(part)->setActive(false);
    // Tested before the cast to `State`: 0 or 6 leaves the listed parts hidden and the dog
    // untouched.
    if (state < Ready || state > Tired) return;
    TourDogActivity& dog = *Dog->require<TourDogActivity>();
    const Ref<Object> advert = HD01->at("weixinshare");
    switch (State(state)) {
    case Ready: {
        const Ref<Object> button = HD01->at("Button01");
        button->setActive(true);
        pulse(button);
        Dog->setActive(true);
        button->at("Sta01")->setActive(true);
        button->at("Sta02")->setActive(false);
        advert->setActive(false);
        dog.waitGo();
        onTap(button, sendOff);
        break;
    }
    case Advert:
        Dog->setActive(true);
        dog.vXShare();
        HD01->at("share")->setActive(true);
        advert->setActive(true);
        pulse(advert->at("zuo"));
        onTap(advert->at("zuo"), watchAdvert);
        break;
    case Back: {
        // Queries the server again when the dog is back, which refreshes the red dots and the
        // return time.
        askAll();
        Dog->setActive(true);
        advert->setActive(false);
        dog.giveReward();
        const Ref<Object> button = HD01->at("Button02");
        button->setActive(true);
        pulse(button);
        onTap(button, collect);
        break;
    }
    case OnTour: {
        // With `liuwan` the dog is hidden at once; without it the dog plays its walk and fades out
        // by itself.
        if (liuwan)
            Dog->setActive(false);
        else
            dog.goToTour();
        advert->setActive(false);
        HD01->at("TourDogTip")->setActive(true);
        const Ref<Object> button = HD01->at("Button03");
        button->setActive(true);
        // `TourDogBackTime` is read once, here, so it must be stored before the state is set; a
        // later change does not reach this label.
        button->at<Text>("Text")->text = outsideText(Protocal::TourDogBackTime) + "回归";
        break;
    }
    case Tired:
        HD01->at("leisile")->setActive(true);
        Dog->setActive(false);
        advert->setActive(false);
        break;
    }
}

void TourDogPage::showCollected(const std::string& prop) {
    // An empty prop means that the trip brought nothing, so it must not reach the reward pop-up.
    if (prop.empty()) return noRewardUIOpen();
    home().rewards().GetPropShow(prop, RewardSource::TourDog, false);
}

void TourDogPage::noRewardUIOpen() {
    logs::info("没有奖励");
    panels::open(norewardui);
}

void TourDogPage::noRewardUIClose() {
    sounds().Click();
    panels::hide(norewardui);
}

void TourDogPage::lightRewardDots(bool on) {
    ActivityCentre& shown = centre();
    shown.dovvikhongdian = on;
    // The activity button's and the tab's dots are only switched on here, while the flag and the
    // pet icon follow `on` both ways. The tab's dot is tested first, as it may be unset.
    if (on) {
        home().activityIcons().activityhongdiantishi->setActive(true);
        if (shown.dovvikhongdiantishi) shown.dovvikhongdiantishi->setActive(true);
    }
    CameraMovement::SetIconAnimState(home().HuoDongIcon->at("dovvik"), on);
}

namespace {

const statics::Reset resetTourDogPage(statics::Order::Features, statics::restore(TourDogPage::is_tourdog));

}  // namespace

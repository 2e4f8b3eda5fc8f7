/*
 * Receives the host's answers about adverts, shares and the daily reminder, and drives the
 * purchase steps that need a frame. One instance survives scene changes. Its update runs the start
 * guard, the order poll and the held goods in turn, and its late update handles the back key. The
 * waiting overlay is shared by purchases and shares, so code that takes it down has to consider
 * who else still needs it.
 */
#include "platform/host/EventObj.h"

#include <utility>

#include "core/screen/PanelMotion.h"
#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/PointsMall.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/Host.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/cash/CashStore.h"
#include "social/museum/MuseumMissions.h"

COMPONENT(EventObj) {
    FIELD(loading);
}

EventObj& eventObj() {
    // The return below dereferences `eventobj`, so this relies on `onCreate` having run by the
    // time `instantiate` returns.
    if (!EventObj::eventobj) instantiate(loadTemplate("platform/EventObj"))->name = "EventObj";
    return *EventObj::eventobj;
}

void EventObj::onCreate() {
    if (prefs::getInt("TuiSong", 1) == 1) OpenTuiSong();
    // A launch scene that is loaded again brings a second copy. That copy removes itself, and the
    // first one keeps its purchase state.
    if (eventobj) return destroy(object());
    eventobj = this;
    scenes::keep(object());
}

void EventObj::onUpdate() {
    // A rejected copy must not poll or grant beside the real one.
    if (eventobj != this) return;
    countDownStartGuard();
    pollForOrder();
    grantHeldGoods();
}

void EventObj::onLateUpdate() {
    if (eventobj != this) return;
    // Read in the late update, after scenes have had their update to set the flag, and cleared in
    // the same step so that one handled press can't swallow the next.
    const bool wasUsed = std::exchange(isBackKeyUsed, false);
    if (input::backPressed() && !wasUsed) VelloqSDkCtrl::GameExit();
}

void EventObj::showWait(bool shown) {
    if (shown)
        panels::holdCovers(Ref(&object()), {{loading}});
    else
        panels::releaseCovers(Ref(&object()));
}

bool EventObj::waits() const {
    return panels::isOpen(loading);
}

void EventObj::OnInitAd(const std::string& meg) {
    if (meg == "Success") DataBaseLoad::ADInitSuccess = true;
    if (meg == "Failed") logs::warn("adinitfall");
}

void EventObj::OnWatchAdFinish(const std::string& meg) {
    if (meg == "Success") OnAdsFinish();
}

// Reached directly from the host's callback or through `OnWatchAdFinish` on "Success". The
// bookkeeping comes first, and `confirmWatched` then lets the waiting advert request go on.
void EventObj::OnAdsFinish() {
    Protocal::reportJifenMission(3);
    MuseumMissions::count(MissionDeed::AdvertWatched);
    CashStore::doubleRememberedClaim();
    if (scenes::current() == "MapScene") Protocal::SetAdLog(AdvertType::CashTask);
    adverts::confirmWatched();
}

void EventObj::OnOVAdsFinish(bool result) {
    if (result) adverts::confirmWatched();
}

void EventObj::showShareResult(const std::string& meg) {
    toastText(meg);
    start(showOverlayBriefly());
}

Routine EventObj::showOverlayBriefly() {
    showWait(true);
    co_await waitRealSeconds(5);
    // If an order is being polled for after the five seconds, the overlay stays up, and
    // `stopPolling` takes it down later.
    showWait(Is_GetAward);
}

void EventObj::toastText(const std::string& str) {
    host::call("toast", {str});
}

void EventObj::OpenTuiSong() {
    constexpr int hour = 19;
    const DateTime now = wallclock::now();
    // Hours are added to midnight of today. At 18:30 that is 19 hours, so today at 19:00; at 19:00
    // or later it is 43 hours, so tomorrow at 19:00. The delay is therefore always positive.
    const DateTime due = now.date().addHours(now.hour() < hour ? hour : hour + 24);
    VelloqSDkCtrl::AndroidTuisongt("Morrowmatch", "", "HI！爱心体力装满咯，赶紧来Morrow！",
                                   static_cast<int>((due - now).totalSeconds()), true, 1);
}

void EventObj::CloseTuiSong() {
    VelloqSDkCtrl::AndroidClearTuisong();
}

void EventObj::VelloqAccountRecord() {
    logs::info("AccountRecord成功，检测头条接口");
    // Reports go out for new members alone, once to the host and twice to the server, one per
    // category.
    if (!Protocal::is_newMember) return;
    VelloqSDkCtrl::CreateRoleDataUpload(DataBaseLoad::iClientId);
    for (const char* category : {"01011", "01021"})
        Protocal::UploadVelloqData(category, fmt::format("{0}/{0}/{0}/-1/-1", DataBaseLoad::iClientId));
}

namespace {

// Returns the purchase and back-key statics to their initial values at a reset.
const statics::Reset resetEventObj(statics::Order::Features,
                                   statics::restore(EventObj::is_Buying, EventObj::payinfo, EventObj::isBackKeyUsed));

}  // namespace

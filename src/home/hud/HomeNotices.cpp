/*
 * Shows and hides the home scene's messages. Three of them run on countdowns that `onUpdate`
 * lowers each frame: the passing tip, the energy question and the reading time of the stars' tip.
 * The room banner leaves by a timer instead, and the other panels stay until their close handler
 * runs. A countdown at zero is idle, so setting it to zero cancels it.
 */
#include "home/hud/HomeNotices.h"
#include "core/screen/PanelMotion.h"
#include "home/HomePopUps.h"

#include "core/DataLoader.h"
#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/update/PackageUpdate.h"

COMPONENT(HomeNotices) {
    FIELD(levelTishi);
    FIELD(roomunlock_);
    FIELD(tiShiKuang);
    FIELD(NoStar);
    FIELD(QuitUI);
    FIELD(clickStar);
    FIELD(clickContinue);
    FIELD(finishtest);
    FIELD(lianwangtishi);
    FIELD(FailConnect);
    FIELD(Illustration_UI);
    HANDLER(IllustrationUIShow);
    HANDLER(IllustrationUIClose);
    HANDLER(answerHeartLimit);
    HANDLER(BuyFurnitureLackOfStarClose);
    HANDLER(ClickStar);
    HANDLER(CloseStar);
    HANDLER(ExitOK);
    HANDLER(cancelExit);
    HANDLER(finishtestclose);
    HANDLER(closelianwang);
    HANDLER(FailConnectShow);
    HANDLER(FailConnectHide);
}

namespace {

constexpr float roomBannerSeconds = 1.2f, heartLimitSeconds = 3, starReadingSeconds = 1;

/// Counts down; true in the frame in which it runs out.
bool runsOut(float& secondsLeft) {
    // An idle counter returns false here, which is why running out is reported once and not in
    // every later frame.
    if (secondsLeft <= 0) return false;
    secondsLeft -= frame::deltaTime();
    return secondsLeft <= 0;
}

}  // namespace

void HomeNotices::onStart() {
    home().bottomIcon->at("Updata")->setActive(PackageUpdate::Is_HaveUpdate);
}

void HomeNotices::onUpdate() {
    if (runsOut(levelTishiTime)) levelTishi->setActive(false);
    if (runsOut(heartLimitTime_)) panels::hide(tiShiKuang);
    // Counted here rather than by a timer, so that an earlier opening's second cannot cut a later one short.
    if (starReadingLeft_ > 0 && (starReadingLeft_ -= frame::deltaTime()) <= 0) letStarGo(true);
}

void HomeNotices::showTip(std::string_view text, float seconds) {
    levelTishi->at<Text>("Text")->text = text;
    levelTishi->setActive(true);
    // A new tip overwrites the text and restarts the time, so it gets its full duration even if
    // the last one was still up.
    levelTishiTime = seconds;
}

void HomeNotices::showGate(int gate) {
    showTip(fmt::format("通过{}关的玩家才可参与呦！", gate));
}

void HomeNotices::ShowRoomUnlock() {
    // While the banner is up a further call does nothing, so no second timer starts alongside the
    // first.
    if (roomunlock_->active() || home().is_Finishmission) return;
    roomunlock_->setActive(true);
    Func::PlayAnim(roomunlock_, "roomunlock");
    Func::DelayedSetable(roomBannerSeconds, roomunlock_, false);
}

void HomeNotices::HeartLimit(std::function<void()> de) {
    // A new question replaces the earlier claim and starts the three seconds afresh. When they run
    // out the box hides and nothing is claimed.
    claim_ = std::move(de);
    heartLimitTime_ = heartLimitSeconds;
    panels::open(tiShiKuang, {.plays = false});
}

void HomeNotices::answerHeartLimit(bool yes) {
    heartLimitTime_ = 0;
    panels::hide(tiShiKuang);
    // The claim is taken out before it runs, so a second answer finds nothing to run, and a claim
    // that asks a new question does not have it wiped.
    const auto claim = std::exchange(claim_, {});
    if (yes && claim) claim();
}

void HomeNotices::ClickStar() {
    // Both buttons are locked before the panel opens, so the tap that opened it cannot also close
    // it.
    letStarGo(false);
    panels::open(clickStar, {.plays = false});
    starReadingLeft_ = starReadingSeconds;
}

void HomeNotices::CloseStar() {
    letStarGo(false);
    // Otherwise the countdown would go on and unlock a tip that is already closed.
    starReadingLeft_ = 0;
    panels::hide(clickStar);
}

void HomeNotices::closeStarByBack() {
    // The button is disabled during the first second, so the back key does nothing then either.
    if (clickStar->at<Button>("Panel")->enabled()) CloseStar();
}

void HomeNotices::letStarGo(bool onTap) {
    for (const char* part : {"Dimmer", "Panel"}) clickStar->at<Button>(part)->setEnabled(onTap);
    clickContinue->setActive(onTap);
}

void HomeNotices::IllustrationUIShow() {
    panels::open(Illustration_UI, {.plays = false});
    home().ClickSound();
}

void HomeNotices::IllustrationUIClose() {
    panels::hide(Illustration_UI);
    home().ClickSound();
}

void HomeNotices::finishtestopen() {
    panels::open(finishtest, {.plays = false});
}

void HomeNotices::finishtestclose() {
    panels::hide(finishtest);
}

void HomeNotices::Nolianwang() {
    panels::open(lianwangtishi, {.plays = false});
}

void HomeNotices::closelianwang() {
    panels::hide(lianwangtishi);
}

bool HomeNotices::needsAnswer() const {
    // The tip, the room banner and `NoStar` are left out and do not count as waiting for an
    // answer.
    return clickStar->active() || tiShiKuang->active() || QuitUI->active() || finishtest->active() ||
           lianwangtishi->active() || FailConnect->active() || Illustration_UI->active();
}

void HomeNotices::BuyFurnitureLackOfStarOpen() {
    panels::open(NoStar, {.covers = {homeDimmer()}, .plays = false});
}

void HomeNotices::BuyFurnitureLackOfStarClose() {
    panels::hide(NoStar);
}

void HomeNotices::FailConnectShow() {
    // A plain flag, not a count. `HomeSettings` writes it too, so the last writer decides whether
    // the map takes taps.
    DataLoader::enableclick = false;
    panels::open(FailConnect, {.plays = false});
}

void HomeNotices::FailConnectHide() {
    DataLoader::enableclick = true;
    panels::hide(FailConnect);
}

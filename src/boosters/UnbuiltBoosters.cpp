// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "boosters/BoosterBar.h"
#include "boosters/BoosterPlacement.h"
#include "boosters/ContinueOffer.h"
#include "boosters/Hammers.h"
#include "boosters/ReplayPage.h"
#include "core/timers/Ulti.h"
#include "engine/base/Pending.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(BoosterBar) {}

void BoosterBar::CheckTimelimitProp() {
    PENDING("BoosterBar.CheckTimelimitProp");
}

// The parameter has no name because the body doesn't use it, but its type must stay to match the
// header.
void BoosterBar::ChangePropCount(bool) {
    PENDING("BoosterBar.ChangePropCount");
}

void BoosterBar::TipsForUseProp() {
    PENDING("BoosterBar.TipsForUseProp");
}

void BoosterBar::PropUseAnim() {
    PENDING("BoosterBar.PropUseAnim");
}

void BoosterBar::hidePopBoomTx() {
    PENDING("BoosterBar.hidePopBoomTx");
}

COMPONENT(BoosterPlacement) {}

void BoosterPlacement::PopUse() {
    PENDING("BoosterPlacement.PopUse");
    // The game goes back to play although nothing is placed, so a caller that relies on this
    // change of state isn't held up.
    controller().GameState = PlayState::PLAYING;
    // The guide may be absent, so it is tested before it is switched on.
    if (PlayGuideCtrl::_guide) PlayGuideCtrl::_guide->setEnabled(true);
}

void BoosterPlacement::placeWaiting(float) {
    PENDING("BoosterPlacement.placeWaiting");
}

COMPONENT(ContinueOffer) {}

void ContinueOffer::SetCountState() {
    PENDING("ContinueOffer.SetCountState");
}

bool ContinueOffer::isShown() const {
    PENDING("ContinueOffer.isShown");
    // A caller that asks goes on as if no offer were open.
    return false;
}

void ContinueOffer::hide() {
    PENDING("ContinueOffer.hide");
}

void ContinueOffer::InsAddStepEffect(Ref<Object>, int) {
    PENDING("ContinueOffer.InsAddStepEffect");
}

COMPONENT(Hammers) {}

void Hammers::UsePopBoom(int) {
    PENDING("Hammers.UsePopBoom");
}

void Hammers::press(GridPos) {
    PENDING("Hammers.press");
}

// Lists no fields, so showNextLevel() below reaches the page through PopUpHost's Replay instead of
// the component's own.
COMPONENT(ReplayPage) {}

void ReplayPage::IsRestart() {
    PENDING("ReplayPage.IsRestart");
}

// Writes the level's number before the page appears, then swaps "Restart" for "Next". The page is
// switched on directly, without panels::open().
void ReplayPage::showNextLevel(int level) {
    const PopUpHost& host = Timer::timer->popUps();
    host.comfirmLevel->text = toText(level);
    host.Replay->setActive(true);
    host.Replay->at("Restart")->setActive(false);
    host.Replay->at("Next")->setActive(true);
    PENDING("ReplayPage.showNextLevel");  // The level's room.
}

void ReplayPage::CheckPropuse() {
    PENDING("ReplayPage.CheckPropuse");
}

void ReplayPage::CheckPropMapCount(bool) {
    PENDING("ReplayPage.CheckPropMapCount");
}

void ReplayPage::MustUseTimeLimitMapProp() {
    PENDING("ReplayPage.MustUseTimeLimitMapProp");
}

// Slides the bar to the height of `pos_down` in half a second and keeps its x. The two counts stay
// as they were last written.
void ReplayPage::ShowSoapAndStar() {
    const Ref<Object> bar = controller().SoapAndStar;
    Ulti::MoveTo(bar, Vec2(bar->localPosition().x, Timer::timer->pos_down->localPosition().y), 0.5f);
    PENDING("ReplayPage.ShowSoapAndStar");  // Writing the two numbers.
}

// Leaves the bar where it is.
void ReplayPage::HideSoapAndStar() {
    PENDING("ReplayPage.HideSoapAndStar");
}

// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/PlayCharacters.h"
#include "play/Settlement.h"
#include "play/StepCounter.h"
#include "play/TargetObj.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PopUpHost.h"

// The braces list a component's fields, as in `COMPONENT(EffectSpawner)`; an empty pair lists
// none.
COMPONENT(GameController) {}

void GameController::AfterInsMap() {
    PENDING("GameController.AfterInsMap");
}

void GameController::onCreate() {
    action = this;
}

void GameController::onStart() {
    PENDING("GameController.onStart");
}

void GameController::onUpdate() {
    PENDING("GameController.onUpdate");
}

COMPONENT(LevelGoals) {}

void LevelGoals::ShowTarget() {
    PENDING("LevelGoals.ShowTarget");
}

Sprite LevelGoals::GetTargetIconSprite(int) const {
    PENDING("LevelGoals.GetTargetIconSprite");
    return {};
}

// GoalFlights calls this once for a flight that lands while its goal still exists, with the goal's
// index and whether to match by kind or by colour. The flight lowers its own count first, so
// `Is_CollectPlay` may already be false by the time this runs.
void LevelGoals::TargetCountChange(int, Match) {
    PENDING("LevelGoals.TargetCountChange");
}

void LevelGoals::ShowStar(PieceKind) {
    PENDING("LevelGoals.ShowStar");
}

COMPONENT(TargetObj) {}

Ref<Object> TargetObj::slot(int) const {
    PENDING("TargetObj.slot");
    // `EffectSpawner::spawn` takes an empty holder to mean its own effect layer, so a OneShot
    // placed under this result lands in that layer.
    return {};
}

Ref<Object> TargetObj::icon(int) const {
    PENDING("TargetObj.icon");
    return {};
}

Ref<Text> TargetObj::countText(int) const {
    PENDING("TargetObj.countText");
    return {};
}

void TargetObj::onCreate() {
    // GoalFlights reaches the panel through `TargetObj::target` when it makes a token, works out
    // the destination and shows the hit, so this must have run before a flight touches the panel.
    target = this;
}

COMPONENT(StepCounter) {}

void StepCounter::SubStep() {
    PENDING("StepCounter.SubStep");
}

void StepCounter::WinChecker(GameMode) {
    PENDING("StepCounter.WinChecker");
}

void StepCounter::stopWarning() {
    PENDING("StepCounter.stopWarning");
}

COMPONENT(Settlement) {}

void Settlement::showGold() {
    PENDING("Settlement.showGold");
}

COMPONENT(PlayRuleCtrl) {}

float PlayRuleCtrl::GetActionTime(StateList) {
    PENDING("PlayRuleCtrl.GetActionTime");
    return 0;
}

void PlayRuleCtrl::SetLurraState(StateList) {
    PENDING("PlayRuleCtrl.SetLurraState");
}

void PlayRuleCtrl::SetState(StateList) {
    PENDING("PlayRuleCtrl.SetState");
}

COMPONENT(Fuhaocontral) {}

void Fuhaocontral::SetFuhaoState(StateList) {
    PENDING("Fuhaocontral.SetFuhaoState");
}

void Fuhaocontral::onCreate() {
    fuhao = this;
}

COMPONENT(Timer) {}

void Timer::onCreate() {
    // `EffectSpawner::shakeBoard` reads `MapDouDong` through this handle, so it must be set before
    // the board is first shaken.
    timer = this;
}

void Timer::onStart() {
    PENDING("Timer.onStart");
}

void Timer::onUpdate() {
    PENDING("Timer.onUpdate");
}

COMPONENT(LevelFlow) {}

void LevelFlow::Win() {
    PENDING("LevelFlow.Win");
}

void LevelFlow::Lost(Loss) {
    PENDING("LevelFlow.Lost");
}

void LevelFlow::Resume() {
    PENDING("LevelFlow.Resume");
}

void LevelFlow::Restart() {
    PENDING("LevelFlow.Restart");
}

void LevelFlow::NextLevel() {
    PENDING("LevelFlow.NextLevel");
}

void LevelFlow::Home() {
    PENDING("LevelFlow.Home");
}

COMPONENT(PopUpHost) {}

void PopUpHost::PopUpUI(Page) {
    PENDING("PopUpHost.PopUpUI");
}

void PopUpHost::PopUpUI(Page, int) {
    // The label is the same as for the one-argument overload, so it does not tell the two apart.
    PENDING("PopUpHost.PopUpUI");
}

void PopUpHost::PopUpUIClose() {
    PENDING("PopUpHost.PopUpUIClose");
}

void PopUpHost::ComfirmShow() {
    PENDING("PopUpHost.ComfirmShow");
}

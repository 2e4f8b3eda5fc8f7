// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/GoalFlights.h"
#include "play/effects/SpecialEffects.h"
#include "play/effects/WinEffects.h"
#include "play/win/WinUI.h"

// The empty body names no field and no handler, in contrast to COMPONENT(Settlement), which lists
// both.
COMPONENT(BreakEffects) {}

// The parameters here and below have no names because the bodies do not read them. Their types and
// order still have to match the declaration in the class, or the definition does not compile.
void BreakEffects::JewelCash(Vec2, int) {
    PENDING("BreakEffects.JewelCash");
}

void BreakEffects::BubbleSoapCash(Vec2, int) {
    PENDING("BreakEffects.BubbleSoapCash");
}

void BreakEffects::HonnyCash(Vec2, int) {
    PENDING("BreakEffects.HonnyCash");
}

void BreakEffects::SoapCash(Vec2, int) {
    PENDING("BreakEffects.SoapCash");
}

void BreakEffects::JamCash(Vec2, int) {
    PENDING("BreakEffects.JamCash");
}

void BreakEffects::PizzaBreaked(Ref<JewelObj>, int) {
    PENDING("BreakEffects.PizzaBreaked");
}

void BreakEffects::SodaBreaked(Vec2, int) {
    PENDING("BreakEffects.SodaBreaked");
}

void BreakEffects::JamBottleBreaked(Vec2, int) {
    PENDING("BreakEffects.JamBottleBreaked");
}

void BreakEffects::PotBreaked(Vec2) {
    PENDING("BreakEffects.PotBreaked");
}

void BreakEffects::JewellockBreaked(Vec2) {
    PENDING("BreakEffects.JewellockBreaked");
}

void BreakEffects::QiqiuBreaked(Vec2) {
    PENDING("BreakEffects.QiqiuBreaked");
}

void BreakEffects::FoamBreaked(Vec2) {
    PENDING("BreakEffects.FoamBreaked");
}

void BreakEffects::DarkCrash(Vec2) {
    PENDING("BreakEffects.DarkCrash");
}

void BreakEffects::IceCrash(Vec2) {
    PENDING("BreakEffects.IceCrash");
}

void BreakEffects::LockCrash(Vec2) {
    PENDING("BreakEffects.LockCrash");
}

void BreakEffects::PinggaiCrash(Vec2, int) {
    PENDING("BreakEffects.PinggaiCrash");
}

// Returns an empty Ref, so a caller has to test the result before it reaches through it.
Ref<Object> BreakEffects::YaoshiCollect(Vec2) {
    PENDING("BreakEffects.YaoshiCollect");
    return {};
}

void BreakEffects::GuanziBreak(Vec2) {
    PENDING("BreakEffects.GuanziBreak");
}

void BreakEffects::ChainboxCash(Vec2, int, int) {
    PENDING("BreakEffects.ChainboxCash");
}

void BreakEffects::Chainbox_BCash(Ref<JewelObj>) {
    PENDING("BreakEffects.Chainbox_BCash");
}

COMPONENT(EffectSpawner) {}

// The result is an empty Ref for every name, position and parent. Code that wants to move, hide or
// keep the spawned object must allow for getting none.
Ref<Object> EffectSpawner::spawn(const std::string&, Vec3, float, Ref<Object>) {
    PENDING("EffectSpawner.spawn");
    return {};
}

void EffectSpawner::SetLevel(int) {
    PENDING("EffectSpawner.SetLevel");
}

void EffectSpawner::SetGold(int) {
    PENDING("EffectSpawner.SetGold");
}

void EffectSpawner::SetScore(int) {
    PENDING("EffectSpawner.SetScore");
}

// StepCounter::SubStep() passes the count after taking off the step, so a move made with 10 steps
// left arrives here as 9. The call comes before the test of GameState, and thus in every state.
void EffectSpawner::SetStep(int) {
    PENDING("EffectSpawner.SetStep");
}

void EffectSpawner::StepDoudong() {
    PENDING("EffectSpawner.StepDoudong");
}

void EffectSpawner::ComBoInc() {
    PENDING("EffectSpawner.ComBoInc");
}

// SubStep() calls this for a move closed while playing or paused, after the praise has read the
// combo. The controller's own combo is not reset here but at the end of SubStep().
void EffectSpawner::ComBoClean() {
    PENDING("EffectSpawner.ComBoClean");
}

void EffectSpawner::ContinueCombo() {
    PENDING("EffectSpawner.ContinueCombo");
}

void EffectSpawner::CellLight(const List<GridPos>&) {
    PENDING("EffectSpawner.CellLight");
}

void EffectSpawner::shakeBoard(const std::string&) {
    PENDING("EffectSpawner.shakeBoard");
}

// Registers this spawner as the shared one. SubStep() reaches through `effect` without a test, so
// a spawner has to be created before the first move is closed. If a second one is created, it
// takes the place of the first.
void EffectSpawner::onCreate() {
    effect = this;
}

COMPONENT(GoalFlights) {}

void GoalFlights::TargetMove(Ref<JewelObj>, Vec2, int, Ref<Object>, float) {
    PENDING("GoalFlights.TargetMove");
}

void GoalFlights::BaomihuaTargetMove(Ref<JewelObj>, Vec2, int, float) {
    PENDING("GoalFlights.BaomihuaTargetMove");
}

void GoalFlights::ObjTargetMove(Vec2, Token, int) {
    PENDING("GoalFlights.ObjTargetMove");
}

void GoalFlights::TargetJiMove(Vec2, int) {
    PENDING("GoalFlights.TargetJiMove");
}

COMPONENT(SpecialEffects) {}

// Like MGENext() below, this gives back an empty Ref, whatever the two points are.
Ref<Object> SpecialEffects::MGE(Vec2, Vec2) {
    PENDING("SpecialEffects.MGE");
    return {};
}

Ref<Object> SpecialEffects::MGENext(Vec2, Vec2) {
    PENDING("SpecialEffects.MGENext");
    return {};
}

void SpecialEffects::HechengLightning(Ref<JewelObj>, Ref<JewelObj>, float) {
    PENDING("SpecialEffects.HechengLightning");
}

void SpecialEffects::HechengEnd(Vec2) {
    PENDING("SpecialEffects.HechengEnd");
}

void SpecialEffects::AddPowerAnim(int, Vec2) {
    PENDING("SpecialEffects.AddPowerAnim");
}

void SpecialEffects::PopUseAnim(int, Vec2, Power) {
    PENDING("SpecialEffects.PopUseAnim");
}

void SpecialEffects::UsePropBoom(int, Vec2) {
    PENDING("SpecialEffects.UsePropBoom");
}

COMPONENT(JewelBoomAni) {}

COMPONENT(WinEffects) {}

// praiseCascade() passes 1, 2 or 3, from the mildest praise to the strongest, and returns before
// this call when the combo is below 4, so 0 does not come from there. The voice for the same word
// has already been started by then.
void WinEffects::PraiseAnim(int) {
    PENDING("WinEffects.PraiseAnim");
}

void WinEffects::AddGoldAni(Vec2) {
    PENDING("WinEffects.AddGoldAni");
}

void WinEffects::JewelRearrange_back(List<Ref<Object>>, Vec2) {
    PENDING("WinEffects.JewelRearrange_back");
}

void WinEffects::JewelRearrange_out(List<Ref<JewelObj>>) {
    PENDING("WinEffects.JewelRearrange_out");
}

COMPONENT(WinUI) {}

void WinUI::Next() {
    PENDING("WinUI.Next");
}

void WinUI::Back() {
    PENDING("WinUI.Back");
}

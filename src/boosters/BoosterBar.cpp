/*
 * Draws the booster slots from the player's inventory: counts, time left, locks and armed markers.
 * `ChangePropCount` is the full redraw, and its last step switches the per-frame `PlayPropTimer`
 * on or off. While on, that component sweeps expired copies and asks for another full redraw if
 * something went, or else just rewrites the times. The lists run parallel and are indexed by type
 * - 1, so the type constants have to start at 1 without gaps. A tap changes nothing here and goes
 * on to the hammers.
 */
#include "boosters/BoosterBar.h"

#include "boosters/BarBoosters.h"
#include "boosters/Hammers.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "play/GameController.h"

COMPONENT(PlayPropTimer) {}

COMPONENT(BoosterBar) {
    FIELD(slots);
    FIELD(PropCount);
    FIELD(numchange);
    FIELD(PopBoomTx);
    FIELD(PopTipsEffectPre);
    FIELD(PropIn);
    OPTIONAL_FIELD(propui);
    HANDLER(tap);
}

namespace {

// `showTimesLeft` dereferences `timedKind` for these types without a check, so a type that has no
// timed kind must stay out.
constexpr int hammerTypes[] = {BarBooster::smallHammer, BarBooster::crossHammer, BarBooster::scatterHammer};
constexpr float countUpDelay = 0.3f, markerSeconds = 0.2f, flyInSeconds = 2;

bool sweepHammers() {
    return boosterStock::sweepExpired(DataLoader::player,
                                      {BoosterKind::PropLv1, BoosterKind::PropLv2, BoosterKind::PropLv3});
}

}  // namespace

void PlayPropTimer::onUpdate() {
    BoosterBar& bar = controller().boosterBar();
    if (sweepHammers())
        bar.SetPropCount();
    else
        bar.showTimesLeft();
}

void BoosterBar::CheckTimelimitProp() {
    sweepHammers();
    SetPropCount();
}

void BoosterBar::ChangePropCount(bool is_shore) {
    for (int type = 1; type <= slots.size(); ++type) {
        const int total = BarBooster::ofType(type).stock();
        Text& count = *PropCount[type - 1];
        // The label on screen serves as the old count: with 2 shown and 5 in stock it stays at 2
        // for 0.3 seconds, and then `countUp` writes 5. A count that fell or stayed the same is
        // written at once, and so is the shuffle's, for which `numchange` has no flash.
        if (!is_shore && type != BarBooster::shuffle && parseInt(count.text) < total)
            TimeMgr::Wait(countUpDelay, [this, type] { countUp(type); });
        else
            count.text = toText(total);
        count.object().parent()->setActive(total > 0);
        slots[type - 1]->at("Add")->setActive(total < 1);
    }
    CheckPropuse();
    object().require<PlayPropTimer>()->setEnabled(showTimesLeft());
}

void BoosterBar::countUp(int type) {
    sounds().BuyProp02();
    // The stock is read afresh, since it may have changed during the delay.
    PropCount[type - 1]->text = toText(BarBooster::ofType(type).stock());
    numchange[type - 1]->setActive(true);
    Func::DelayedSetable(markerSeconds, numchange[type - 1], false);
}

bool BoosterBar::showTimesLeft() {
    bool anyTimed = false;
    for (const int type : hammerTypes) {
        const BoosterKind kind = *BarBooster::ofType(type).timedKind;
        const bool timed = !DataLoader::player.timeLimitedPropsList.of(kind).empty();
        slots[type - 1]->at("Time_back")->setActive(timed);
        if (timed) slots[type - 1]->at<Text>("Time_back/Time")->text = timeLeftText(kind);
        // There is no early return, because the remaining slots still need their labels updated.
        anyTimed |= timed;
    }
    return anyTimed;
}

void BoosterBar::CheckPropuse() {
    for (const int type : hammerTypes) {
        const bool locked =
            GameController::isMainLevel() && PLayerInfo::MapPlayer->Level < BarBooster::ofType(type).firstLevel;
        slots[type - 1]->setActive(!locked);
        // The lock is a sibling of the slot; as a child it would vanish with the slot that it
        // replaces.
        slots[type - 1]->at("../Iconlock")->setActive(locked);
    }
}

void BoosterBar::TipsForUseProp() {
    for (int type = BarBooster::scatterHammer; type >= BarBooster::smallHammer; --type) {
        if (DataLoader::player.*BarBooster::ofType(type).owned < 1) continue;
        PopTipsEffect = instantiate(PopTipsEffectPre, slots[type - 1]);
        return;
    }
}

void BoosterBar::PropUseAnim() {
    const std::pair<const char*, bool> icons[] = {{"addstep", GameController::is_Addstep},
                                                  {"boomlight", GameController::is_PopBoomAndHV},
                                                  {"six", GameController::is_PopSix},
                                                  {"magic", GameController::is_PopMagic}};
    const Ref<Object> row = PropIn->at("Icon");
    int chosen = 0;
    // `BoosterPlacement` clears these flags as it applies the boosters, so this must run before
    // `PopUse` to show them.
    for (const auto& [name, shown] : icons) {
        row->at(name)->setActive(shown);
        chosen += shown;
    }
    if (chosen == 0) return;

    // One icon makes the row 150 wide, and four make it 630.
    row->setSize({160 * chosen - 10, 150});
    PropIn->setActive(true);
    Func::PlayAnim(PropIn, "PlayPropIn");
    Func::DelayedSetable(flyInSeconds, PropIn, false);
}

void BoosterBar::showArmed(int type) {
    destroy(PopTipsEffect);
    PopBoomTx[type - 1]->setActive(true);
}

void BoosterBar::hidePopBoomTx() {
    for (const Ref<Object>& indicator : PopBoomTx) indicator->setActive(false);
}

void BoosterBar::checkpopuse(int level) {
    constexpr int firstLevelWithBoosters = 12;
    for (const Ref<Object>& each : propui)
        if (each) each->setActive(level >= firstLevelWithBoosters);
}

void BoosterBar::tap(int type) {
    controller().hammers().UsePopBoom(type);
}

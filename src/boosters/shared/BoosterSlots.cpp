/*
 * Draws a row of booster slots from the player's stock and turns taps into a choice. The redrawing
 * methods walk `PreLevelBooster::all()`, and `setChosen` keeps `choice` and the slot's two
 * pictures in step. `CheckPropuse` has to run before `CheckTimeLimitMapProp`, because `showCount`
 * reads the lock that it sets. A `MapPropTimer` on the same object refreshes the clocks and calls
 * back into the slots when a timed booster ends.
 */
#include "boosters/shared/BoosterSlots.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"

COMPONENT(BoosterSlots) {
    FIELD(_PropTimer);
    FIELD(onEmptySlot);
    FIELD(onChosen);
    HANDLER(UsePlayMapPop);
}

COMPONENT(MapPropTimer) {}

namespace {

constexpr float countUpDelay = 0.5f, countUpSeconds = 0.2f;
constexpr const char* countLabel = "Btn/Text";

const List<TimeLimitedProp>& timedOf(BoosterKind kind) {
    return DataLoader::player.timeLimitedPropsList.of(kind);
}

bool hasTimed(const PreLevelBooster& booster) {
    return !timedOf(booster.kind).empty();
}

}  // namespace

// A booster that has ended but is not yet swept shows 00:00:00, since the negative rest is raised
// to zero.
std::string timeLeftText(BoosterKind kind) {
    const TimeSpan left = std::max(timedOf(kind).first().EndTime - wallclock::now(), TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

void BoosterSlots::CheckPropuse(bool allOpen) {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        // With an unlock level of 19, a player at 18 sees the lock and a player at 19 the button;
        // `allOpen` overrides both.
        const bool locked = !allOpen && DataLoader::player.Unlocklevel < booster.unlockLevel;
        const Ref<Object> slot = slotOf(booster);
        slot->at("Iconlock")->setActive(locked);
        slot->at<Text>("Iconlock/Level")->text = fmt::format("{}关解锁", booster.unlockLevel);
        slot->at("Btn")->setActive(!locked);
    }
}

void BoosterSlots::CheckTimeLimitMapProp(bool redrawAdvert) {
    List<BoosterKind> kinds;
    for (const PreLevelBooster& booster : PreLevelBooster::all()) kinds.add(booster.kind);
    // The sweep comes first because `hasTimed` takes whatever entry is left in the list for a
    // running one.
    boosterStock::sweepExpired(DataLoader::player, kinds);

    bool anyTimed = false;
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        if (booster.owned() < 1) setChosen(booster, false);
        showTimeLeft(booster);
        showCount(booster);
        anyTimed |= hasTimed(booster);
    }
    // `MapPropTimer` itself calls this method when a booster ends, so the timer switches itself
    // off here after the last one.
    _PropTimer->setEnabled(anyTimed);
    if (redrawAdvert) checkpropad();
}

void BoosterSlots::showTimeLeft(const PreLevelBooster& booster) {
    const Ref<Object> clock = slotOf(booster)->at("Btn/Time_back");
    clock->setActive(hasTimed(booster));
    if (hasTimed(booster)) clock->at<Text>("Time")->text = timeLeftText(booster.kind);
}

void BoosterSlots::showCount(const PreLevelBooster& booster) {
    const Ref<Object> slot = slotOf(booster);
    slot->at<Text>(countLabel)->text = toText(booster.owned());
    // The plus sign belongs to an open slot with nothing in stock; a locked slot shows its lock
    // instead.
    slot->at("Add")->setActive(booster.owned() == 0 && !slot->at("Iconlock")->active());
}

// The preselect level can lie above the unlock level: at level 10 the bomb's slot is open, but a
// timed bomb is chosen unasked only from 11 on. Boosters that are already chosen stay so.
void BoosterSlots::MustUseTimeLimitMapProp() {
    for (const PreLevelBooster& booster : PreLevelBooster::all())
        if (hasTimed(booster) && DataLoader::player.Unlocklevel >= booster.preselectLevel) setChosen(booster, true);
}

void BoosterSlots::AdMustUseTimeLimitMapProp(const BoosterChoice& won) {
    for (const PreLevelBooster& booster : PreLevelBooster::all())
        if (won.*booster.chosen) setChosen(booster, true);
    // The win may have filled the slot that carried the advert button, so the offer is drawn anew.
    checkpropad();
}

void BoosterSlots::UsePlayMapPop(int type) {
    if (!takesTaps) return;
    sounds().ClickProp();
    const PreLevelBooster* booster = PreLevelBooster::ofType(type);
    if (!booster) return;

    slotOf(*booster)->require<Animator>()->play("newmission");
    // Unchoosing is tested before the stock, so a chosen booster can be tapped off whatever is
    // left of it. It raises no event; `onChosen` follows only a new choice.
    if (choice.*booster->chosen) return setChosen(*booster, false);
    if (booster->owned() < 1) return onEmptySlot.invoke(type);
    setChosen(*booster, true);
    onChosen.invoke(type);
}

void BoosterSlots::setChosen(const PreLevelBooster& booster, bool chosen) {
    choice.*booster.chosen = chosen;
    slotOf(booster)->at("Unchosen")->setActive(!chosen);
    slotOf(booster)->at("Chosen")->setActive(chosen);
}

void BoosterSlots::clearChoice() {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) setChosen(booster, false);
}

void BoosterSlots::showPurchase() {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        const Ref<Object> slot = slotOf(booster);
        // The label still holds the number drawn last, which makes it the record of the count
        // before the purchase. If it says 2 and the player now owns 5, the slot is animated: the 5
        // appears after 0.5 s, and the effect ends with a sound at 0.7 s.
        if (slot->at<Text>(countLabel)->text == toText(booster.owned())) continue;
        slot->at("Add")->setActive(false);
        // The booster may be captured by reference because the rows of `all()` are static and
        // outlive the wait.
        TimeMgr::Wait(countUpDelay, [this, &booster, slot] {
            showCount(booster);
            slot->at("NumChange")->setActive(true);
        });
        TimeMgr::Wait(countUpDelay + countUpSeconds, [slot] {
            slot->at("NumChange")->setActive(false);
            sounds().BuyProp02();
        });
    }
    checkpropad();
}

void BoosterSlots::checkpropad() {
    List<const PreLevelBooster*> candidates;
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        // Old buttons are removed from every slot before the early return below, so the offer also
        // vanishes when adverts are off or no slot is empty.
        destroyNow(slotOf(booster)->find("ShowAd"));
        const bool reached = DataLoader::player.Unlocklevel >= booster.unlockLevel;
        if (booster.advertReward != 0 && reached && booster.owned() == 0) candidates.add(&booster);
    }
    if (!offersAdverts || !DataBaseLoad::IsGGdaoju || candidates.empty()) return;

    // The index starts at 0 and the size must stay an excluded bound, or the draw could run past
    // the list.
    const PreLevelBooster& offered = *candidates[rng::range(0, candidates.size())];
    const Ref<Object> button = instantiate(loadTemplate("Prefabs/ShowAdBtn"), slotOf(offered));
    button->name = "ShowAd";
    button->require<Button>()->onClick.addListener([this, &offered] {
        // `takesTaps` is read at the tap, not when the button is made, so later changes to it
        // count.
        if (takesTaps) adverts::GuangGaoReward(GuanggaoRewardType(offered.advertReward), AdvertType::Booster);
    });
}

// Between endings only the clock texts change. When a booster ends, the full check sweeps it,
// redraws all slots and moves the advert offer; the loop then asks `hasTimed` afresh for the rows
// that remain.
void MapPropTimer::onUpdate() {
    BoosterSlots& slots = *object().require<BoosterSlots>();
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        if (!hasTimed(booster)) continue;
        if (timedOf(booster.kind).first().EndTime < wallclock::now())
            slots.CheckTimeLimitMapProp();
        else
            slots.showTimeLeft(booster);
    }
}

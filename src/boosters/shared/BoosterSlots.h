#pragma once

#include "boosters/shared/PreLevelBoosters.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class MapPropTimer;

/// What is left of the timed booster of that kind which ends first, as "HH:mm:ss" without whole days.
/// The player must hold one.
std::string timeLeftText(BoosterKind kind);

/// The row of four boosters (props) to choose from before a level, in the level pop-up and on the replay page.
/// Its template is "boosters/Slots". A `type` is a `PreLevelBooster::type`.
class BoosterSlots : public Component {
public:
    Ref<MapPropTimer> _PropTimer;

    BoosterChoice choice;
    bool takesTaps = true;
    /// Off on the page of a lost level, which has an advert of its own.
    bool offersAdverts = true;
    /// The player has tapped a booster of which there is none, or has chosen one.
    Event<int> onEmptySlot, onChosen;

    /// Locks the slots that the player has not reached. Bar and jigsaw levels have `allOpen`.
    void CheckPropuse(bool allOpen);
    /// Drops the timed boosters that have ended, unchooses what is no longer owned, and redraws the slots.
    void CheckTimeLimitMapProp(bool redrawAdvert = true);
    /// Chooses each booster of which the player holds a timed one.
    void MustUseTimeLimitMapProp();
    /// Chooses what an advert has just given.
    void AdMustUseTimeLimitMapProp(const BoosterChoice& won);
    /// A tap on a slot.
    void UsePlayMapPop(int type);
    void clearChoice();
    /// Lets the numbers that a purchase has outdated rise to the true ones.
    void showPurchase();
    /// Moves the advert offer to an empty slot drawn at random, if adverts are on.
    void checkpropad();

    Ref<Object> slotOf(const PreLevelBooster& booster) const { return at(booster.slotName); }
    void showTimeLeft(const PreLevelBooster& booster);

private:
    void setChosen(const PreLevelBooster& booster, bool chosen);
    void showCount(const PreLevelBooster& booster);
};

/// Runs the slots' countdowns. It is enabled only while there is one.
class MapPropTimer : public Component {
public:
    void onUpdate() override;
};

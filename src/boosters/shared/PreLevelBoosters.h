#pragma once

#include <array>

#include "core/player/TimeLimitedProps.h"

/// The boosters chosen for a try: the five-match and the six-match magic, the multi-bomb and three more steps.
struct BoosterChoice {
    bool Is_PopMagic = false, Is_PopSix = false, Is_PopBoomAndHV = false, Is_PopAddStep = false;

    /// Without those of which the player has none left.
    BoosterChoice stillOwned() const;
};

/// One of the four boosters that are chosen before a level.
struct PreLevelBooster {
    /// In the order of their slots.
    static const std::array<PreLevelBooster, 4>& all();
    /// Null for an unknown type.
    static const PreLevelBooster* ofType(int type);

    /// Timed and permanent together.
    int owned() const;
    /// Trades coins for boosters, reports it and saves. False, with nothing changed, if the player lacks the coins.
    bool buy(int cost, int count) const;

    BoosterKind kind;
    /// Its number on the slots' buttons and in the shop's table.
    int type;
    bool BoosterChoice::* chosen;
    const char* slotName;
    /// For the player and for the analytics.
    const char* name;
    const char* picture;
    /// The unlocked levels from which its slot is open, and from which a timed one is chosen unasked.
    int unlockLevel, preselectLevel;
    /// The reward row of the advert that gives one; 0 for none.
    int advertReward;
    /// On the pages that sell one of it or three; 0 where three are not sold. The shops sell it by the table.
    int priceOfOne, priceOfThree;
};

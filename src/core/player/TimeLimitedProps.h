#pragma once

#include <array>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

struct Player;

/// The boosters that also come in a timed form, by their `PropType`. Add 1000 for the id in a reward string.
enum class BoosterKind {
    /// The five-match colour clearer.
    Magic = 11,
    /// The six-match clearer.
    Six,
    /// The multi-bomb, counted in `Player::LihgtBoom`.
    BoomHv,
    /// The small, cross and scatter hammers.
    PropLv1,
    PropLv2,
    PropLv3,
    /// Three extra steps.
    AddStep,
};

inline constexpr std::array allBoosterKinds = {BoosterKind::Magic,   BoosterKind::Six,     BoosterKind::BoomHv,
                                               BoosterKind::PropLv1, BoosterKind::PropLv2, BoosterKind::PropLv3,
                                               BoosterKind::AddStep};

/// One timed booster in the player's inventory.
struct TimeLimitedProps {
    /// A `BoosterKind`. A unit of an unknown kind is kept, but never used.
    int PropType = 0;
    DateTime EndTime;

    bool operator==(const TimeLimitedProps&) const = default;
};

/// A unit as `TimeLimitedPropsList` lists it.
struct TimeLimitedProp {
    /// Its position in `Player::MyTimeLimitedProps`, valid until that list changes.
    int PropsIndex = 0;
    DateTime EndTime;
};

/// The inventory by kind, with the unit that expires first at the front of each list.
struct TimeLimitedPropsList {
    List<TimeLimitedProp> Magic, Six, BoomHv, PropLv1, PropLv2, PropLv3, AddStep;

    List<TimeLimitedProp>& of(BoosterKind kind);
    const List<TimeLimitedProp>& of(BoosterKind kind) const;
    void SortAllList();
};

/// The rules of the booster inventory. Each change saves the player and rebuilds the grouping.
namespace boosterStock {

/// The count of boosters that never expire.
int& permanent(Player& player, BoosterKind kind);
/// Timed and permanent together.
int total(const Player& player, BoosterKind kind);

void grantTimed(Player& player, BoosterKind kind, int count, int minutes);
/// Takes the timed unit that expires first, or else a permanent one. The caller has seen that there is one.
void spend(Player& player, BoosterKind kind);
/// Removes the expired units of these kinds, and says whether there were any.
bool sweepExpired(Player& player, const List<BoosterKind>& kinds);

}  // namespace boosterStock

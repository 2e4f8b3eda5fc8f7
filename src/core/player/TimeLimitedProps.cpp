/*
 * Keeps two views of the timed boosters in step: the flat inventory, and lists by kind that point
 * into it by index. One table ties each kind to its list and its permanent counter. Granting,
 * spending and sweeping change the inventory or the counter first, then save and regroup, because
 * a removal shifts the indices that the lists hold.
 */
#include "core/player/TimeLimitedProps.h"

#include "core/player/PlayerUtils.h"

namespace {

struct Stock {
    List<TimeLimitedProp> TimeLimitedPropsList::* timed;
    int Player::* permanent;
};

const Stock& stockOf(BoosterKind kind) {
    // Rows are found by position, so they must follow the order of `BoosterKind` without a gap:
    // `PropLv1` is 14 and takes row 14 - 11 = 3.
    static const List<Stock> stocks = {
        {&TimeLimitedPropsList::Magic, &Player::Magic},      {&TimeLimitedPropsList::Six, &Player::Six},
        {&TimeLimitedPropsList::BoomHv, &Player::LihgtBoom}, {&TimeLimitedPropsList::PropLv1, &Player::SingleBoom},
        {&TimeLimitedPropsList::PropLv2, &Player::CRBoom},   {&TimeLimitedPropsList::PropLv3, &Player::SplitBoom},
        {&TimeLimitedPropsList::AddStep, &Player::AddStep},
    };
    return stocks[static_cast<int>(kind) - static_cast<int>(BoosterKind::Magic)];
}

void saveAndRegroup(Player& player) {
    PlayerUtils::playerSave(player);
    PlayerUtils::TimeLimitedPropsListFilter(player);
}

}  // namespace

List<TimeLimitedProp>& TimeLimitedPropsList::of(BoosterKind kind) {
    return this->*stockOf(kind).timed;
}

const List<TimeLimitedProp>& TimeLimitedPropsList::of(BoosterKind kind) const {
    return this->*stockOf(kind).timed;
}

void TimeLimitedPropsList::SortAllList() {
    for (BoosterKind kind : allBoosterKinds)
        of(kind).sort([](const TimeLimitedProp& a, const TimeLimitedProp& b) { return a.EndTime < b.EndTime; });
}

namespace boosterStock {

// A change through this reference neither saves nor regroups by itself; `spend` does both
// afterwards.
int& permanent(Player& player, BoosterKind kind) {
    return player.*stockOf(kind).permanent;
}

// The timed part is as fresh as the last regrouping.
int total(const Player& player, BoosterKind kind) {
    return player.*stockOf(kind).permanent + player.timeLimitedPropsList.of(kind).size();
}

void grantTimed(Player& player, BoosterKind kind, int count, int minutes) {
    // The units share one end: 3 units for 30 minutes, granted at 12:00, all expire at 12:30.
    const TimeLimitedProps unit{.PropType = static_cast<int>(kind), .EndTime = wallclock::now().addMinutes(minutes)};
    for (int i = 0; i < count; ++i) player.MyTimeLimitedProps.add(unit);
    saveAndRegroup(player);
}

void spend(Player& player, BoosterKind kind) {
    // This refers into the grouping that `saveAndRegroup` rebuilds, so read the index before that
    // call.
    const List<TimeLimitedProp>& timed = player.timeLimitedPropsList.of(kind);
    if (timed.empty())
        --permanent(player, kind);
    else
        player.MyTimeLimitedProps.removeAt(timed.first().PropsIndex);
    saveAndRegroup(player);
}

bool sweepExpired(Player& player, const List<BoosterKind>& kinds) {
    const DateTime now = wallclock::now();
    const int removed = player.MyTimeLimitedProps.removeIf([&](const TimeLimitedProps& unit) {
        // A unit that ends exactly now stays, as does an expired one of a kind not asked for.
        return unit.EndTime < now && kinds.contains(static_cast<BoosterKind>(unit.PropType));
    });
    if (removed > 0) saveAndRegroup(player);
    return removed > 0;
}

}  // namespace boosterStock

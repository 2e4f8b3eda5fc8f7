/*
 * Keeps the table of the bar's four boosters and counts the player's stock, by a member pointer
 * into `Player` or, for hammers, by the timed stock's total.
 */
#include "boosters/BarBoosters.h"

#include "core/DataLoader.h"

const BarBooster& BarBooster::ofType(int type) {
    static const List<BarBooster> boosters = {
        {"小锤锤", &Player::SingleBoom, 488, 1300, BoosterKind::PropLv1, 15, 2, "小锤锤引导", 18},
        {"十字锤", &Player::CRBoom, 788, 2100, BoosterKind::PropLv2, 23, 4, "十字锤引导", 27},
        {"散弹锤", &Player::SplitBoom, 988, 2700, BoosterKind::PropLv3, 32, 6, "散弹锤引导", 36},
        {"打乱符", &Player::Shuffle, 900},
    };
    // Types count from 1, so the rows must keep their order: type 4 is the shuffle.
    return boosters[type - 1];
}

int BarBooster::stock() const {
    return timedKind ? boosterStock::total(DataLoader::player, *timedKind) : DataLoader::player.*owned;
}

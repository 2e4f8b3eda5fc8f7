#pragma once

#include "core/tables/RewardTables.h"

/// Where a rewarded advert is offered, which also decides what follows it. The server knows these numbers.
enum class AdvertType {
    MapGift = 1,
    Mission,
    Spare,
    TourDog,
    ActivityChance,
    Continue,
    Booster,
    DoubleCoins,
    Energy,
    Replay,
    DoubleHarvest,
    HarvestNow,
    Lottery,
    /// The server has no part in this one: call `adverts::show`.
    CashTask,
};

/// Guanggao: the adverts' rows of the reward table.
enum class GuanggaoRewardType {
    GuanggaoA1 = 23,
    GuanggaoA2 = 24,
    GuanggaoA3 = 25,
    GuanggaoB1 = 26,
    GuanggaoC1 = 27,
    /// No goods: for the types whose reward is a service.
    GuanggaoD1 = 28,
    /// A timed five-match piece, six-match piece, and three more steps.
    Guanggaowuxiao = 29,
    Guanggaoliuxiao = 30,
    Guanggaojiasanbu = 79,
};

/// The server allows an advert, the host shows it, the server confirms it, and only then is its reward given.
namespace adverts {

/// What every offer's button calls. If the server or the player says no, nothing more happens.
void GuangGaoReward(GuanggaoRewardType row, AdvertType type);

/// Has the host show an advert. It takes the place of any that was abandoned.
void show(AdvertType type, RewardConfig reward = {});
/// The advert shown last was watched to its end. Each is confirmed once.
void confirmWatched();
/// Sends again a confirmation whose answer was lost, if there is one and it is not out already.
void confirmLost();

}  // namespace adverts

namespace Protocal {

enum class AdvertStep { Ask = 1, Confirm = 2 };

/// A reply without a chance left clears the type's switch in `DataBaseLoad`.
void GetGuanggaoRewaed(const RewardConfig& Reward, AdvertStep datatype, AdvertType adtype);
void SetAdLog(AdvertType adtype);

}  // namespace Protocal

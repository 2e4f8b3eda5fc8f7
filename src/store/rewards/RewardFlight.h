#pragma once

#include "engine/scene/Object.h"
#include "store/rewards/Rewards.h"

/// Shows goods arriving in the home scene's counters. It grants nothing, and away from home it does nothing.
namespace RewardFlight {

/// One icon for each item flies from the middle of the screen: a string's one by one, a row's all at once.
void GetRewardAni(std::string_view Data);
void GetRewardAni(const RewardConfig& Reward);

/// Flies a child of the HUD to the counter of that good, where it is destroyed; at once, if there is no such counter.
void launch(const Ref<Object>& icon, PropId id);
void bumpCounterOf(PropId id);

/// The label beside the coins: "-num" for coins spent, "+num" for coins gained. One at a time.
void SoapInc(int num);
void showCoinsGained(int num);

}  // namespace RewardFlight

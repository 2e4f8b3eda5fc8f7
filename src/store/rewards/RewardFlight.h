#pragma once

#include "core/PropObj.h"
#include "store/rewards/Rewards.h"

/// Shows goods arriving in the home scene's counters. It grants nothing, and away from home it does nothing.
namespace RewardFlight {

/// One icon for each item flies from the middle of the screen: a string's one by one, a row's all at once.
void GetRewardAni(std::string_view Data);
void GetRewardAni(const RewardConfig& Reward);
/// The flight of a row's goods, given as a reward string.
void flyRowGoods(std::string_view goods);

PropObj::Kind counterOf(PropId id);
/// Flies an icon from where it is to a counter, and destroys it there; at once, for no counter. Only at home.
void launch(const Ref<Object>& icon, PropObj::Kind counter);
void bump(PropObj::Kind counter);

/// The label beside the coins: "-num" for coins spent, "+num" for coins gained. One at a time.
void SoapInc(int num);
void showCoinsGained(int num);

}  // namespace RewardFlight

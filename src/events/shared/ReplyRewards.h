#pragma once

#include <string>

#include "store/rewards/RewardPopup.h"

/// What a server reply grants, wherever it finds the player.
namespace ReplyRewards {

/// Grants and saves at once; the reward pop-up shows it only at home.
void give(const std::string& reward, RewardSource source);

}  // namespace ReplyRewards

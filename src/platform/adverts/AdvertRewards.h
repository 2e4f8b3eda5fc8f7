#pragma once

#include "platform/adverts/RewardedAdverts.h"

// What adverts do to the rest of the game. Replies come in any scene, so each step minds where the player is.
namespace adverts {

/// Grants the row's goods, and then the service of that type.
void giveReward(AdvertType type, const RewardConfig& row);
void refreshGiftIcon();

}  // namespace adverts

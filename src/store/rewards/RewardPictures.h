#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Object.h"
#include "store/rewards/Rewards.h"

/// How goods look, wherever they are shown.
namespace RewardPictures {

Sprite propsp(RewardSlot slot);
/// A timed booster looks like the lasting one, unlimited energy like energy, and an unknown good like a parcel.
Sprite of(PropId id);
/// Piles of coins, from 0, the smallest, to 5.
Sprite ShopCoinIcon(int pile);

/// Gives an image the good's picture, and shows its child "Timer" or "Infinite" if the good is timed.
void dress(Object& image, RewardItem item);
/// Fills the children "Image" and "Text" of the slots with a bag's goods, and hides the slots left over.
/// The coins take no slot: their number is returned.
int fillSlots(Object& slots, std::string_view propData);

}  // namespace RewardPictures

/*
 * Grants through the home reward pop-up when the home scene exists, and otherwise adds and saves
 * the reward directly.
 */
#include "events/shared/ReplyRewards.h"

#include "home/CameraMovement.h"

namespace ReplyRewards {

void give(const std::string& reward, RewardSource source) {
    if (CameraMovement::mcamera) return home().rewards().GetPropShow(reward, source);
    Rewards::incprop(reward);
    Rewards::save();
}

}  // namespace ReplyRewards

#pragma once

#include "core/player/Player.h"

/// Keeps the player in the preferences, one key for each field, and on the server.
namespace PlayerUtils {

/// Reads the stored player, without its expired timed boosters, and writes nothing.
/// A missing key gives a newcomer's value. So does a damaged one, with a warning; of a list, only the bad item is lost.
Player Load();
void playerSave(const Player& player);
/// Uploads the profile. Call it when the network check passes.
void playerSaveOnline(const Player& player);

/// Rebuilds `timeLimitedPropsList` from `MyTimeLimitedProps`.
void TimeLimitedPropsListFilter(Player& player);

}  // namespace PlayerUtils

#pragma once

#include <optional>
#include <string>

#include "platform/host/VelloqSDkCtrl.h"

/// A web page shared by the player, with a line drawn from the share texts `asset` and the player's level, avatar,
/// name and id; none when the texts hold no line to draw.
std::optional<VelloqSDkCtrl::SharedPage> playerSharePage(const char* asset, const std::string& url, int flag);

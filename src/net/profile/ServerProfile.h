#pragma once

#include <optional>

#include "core/player/Player.h"
#include "core/player/SceneConfiguration.h"

class Json;

/// A profile reply, read whole before anything is changed.
struct ServerProfile {
    /// What the reply leaves out of the player stays as in `earlier`. `localSkins` says how many rooms each scene has.
    /// Throws `Error` if any of it is malformed.
    static ServerProfile read(const Json& reply, const Player& earlier, const List<SceneConfiguration>& localSkins);

    /// In the form of `Player::ToSaveString`; empty for an account that has never saved.
    std::string recordText;
    /// The record is that of another account, which holds the player's WeChat id.
    bool boundToWeixin = false;
    Player player;
    /// Empty when the record names no choices.
    List<SceneConfiguration> roomSkins;
    std::optional<DailySign> signIns;
    /// The day of the last WeChat daily claim.
    DateTime weixinDay;
    std::optional<DateTime> serverTime;
};

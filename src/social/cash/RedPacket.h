#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// HongBao: the cash activity's red packet for a player new to it, in the home scene and on the win screen. Its page
/// "Close" is the sealed packet, "Open" shows the points. It grants nothing: the points are the server's already.
class RedPacket : public Component {
public:
    /// The preferences: 1 while a packet waits, and its points.
    static constexpr const char* waitingKey = "HongBao";
    static constexpr const char* pointsKey = "HongBaoreward";

    /// Whether a packet waits for the player, with the activity's record there.
    static bool waits();
    /// Makes one under `parent`, with the pictures of the atlas "HongBao", and marks it shown.
    static Ref<RedPacket> show(const Ref<Object>& parent);

    /// What "收下" does; without it the packet only hides.
    std::function<void()> onTaken;
    /// The backdrop and the back key close it too.
    bool backdropCloses = false;

    void Open();
    void Take();
    void TapBackdrop();
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// HongBao: the cash activity's red packet. Its page "Close" is the sealed one, "Open" shows the sum.
class RedPacket : public Component {
public:
    /// The preferences: 1 while a packet waits, and its points.
    static constexpr const char* waitingKey = "HongBao";
    static constexpr const char* pointsKey = "HongBaoreward";

    Event<> onTaken;

    void Open();
    void Take();
};

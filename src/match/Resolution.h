#pragma once

#include "board/GraphInfo.h"
#include "engine/scene/Component.h"

/// Clears the queued matches, wave by wave, until the board rests.
class Resolution : public Component {
public:
    /// Queues the matches of a cascade.
    void JewelProcess(List<MatchingGraphInfo> list);
    /// One wave. Called on every stable frame.
    void DestroyJewelList();
    /// Queues the bombs that owe their second blast.
    void CheckBoomPower();
    /// Arms the refill, unless a combination or a blast is running: their end asks for it.
    void dropjewel();
    /// The same after 0.2 s.
    void dropjewelLate();
    /// Sets `Is_stable` when every piece rests and nothing is left to spawn.
    void CheckJewelStable();
    /// The character's reaction to the cascade.
    void CheckCombo();
};

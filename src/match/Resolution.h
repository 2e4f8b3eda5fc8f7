#pragma once

#include "board/GraphInfo.h"
#include "engine/scene/Component.h"

class JewelObj;

/// Clears the queued matches, wave by wave, until the board rests.
class Resolution : public Component {
public:
    /// Queues the matches of a cascade.
    void JewelProcess(List<MatchingGraphInfo> list);
    /// Those of a swap, in which the player moved `obj1`. A colour or six piece fires in their place.
    void JewelProcess(List<MatchingGraphInfo> list, Ref<JewelObj> obj1, Ref<JewelObj> obj2);
    /// Counts one more wave of the move, and with the first the move itself.
    void countWave();
    /// One wave. Called on every stable frame.
    void DestroyJewelList();
    /// Queues the bombs that owe their second blast.
    void CheckBoomPower();
    /// Arms the refill, unless a combination or a blast is running: their end asks for it.
    void dropjewel();
    /// The same after 0.2 s. A three-match asks for it, and the wave's own `dropjewel` then sets the usual delay.
    void dropjewelLate();
    /// Sets `Is_stable` when every piece rests and nothing is left to spawn.
    void CheckJewelStable();
    /// The character's reaction to the cascade.
    void CheckCombo();

private:
    void clearWave();
    void endResolution();
    void armRefill(float delay);
};

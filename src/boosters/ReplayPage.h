#pragma once

#include "engine/scene/Component.h"

/// The page that starts the next try or the next level, with its booster slots.
class ReplayPage : public Component {
public:
    /// Opens it when the continue offer is closed.
    void IsRestart();
    /// Shows it for main level `level`, with "Next" in place of "Restart", and with its room.
    void showNextLevel(int level);
    /// Locks and unlocks the slots by the player's progress.
    void CheckPropuse();
    void CheckPropMapCount(bool is_adshow);
    /// Chooses the timed boosters for the next try.
    void MustUseTimeLimitMapProp();
    /// Slide the coin and star counters in and out.
    void ShowSoapAndStar();
    void HideSoapAndStar();
};

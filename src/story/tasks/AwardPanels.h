#pragma once

// Panels and a control for a scene that asks the player to confirm a task's award. The shipped scenes have none.

#include "engine/input/Collider.h"
#include "engine/scene/Component.h"

/// Sits on a panel that offers a task's furniture.
class MissionAward : public Component {
public:
    /// Accepts the piece, which ends the furniture stage.
    void ConfirmMissionAward();
    /// Declines it. A task that was only chosen so far costs nothing.
    void CloseMissionAward();
};

/// Sits on a panel that shows a finished task's reward.
class RewardUI : public Component {
public:
    /// The next press closes the panel and commits the task.
    bool Is_reward = false;

    void ShowRewardUI() { object().setActive(true); }
    void CloseRewardUI();

    void onUpdate() override;
};

/// A control of a task row that works only with a network.
class MissionCompleteBtn : public Component, public ColliderHandler {
public:
    bool is_checkIn = false;

    void onPress() override;
};

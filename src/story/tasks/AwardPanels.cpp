/*
 * Passes the player's presses on award panels to the home controller and the task flow. Accepting
 * a piece raises the flag that `TaskLiucheng` waits for, declining it drops the pending choice,
 * and dismissing a reward commits the task. The panels hide themselves, while the progress itself
 * stays in the player record and `TaskFlow`.
 */
#include "story/tasks/AwardPanels.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "story/GestureScrollRect.h"
#include "story/dialogue/HouseCast.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(MissionAward) {
    HANDLER(ConfirmMissionAward);
    HANDLER(CloseMissionAward);
}

COMPONENT(RewardUI) {
    FIELD(Is_reward);
    HANDLER(ShowRewardUI);
    HANDLER(CloseRewardUI);
}

COMPONENT(MissionCompleteBtn) {}

void MissionAward::ConfirmMissionAward() {
    if (DataLoader::player.CompleteTaskId == Player::noTask) return;
    object().setActive(false);
    TimeMgr::Wait(0.4f, [] {
        home().is_jiesuo = false;
        home().tasks().JiesuoJiajuEnd = true;
    });
}

void MissionAward::CloseMissionAward() {
    CameraMovement& controller = home();
    controller.is_Finishmission = false;
    if (!controller.Is_Task) controller.cast().ShowNpc();
    // Has no effect once `finishMission` has cleared `curMissionId`, so a task already paid for
    // keeps its payment.
    controller.tasks().cancelChoice();
    object().setActive(false);
    controller.taskPanel().TopGameobjectSetTrue();
    controller._gestureScrollRect->setEnabled(true);
}

void RewardUI::CloseRewardUI() {
    sounds().Click();
    Is_reward = false;
    object().setActive(false);
}

void RewardUI::onUpdate() {
    // `Is_reward` drops on closing, so one press commits the task once.
    if (!Is_reward || !input::pointerPressed()) return;
    CloseRewardUI();
    home().showCounts();
    home().tasks().MissionComplete();
}

void MissionCompleteBtn::onPress() {
    if (CameraMovement::CheckNetwork())
        is_checkIn = true;
    else
        home().notices().Nolianwang();
}

// The task flow for a story that is told by the level table's columns. The shipped scenes bind none of it.

#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "home/CameraMovement.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/house/HouseFurniture.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

namespace {

// The grant waits for as long as `showRoom` says its move takes. The id is copied into the
// callback because the reference to the row may be gone by then.
void revealFurnitureOf(const Plat& level) {
    const float seconds = home()._gestureScrollRect->showRoom(parseInt(level.room));
    home().taskPanel().animation().MissionUiGoOn();
    home().cast().hidePeople();
    TimeMgr::Wait(seconds, [id = level.furnitureunlock] {
        if (home().furniture().piece(id)) home().furniture().grant(id);
    });
}

}  // namespace

void TaskFlow::AfterMapWantFinishMission(int level) {
    CameraMovement& controller = home();
    controller.is_Finishmission = true;
    curMissionId = level;
    // Levels count from 1 and rows from 0, so level 5 reads index 4. A level without a row still
    // becomes `curMissionId` but raises no story flag.
    if (!DataLoader::MyData.hasIndex(level - 1)) return;
    const Plat& row = *DataLoader::MyData[level - 1];
    // These lines can raise a flag but not lower one, so a flag that is already up survives a
    // level with an empty column.
    controller.is_jiesuo |= row.furnitureunlock != story::none;
    controller.is_juqing |= row.duibaiid != story::none;
    controller.is_fankui |= row.fankui != "-1";
    controller.is_qianzhi |= row.Qianzhiduibaiid != story::none;
}

void TaskFlow::AfterMapWantFinishMission(std::string name) {
    const int id = parseInt(name);
    Player& player = DataLoader::player;
    home()._gestureScrollRect->setEnabled(true);
    if (id == player.CompleteTaskId) {
        home().Is_Task = false;
        return;
    }
    const std::shared_ptr<Plat> level = DataLoader::MyData[id - 1];
    home().is_Finishmission = true;
    curMissionId = id;
    // The callback holds its own shared pointer, which keeps the row alive through the half
    // second.
    TimeMgr::Wait(0.5f, [this, level] {
        if (level->furnitureunlock != story::none) return revealFurnitureOf(*level);
        home().taskPanel().animation().MissionUiGoOn();
        TimeMgr::Wait(0.4f, [this] { finishMission(curMissionId); });
    });
    home().Is_Task |= level->duibaiid != story::none;
    if (player.CompleteTaskId != Player::noTask) story::addOnce(player.CurMission, player.CompleteTaskId);
}

void TaskFlow::AfterMapShowMission() {
    const Player& player = DataLoader::player;
    if (!player.NewTaskList.empty()) curMissionId = player.NewTaskList.first();
    finishMission(player.Unlocklevel);
    if (home().taskPanel().MissionParent->childCount() == 0) home().taskPanel().UpdateMissionInfo();
    home().cast().hidePeople();
    // Must be read before `MissionComplete`, which resets `CompleteTaskId`.
    home().is_MissionAni |= player.CompleteTaskId != Player::noTask;
    MissionComplete();
}

void TaskFlow::SetPlayerMission() {
    Player& player = DataLoader::player;
    const auto isDone = [&](int id) { return player.CurMission.contains(id); };
    player.Mission.clear();
    // One finished prerequisite is enough here, unlike in `queueFollowUps`: a task that needs 3
    // and 4 opens with just 3 done.
    for (const TaskAnalysis& row : DataLoader::MyTaskData)
        if (row.task.first() == story::none || row.task.indexIf(isDone) >= 0) player.Mission.add(row.Id);
}

/*
 * Carries a dialogue from its script to the state of the house after it. `GointoTask` loads the
 * script and starts `GotoDuibai`, which moves the view, clears the stage and gives the first
 * characters their places. Each of those counts down on its own, and the last one ready comes back
 * through `StartNpcDuibai`, which hands over to `TaskDuihuaCtrl`. That ends in `duihuaend`, where
 * tasks open, progress is saved and `IsInTask` is cleared.
 */
#include "story/dialogue/StoryRunner.h"

#include "core/screen/PanelMotion.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/Map.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/NpcTalkingCtrl.h"
#include "story/dialogue/TaskDuihuaCtrl.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(StoryRunner) {}

namespace {

/// The talk before level 1 plays over the whole house, and leads straight into that level.
bool isOpeningTalk() {
    return DataLoader::player.Unlocklevel == 1;
}

List<Ref<Object>> everyone() {
    List<Ref<Object>> characters = home().NpcList;
    characters.addAll(home().PetList);
    return characters;
}

void startFirstLevel() {
    TaikingDataCtrl::GuideInfo("破损场景结束");
    home().MapBtn->require<Map>()->enterLevel();
}

}  // namespace

void showTalkBackdrops(bool shown) {
    const Ref<Object> talk(&home().story().object());
    panels::releaseCovers(talk);
    if (!shown) return;
    List<panels::CoverHold> covers{{home().Top->at("../DuihuaBack2")}};
    if (!isOpeningTalk()) covers.add({home().Top->at("../DuihuaBack1")});
    panels::holdCovers(talk, covers);
}

void StoryRunner::GointoTask(const TaskAnalysis& task, bool is_qianzhi) {
    DataLoader& loader = *DataLoader::Data;
    const std::string id = toText(is_qianzhi ? task.Start_Dialogue : task.End_Dialogue);
    const bool playable = logs::guarded("the dialogue Duihua" + id, [&] {
        loader.TaskDuibai = DialogueConfigUtils::DialogueLoad(id);
        // Room ids start at 1. The check is made inside the guard, so a script that names a room
        // the house lacks is treated like one that cannot be read.
        for (int room : loader.TaskDuibai.Room)
            if (!DataLoader::MyRoomData.hasIndex(room - 1)) fail("there is no room {}", room);
    });
    if (!playable) return duihuaend(task.Id);

    loader.IsInTask = true;
    home().Top->setActive(false);
    start(GotoDuibai(task.Id, loader.TaskDuibai.Room.first()));
}

Routine StoryRunner::GotoDuibai(int taskId, int roomid) {
    GestureScrollRect& view = *home()._gestureScrollRect;
    float seconds = view.showRoom(roomid);
    if (isOpeningTalk()) {
        view.SetState(GSRS_ChangeToNormal, roomid);
        seconds = 0.4f;
    }
    co_await waitSeconds(seconds);

    home().Top->setActive(false);
    showTalkBackdrops(true);
    for (const Ref<Object>& character : everyone()) character->setActive(false);
    // Gets a place in every dialogue, so that at least one countdown runs and the talk starts even
    // if the script brings nobody on.
    const Ref<Object> anchor = home().cast().TalkNpc;
    anchor->setActive(true);
    anchor->require<NpcTalkingCtrl>()->SetPos(0, taskId, roomid);
    // The first line's entrances are taken out of the script, so that `setUpLine` does not let the
    // same characters in again when it comes to that line.
    for (const DialogueEntrance& entrance : std::exchange(DataLoader::Data->TaskDuibai.Appear.first(), {}))
        if (const Ref<Object> character = TaskDuihuaCtrl::task->bringOn(entrance))
            character->require<NpcTalkingCtrl>()->SetPos(entrance.offset, taskId, roomid);
}

bool StoryRunner::CheckNpcMoveDone() const {
    // Characters that got no place do not hold the talk up, as `Is_Done` is true until `SetPos`
    // clears it.
    return everyone().indexIf([](const Ref<Object>& one) { return !one->require<NpcTalkingCtrl>()->Is_Done; }) < 0;
}

void StoryRunner::StartNpcDuibai(int taskId, int roomid) {
    TaskDuihuaCtrl::task->begin(taskId, roomid);
}

void StoryRunner::openTasksIntroducedBy(int taskId) {
    const int dialogue = story::task(taskId).Start_Dialogue;
    // One dialogue can introduce several tasks. If tasks 5 and 6 share opening dialogue 12, its
    // end for task 5 also moves 6 from the waiting list to `Mission`. Ids without a row stay in
    // the list.
    home().TaskIdList.removeIf([&](int id) {
        const auto waiting = DataLoader::MyTaskDataMap.find(id);
        if (waiting == DataLoader::MyTaskDataMap.end() || waiting->second.Start_Dialogue != dialogue) return false;
        story::addOnce(DataLoader::player.Mission, id);
        return true;
    });
    story::addOnce(DataLoader::player.Mission, taskId);
}

void StoryRunner::duihuaend(int taskId) {
    CameraMovement& controller = home();
    TaskFlow& flow = controller.tasks();
    Player& player = DataLoader::player;
    DataLoader::Data->IsInTask = controller.Is_TaskIn = false;
    // No tasks open without a task id or while `HouzhiDuihuaEnd` is false; that flag is set
    // further down, unless `QianzhiDuihua` is on.
    if (taskId == story::none || !flow.HouzhiDuihuaEnd) {
        controller.Is_HasFinishTalk = false;
        controller.DuibaiId = story::none;
        player.is_comp_EndDB = true;
    } else {
        openTasksIntroducedBy(taskId);
    }
    // Asked only now, because opening the tasks may just have emptied the list.
    if (controller.TaskIdList.empty()) player.is_comp_NewDB = true;
    story::save();
    if (player.Unlocklevel == 2 && story::guideStep(2) == 0 && player.star > 0 && player.Mission.size() == 1)
        MapGuideCtrl::_guide->CheckMissionIn();
    if (isOpeningTalk()) return startFirstLevel();

    showTalkBackdrops(false);
    controller._gestureScrollRect->setEnabled(true);
    if (!flow.QianzhiDuihua) flow.HouzhiDuihuaEnd = true;
    // While tasks wait, the end of their announcement restores the house.
    if (!controller.TaskIdList.empty()) return;
    controller.Is_Task = controller.EntireTaskIng = false;
    controller.cast().resumeIdling();
    controller.taskPanel().TopGameobjectSetTrue();
}

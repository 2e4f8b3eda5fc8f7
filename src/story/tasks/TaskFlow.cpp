/*
 * Takes a story task from the tap that chooses it to its place among the finished ones.
 * `wantFinishMission` checks the stars and starts the `pay` routine, which ends in
 * `finishMission`; that arms the stages, queues the follow-up tasks and saves. `TaskLiucheng` is
 * then called again and again and moves through the stages by their flags. Between payment and
 * commit the task's id stands in the player's `CompleteTaskId`; `MissionComplete` moves it to
 * `CurMission` and clears it. `resumeClosingDialogue` and `GetNewMission` rebuild missing state
 * from that record.
 */
#include "story/tasks/TaskFlow.h"

#include "core/sound/SoundController.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "net/protocal/PointsMall.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/museum/MuseumMissions.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/StoryRunner.h"
#include "story/effects/FurnitureShow.h"
#include "story/effects/TaskEffects.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(TaskFlow) {}

namespace {

// Added up, these give 1.7 seconds between the choice and the taking of the stars, which is the
// time in which `cancelChoice` can still act.
constexpr float starFlightSeconds = 0.8f, paidSeconds = 0.5f, closingSeconds = 0.4f;
constexpr int repairAttempts = 5;

/// The tutorial points at the first five tasks, and allows nothing else during the first two.
constexpr int forcedTasks = 2, guidedTasks = 5;
constexpr const char* guidedTaskEnds[guidedTasks] = {"强制引导 - 点击“解锁房间”完成", "强制引导 - 点击“打扫房间”完成",
                                                     "引导-点击“装饰灯”完成", "引导-点击“铺上地毯”完成",
                                                     "引导-点击“安置壁炉”完成"};

void reportTap(int id) {
    if (id > guidedTasks) return;
    TaikingDataCtrl::GuideInfo((id <= forcedTasks ? "强制引导-点击完成“任务”" : "引导-点击“任务”") + toText(id));
}

// Ends the pointing guide once the player has made a choice. The backdrop is switched on again
// because `startForcedGuide` had made it deaf to taps.
void releaseGuide() {
    const Player& player = DataLoader::player;
    const int done = player.CurMission.size();
    if (player.Unlocklevel != story::taskGuideLevel || player.star <= 0 || done >= guidedTasks) return;
    // Guides 2 and 3 are those of the two forced tasks.
    if (done < forcedTasks && story::guideStep(2 + done) == 0) story::setGuideStep(2 + done, 1);
    MapGuideCtrl::_guide->GuideEnd();
    home().taskPanel().setBackdropEnabled(true);
}

// An empty `ids` counts as contained.
bool containsAll(const List<int>& list, const List<int>& ids) {
    return ids.indexIf([&](int id) { return !list.contains(id); }) < 0;
}

bool isKnown(int id) {
    return DataLoader::player.Mission.contains(id) || DataLoader::player.CurMission.contains(id);
}

}  // namespace

bool TaskFlow::isPlaying() const {
    // `MissionComplete` resets `CompleteTaskId`, so the comparison stops matching once the task is
    // committed.
    const bool finishing = !home().FinishMission && task.Id == DataLoader::player.CompleteTaskId;
    return finishing || home().Is_Task || DataLoader::Data->IsInTask;
}

void TaskFlow::wantFinishMission(std::string name) {
    home().cast().NPCCreate();
    home().cast().ShowNpc();
    if (op || home().is_MissionAni) return;

    // Raised before the branch, so further taps are dropped while the star flies or the panel
    // closes. The end of the panel's closing lowers it again.
    op = true;
    sounds().Click();
    const int id = parseInt(name);
    reportTap(id);
    // Having exactly the price is enough: with 3 stars a task of 3 is paid, while with 2 the
    // player is led to the level.
    if (DataLoader::player.star < story::task(id).Star)
        home().taskPanel().leaveForLevel(0.5f);
    else
        choose(id);
}

void TaskFlow::choose(int id) {
    releaseGuide();
    home().EntireTaskIng = home().is_Finishmission = true;
    // Stays disabled through the payment and the stages; `finalStep` or `cancelChoice` enables it
    // again.
    home().taskPanel().setCloseEnabled(false);
    curMissionId = id;
    home().taskPanel().flyStarTo(id);
    start(pay());
}

// The payment is shown first and booked last. `curMissionId` is read again after the waits, so it
// must not change while the routine runs; `cancelChoice` clears it and stops the routine in one
// go.
Routine TaskFlow::pay() {
    co_await waitSeconds(starFlightSeconds);
    home().taskPanel().showPayment(curMissionId);
    ComebackPanel::ChangeReturnMissionState(3, 1);
    Protocal::reportJifenMission(2);
    MuseumMissions::count(MissionDeed::TaskDone);
    co_await waitSeconds(paidSeconds);
    home().taskPanel().animation().MissionUiGoOn();
    co_await waitSeconds(closingSeconds);
    // The record changes all at once, so that no save made meanwhile can hold half a payment.
    DataLoader::player.star -= story::task(curMissionId).Star;
    home().showCounts();
    finishMission(curMissionId);
}

void TaskFlow::cancelChoice() {
    // The exchange makes a second call, or one after `finishMission`, do nothing.
    if (std::exchange(curMissionId, story::none) == story::none) return;
    stopAllRoutines();
    op = home().EntireTaskIng = false;
    home().taskPanel().setCloseEnabled(true);
    // `showPayment` may already have drawn the lowered star count, so the counts are drawn again
    // from the untouched record.
    home().showCounts();
}

void TaskFlow::finishMission(int id, int) {
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::tasksKey);
    task = story::task(id);
    QianzhiDuihua = false;
    TaskTeXiao = task.effect != "null";
    JiesuoJiaju = task.FurnitureId != story::none;
    HouzhiDuihua = task.End_Dialogue != story::none;
    // A stage that the task lacks counts as ended at once, or `TaskLiucheng` would wait for it for
    // ever. For a stage that it has, the flag is lowered when the stage starts.
    TaskTeXiaoEnd |= !TaskTeXiao;
    JiesuoJiajuEnd |= !JiesuoJiaju;
    HouzhiDuihuaEnd |= !HouzhiDuihua;
    // Without a chosen task the stages are armed, but the record stays as it is and nothing is
    // saved.
    if (curMissionId == story::none) return;

    DataLoader::player.CompleteTaskId = id;
    SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
    home().FinishMission = false;
    // Comes before the save, so that the follow-up tasks and the dialogue flags are stored
    // together with the payment.
    CheckNewMisson(id);
    curMissionId = story::none;
    story::saveEverywhere();
}

void TaskFlow::CheckNewMisson(int finishId) {
    CameraMovement& controller = home();
    controller.TaskIdList.clear();
    if (const int dialogue = story::task(finishId).End_Dialogue; dialogue != story::none) {
        controller.Is_HasFinishTalk = true;
        controller.DuibaiId = dialogue;
        controller._gestureScrollRect->setEnabled(false);
        // `resumeClosingDialogue` reads this flag: as long as it is false, the closing dialogue is
        // still owed.
        DataLoader::player.is_comp_EndDB = false;
    }
    queueFollowUps(finishId);
    if (controller.TaskIdList.empty()) return;
    controller.Missionbtn->at("Tips")->setActive(true);
    announceQueue();
}

void TaskFlow::queueFollowUps(int finishId) {
    for (const TaskAnalysis& next : DataLoader::MyTaskData) {
        // Requires that no prerequisite is unfinished. If a task needs 4 and 5, finishing 5 while
        // 4 is open does not queue it; finishing 4 later does, because the next line then finds 4
        // in its list.
        const bool isReady = next.task.indexIf([](int earlier) { return !story::isFinished(earlier); }) < 0;
        if (isReady && next.task.contains(finishId) && !isKnown(next.Id)) story::addOnce(home().TaskIdList, next.Id);
    }
}

void TaskFlow::announceQueue() {
    home().Is_Task = true;
    home()._gestureScrollRect->setEnabled(false);
    // The controller's list is copied into the player record, where the announcement is still
    // known after a save.
    for (int id : home().TaskIdList) story::addOnce(DataLoader::player.NewTaskList, id);
    DataLoader::player.is_comp_NewDB = false;
}

void TaskFlow::TaskLiucheng() {
    if (home().FinishMission) return;

    const int id = DataLoader::player.CompleteTaskId;
    // Lowering the arming flag in the test itself makes a stage start once. For a task with an
    // effect and furniture, one call starts the effect, calls do nothing until `TaskTeXiaoEnd`
    // rises, the next starts the furniture, and after `JiesuoJiajuEnd` rises a further call
    // reaches `finalStep`.
    if (std::exchange(TaskTeXiao, false)) {
        TaskTeXiaoEnd = false;
        home().taskEffects().AfterMapFankui(id);
    } else if (TaskTeXiaoEnd && std::exchange(JiesuoJiaju, false)) {
        JiesuoJiajuEnd = false;
        home().furnitureShow().MapJiesuo(id);
    } else if (TaskTeXiaoEnd && JiesuoJiajuEnd) {
        if (std::exchange(HouzhiDuihua, false))
            AfterMapJuqing(id);
        else if (HouzhiDuihuaEnd)
            finalStep();
    }
    if (!TaskTeXiao && !HouzhiDuihua) home().EntireTaskIng = false;
}

/// Juqing: the plot.
void TaskFlow::AfterMapJuqing(int level) {
    HouzhiDuihuaEnd = false;
    home().Is_Task = true;
    home().story().GointoTask(story::task(level), QianzhiDuihua);
}

void TaskFlow::finalStep() {
    CameraMovement& controller = home();
    controller.EntireTaskIng = false;
    // Makes `TaskLiucheng` return at its first line, so this step is not repeated.
    controller.FinishMission = true;
    controller.taskPanel().setCloseEnabled(true);
    // This also runs on entering the scene, where the opening talk may have the screen already.
    if (!DataLoader::Data->IsInTask) {
        if (controller._gestureScrollRect->gestureScrollRectState != GSRS_Normal)
            controller.taskPanel().TopGameobjectSetTrue();
        if (controller.TaskIdList.empty()) controller.cast().resumeIdling();
    }
    // The range test keeps `noTask` and later ids out of the five-entry table.
    if (const int id = DataLoader::player.CompleteTaskId; id >= 1 && id <= guidedTasks)
        TaikingDataCtrl::GuideInfo(guidedTaskEnds[id - 1]);
    story::save();
}

void TaskFlow::MissionComplete() {
    Player& player = DataLoader::player;
    player.NewTaskList.clear();
    // The id must be in `CurMission` before the next line, which takes finished tasks off the open
    // list. With nothing to commit, the call still tidies the lists and saves.
    if (player.CompleteTaskId != Player::noTask) story::addOnce(player.CurMission, player.CompleteTaskId);
    player.Mission.removeIf([&](int id) { return player.CurMission.contains(id); });
    player.CompleteTaskId = Player::noTask;
    story::saveEverywhere();
}

void TaskFlow::resumeClosingDialogue() {
    const auto paid = DataLoader::MyTaskDataMap.find(DataLoader::player.CompleteTaskId);
    // Looks the id up with `find`, since the record may hold `noTask` or an id that the table
    // lacks.
    if (DataLoader::player.is_comp_EndDB || paid == DataLoader::MyTaskDataMap.end()) return;
    if (paid->second.End_Dialogue == story::none) return;
    task = paid->second;
    // Arms just the dialogue, so the effect and the furniture are not played again.
    HouzhiDuihua = home().Is_HasFinishTalk = true;
    home().DuibaiId = task.End_Dialogue;
}

void TaskFlow::GetNewMission(int finishId) {
    // The counter is not reset between calls. It is what bounds the recursion below, because each
    // call starts from the full list of finished tasks again.
    if (missionchecktimes++ >= repairAttempts || !DataLoader::MyTaskDataMap.contains(finishId)) return;

    const List<int> prerequisites = story::task(finishId).task;
    List<int> earlier = DataLoader::player.CurMission;
    bool foundAny = false;
    queueFollowUps(finishId);
    if (!home().TaskIdList.empty()) {
        announceQueue();
        foundAny = true;
    }
    for (const TaskAnalysis& sibling : DataLoader::MyTaskData) {
        // Equal size plus containment compares the lists regardless of order, so 2, 3 matches 3,
        // 2. The finished task matches itself and thus leaves `earlier`.
        if (sibling.task.size() != prerequisites.size() || !containsAll(prerequisites, sibling.task)) continue;
        earlier.remove(sibling.Id);
        if (isKnown(sibling.Id)) continue;
        // A missing sibling opens directly, without the announcement that queued follow-ups get.
        DataLoader::player.Mission.add(sibling.Id);
        foundAny = true;
    }
    story::saveEverywhere();
    // Steps back to the latest finished task with other prerequisites and tries again from there.
    if (!foundAny && !earlier.empty()) GetNewMission(earlier.last());
}

#pragma once

#include "core/tables/StoryTables.h"
#include "engine/scene/Component.h"

/// A story task from the tap that pays for it to its commit: `home().tasks()`.
///
/// Paying arms up to three stages: the effect (texiao), the furniture (jiesuo jiaju) and the closing dialogue (houzhi
/// duihua). `TaskLiucheng` starts each in turn and waits for its `End` flag. The tasks that it opens wait in the home
/// controller's `TaskIdList`, and the task counts as done only when the panel next opens.
class TaskFlow : public Component {
public:
    /// A tap on a task is being handled, until the panel has closed.
    bool op = false;
    /// The chosen task, until `finishMission` has run.
    int curMissionId = -1;
    /// The task being finished.
    TaskAnalysis task;

    bool TaskTeXiao = false, TaskTeXiaoEnd = true;
    bool JiesuoJiaju = false, JiesuoJiajuEnd = true;
    bool HouzhiDuihua = false, HouzhiDuihuaEnd = true;
    /// The dialogue stage plays the opening dialogue instead.
    bool QianzhiDuihua = false;

    /// Whether the story has the screen: a task's stages, a dialogue, or new tasks being announced.
    bool isPlaying() const;

    /// `name` is the task's id. With too few stars it leads to the next level instead.
    void wantFinishMission(std::string name);
    void finishMission(int id, int awardId = -1);
    /// Drops a choice that has not reached `finishMission`; its stars have not been taken yet.
    void cancelChoice();
    /// Liucheng: the flow. One step a frame.
    void TaskLiucheng();
    /// Commits the finished task.
    void MissionComplete();

    /// At start-up: plays the closing dialogue that quitting cut short.
    void resumeClosingDialogue();
    /// At start-up: finds something to do for a player who has no open task left.
    void GetNewMission(int finishId);

    // For a story told by the level table. The shipped story is told by the task table, so nothing calls these.
    /// Raises the home controller's flag for each story column that the level fills.
    void AfterMapWantFinishMission(int level);
    void AfterMapWantFinishMission(std::string name);
    void AfterMapShowMission();
    /// Opens exactly the first task, and those with a prerequisite done.
    void SetPlayerMission();

private:
    void choose(int id);
    Routine pay();
    void CheckNewMisson(int finishId);
    void queueFollowUps(int finishId);
    void announceQueue();
    void AfterMapJuqing(int level);
    void finalStep();

    int missionchecktimes = 0;
};

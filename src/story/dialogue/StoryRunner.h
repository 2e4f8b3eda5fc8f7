#pragma once

#include "engine/scene/Component.h"

struct TaskAnalysis;

/// The dusk over the house and the layer that keeps a talk's taps from it, up while a talk plays.
void showTalkBackdrops(bool shown);

/// Sets the stage for a dialogue, hands it to `TaskDuihuaCtrl`, and clears up afterwards: `home().story()`.
class StoryRunner : public Component {
public:
    /// Plays the task's opening (qianzhi) or closing dialogue. One that cannot be read is logged and ends at once.
    void GointoTask(const TaskAnalysis& task, bool is_qianzhi);
    bool CheckNpcMoveDone() const;
    void StartNpcDuibai(int taskId, int roomid);
    /// Books the end of a dialogue: its tasks open, and the house comes back to life.
    void duihuaend(int taskId);

private:
    Routine GotoDuibai(int taskId, int roomid);
    void openTasksIntroducedBy(int taskId);
};

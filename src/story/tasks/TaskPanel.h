#pragma once

#include <functional>

#include "core/screen/PanelMotion.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct TaskAnalysis;

/// One row of the task panel, named by its task's id.
class Task : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> Name, starCount;
    int MissionID = 0;

    void show(const TaskAnalysis& task);
    void choose();
};

/// A panel that its own animation closes. On `MissionUI` it closes the task panel: `home().taskPanel().animation()`.
/// The museum's panels wait for a tap: their animation calls `SetClose` at its hold point and again at its end,
/// where the panel hides (social/museum/EasterEgg.cpp).
class AnimationCtrl : public Component {
public:
    /// The close may finish; the animation waits for a tap.
    bool is_end = false, is_wait = false;
    /// The panel's mission text, if it has one.
    Ref<Object> mission;

    /// The close button.
    void MissionUiclose();
    /// The close button's close, after which `next` opens `nextAfter` seconds on under the same backdrop.
    void closeInto(std::function<void()> next, float nextAfter);
    /// Closes the panel and its surroundings.
    void MissionUiGoOn(std::function<void()> next = {}, float nextAfter = 0);
    /// Only the surroundings.
    void MissionUiColose();
    void MissionUiStop();

    void onUpdate() override { OnUpdate(); }
    void OnUpdate();
    void GoOn();
    void SetClose();
    /// `SetClose` of the museum's gift panel; it also starts character 12's dizzy turn.
    void GifeClose();
    void SetMissionClose();
    /// Stops any pause and hides the panel.
    void reset();

private:
    void pause(bool paused);
};

/// The list of open tasks: `home().taskPanel()`.
class TaskPanel : public Component {
public:
    /// The parent of the rows, and their template.
    Ref<Object> MissionParent, rowTemplate;
    Ref<Object> Close;
    /// Jingqing qidai: "more to come", in place of an empty list.
    Ref<Object> JingQingQiDai;
    /// The room that the open tasks belong to, and how far it has got.
    Ref<Text> chapterName;
    Ref<Object> chapterProgress;
    /// The star that flies to a row, the counter that it leaves, the burst at its arrival and the price that floats
    /// off.
    Ref<Object> staridle, Wstar, firework, Inc;

    /// `GotoMap` is under way. It lasts until the level pop-up, if one opened, has closed.
    bool MapClicking = false;

    AnimationCtrl& animation() const;

    /// Ignored under the click lock, while the story plays and while the panel leads to the level.
    void ShowMissiomUI();
    /// Fills and shows the panel, and commits the finished task.
    void Showmission();
    /// Shows page 0, the story, or 1, the daily tasks.
    void SetMissiomUIBtnstate(int num);
    void UpdateMissionInfo();
    void InstantiateTasks(int id);
    /// Moves the rows after the first down by `gap`, if there are any, and grows the panel to match: room for a
    /// guide's pointer. Refilling the list takes the gap away.
    void makeRoomUnderFirstRow(float gap);
    void CloseMissionUI();
    /// Closes the panels and then taps the level button.
    void GotoMap();
    /// Shows the HUD again.
    void TopGameobjectSetTrue();

    /// What a guide locks: the close button, the tabs (with the way to the level) and the backdrop.
    void setCloseEnabled(bool enabled);
    void setTabsEnabled(bool enabled);
    void setBackdropEnabled(bool enabled);

    void flyStarTo(int id);
    void showPayment(int id);
    /// Closes the panel, and taps the level button after `delay`.
    void leaveForLevel(float delay);

    /// Each element of `a` once for every equal element of `b`.
    static List<int> ListIntersetion(const List<int>& a, const List<int>& b);

private:
    /// From `leaveForLevel` until it has tapped the level button.
    bool leavingForLevel = false;

    Routine awaitLevelPopUp(float secondsToOpen);
    void startForcedGuide();
    void showMission(const panels::CoverHold& backdrop);
    void showChapter(int room);
};

// The guides that the player's progress starts: the level button, the first tasks and the zoom.

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "levelmap/Map.h"
#include "story/GestureScrollRect.h"
#include "story/tasks/TaskPanel.h"

namespace {

constexpr int firstMapGuideLevel = 2, firstMissionLevel = 6, zoomLevel = 12;
constexpr const char* firstMissionKey = "FirstMission";
constexpr int firstMissionTips = 1, zoomTips = 4;

/// The zoom guides' preference, and its value once both are done. The house view writes it.
constexpr int zoomKey = 5, zoomLearnt = 1;

/// Far enough above a button of the bottom row for the arrow's tip to reach it.
constexpr Vec2 overButton{0, 200};
/// In the task panel: its first row, and below that row's button.
constexpr Vec2 firstRow{0, 326}, firstRowSize{920, 220}, underFirstRow{272, 170};
/// What the arrow under the first row needs, besides the rows' spacing: the row below gives way by that much.
constexpr float arrowRoom = 205;

bool isFirstTaskWaiting() {
    return DataLoader::player.Mission.size() == 1 && DataLoader::player.CurMission.empty();
}

Ref<Object> levelButton() {
    return home().MapBtn->at("render");
}

bool levelButtonAnswers() {
    return home().MapBtn->require<Map>()->answersTaps();
}

/// No panel lies over the home, one with a dimmer of its own, such as the day's sign-in, included, and none is about
/// to.
bool homeIsFree() {
    return !panels::anyOpen() && !home().dailyQueue().waitsForDate();
}

/// The buttons of the head-up display that the zoom-in guide takes out of reach: the counters, the settings, the
/// achievements, the activities, the friends, the tasks and the level button.
constexpr const char* zoomLockedButtons[] = {"title/Energy",      "title/Coins",        "title/Stars",
                                             "ChengJiu",          "bottomIcon/Set_up",  "bottomIcon/Activity",
                                             "bottomIcon/Social", "bottomIcon/Mission", "map"};

}  // namespace

void MapGuideCtrl::OnUpdate() {
    if (time > 0) {
        time -= frame::deltaTime();
        return;
    }
    const Player& player = DataLoader::player;
    const int level = player.Unlocklevel;
    if (OpeningComic::isDue()) return comic->step();
    // A panel that came over the home after the map guide began would lie under its mask, out of reach, with the
    // level button behind it: the guide makes way, and starts again once the button answers.
    if (showsMapGuide_ && !levelButtonAnswers()) return GuideEnd();
    // So does the zoom-in guide, whose tip would lie over the panel and whose run keeps the back key from closing it.
    if (showsZoomGuide_ && !homeIsFree()) return GuideEnd();
    if (is_start) return;
    if (level == zoomLevel) return checkZoomGuide();
    // Both guides point at buttons of the head-up display, which the house's overview hides; and they switch the
    // gesture off that would bring it back.
    if (!isFirstTaskWaiting() || !home().Top->active()) return;

    if (level >= firstMapGuideLevel && level < firstMissionLevel)
        StartMapGuide();
    else if (level == firstMissionLevel && player.star > 0 && !home().Is_Task && prefs::getInt(firstMissionKey) == 0 &&
             homeIsFree())
        startFirstMissionGuide();
}

void MapGuideCtrl::StartMapGuide() {
    if (!levelButtonAnswers()) return;
    begin();
    showsMapGuide_ = true;
    lock(home()._gestureScrollRect);
    lockAll(home().Top, home().MapBtn);
    showMask(true);
    addMark(SquareMark, levelButton(), levelButton()->size() + Vec2(36, 36));
    addArrow(Arrow_d, levelButton(), overButton);
}

void MapGuideCtrl::StartAddMapArrow() {
    ArrowList.remove(addArrow(Arrow_d, levelButton(), {0, 250}));
}

void MapGuideCtrl::startFirstMissionGuide() {
    const Ref<Object> button = home().Missionbtn;
    begin();
    lock(home()._gestureScrollRect);
    lockAll(home().Top, button);
    showMask();
    addMark(CircularMark, button, button->size() + Vec2(44, 44));
    addArrow(Arrow_d, button, overButton + Vec2(0, 20));
    TipsList = GuideTips::GetTipsInfo(firstMissionTips);
    showTip(0);
    prefs::setInt(firstMissionKey, 1);
}

void MapGuideCtrl::StartMissionGuide() {
    is_start = true;
    lockAll(home().MissionUI->at("Story/Play"));
    showMask();
    addMark(SquareMark, home().MissionUI, firstRowSize, firstRow);
    ShowMissionGuide();
}

void MapGuideCtrl::ShowMissionGuide() {
    home().taskPanel().makeRoomUnderFirstRow(arrowRoom);
    addArrow(Arrow_u, home().MissionUI, underFirstRow);
}

void MapGuideCtrl::AutoShowMissionUI() {
    home().taskPanel().ShowMissiomUI();
}

void MapGuideCtrl::checkZoomGuide() {
    const int reached = prefs::getInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, zoomKey));
    if (reached == zoomLearnt || home().is_Finishmission) return;
    // The view does not zoom under a panel or during a task.
    if (homeIsFree() && !home().Is_Task && !home().EntireTaskIng) StartSceneKuoda();
}

void MapGuideCtrl::StartSceneKuoda() {
    begin(0);
    showsZoomGuide_ = true;
    // With no mask, the rest of the head-up display stays at hand: where the view rests on the lawn, nothing else
    // would answer a tap. What those buttons open, the guide makes way for.
    for (const char* button : zoomLockedButtons) lockAll(home().Top->at(button));
    addPointer(FingerMove, home().Top->parent(), {0, 0});
    TipsList = GuideTips::GetTipsInfo(zoomTips);
    showTip(0);
}

void MapGuideCtrl::StartSceneSuoxiao() {
    const Ref<Object> room = home().RoomBtn->child(0), canvas = home().Top->parent();
    const Vec2 middle(canvas->toLocal(room->position()));
    const Vec2 size = room->rect().size() * Vec2(room->worldScale()) / Vec2(canvas->worldScale());
    begin(1);
    lockAll(home().Top);
    lockAll(home().RoomBtn, room);
    showMask();
    addMark(SquareMark, canvas, size + Vec2(30, 30), middle);
    addPointer(FingerTouch, canvas, middle);
    TipsList = GuideTips::GetTipsInfo(zoomTips);
    showTip(1);
}

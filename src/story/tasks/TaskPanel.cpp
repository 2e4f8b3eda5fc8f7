/*
 * Shows the open story tasks as rows in the home's panel, draws their payment, and leads from the
 * panel to the level button. `ShowMissiomUI` checks that nothing else is going on and opens
 * through `showMission`, which commits the finished task before the rows are built. A tapped row
 * hands its object name, the task's id, to `TaskFlow`, which calls back here for the flying star,
 * the price and the closing. Closing goes through `MissionUiGoOn`, whose end lowers `TaskFlow`'s
 * `op`. Until then, and while `leavingForLevel` is up, taps on rows or on the opening button are
 * turned away.
 */
#include "story/tasks/TaskPanel.h"

#include "core/buttons/ButtonMotion.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "daily/tasks/DailyPage.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/bar/JiubaCtrl.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/HomeNotices.h"
#include "platform/adverts/NativeAd.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/offers/AdvertOffers.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/tasks/TaskFlow.h"

COMPONENT(Task) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(starCount);
    HANDLER(choose);
}

COMPONENT(AnimationCtrl) {
    OPTIONAL_FIELD(mission);
    HANDLER(MissionUiclose);
    HANDLER(MissionUiColose);
    HANDLER(MissionUiStop);
    HANDLER(SetClose);
    HANDLER(GifeClose);
    HANDLER(SetMissionClose);
}

COMPONENT(TaskPanel) {
    FIELD(MissionParent);
    FIELD(rowTemplate);
    FIELD(Close);
    FIELD(JingQingQiDai);
    FIELD(chapterName);
    FIELD(chapterProgress);
    FIELD(staridle);
    FIELD(Wstar);
    FIELD(firework);
    FIELD(Inc);
    HANDLER(ShowMissiomUI);
    HANDLER(Showmission);
    HANDLER(InstantiateTasks);
    HANDLER(GotoMap);
}

namespace {

constexpr float closeSeconds = 0.5f, backdropSeconds = 0.4f, backdropTapsAfter = 0.35f;

// The button and its collider are switched together, so that neither goes on taking presses alone.
void setTappable(const Ref<Object>& control, bool enabled) {
    control->require<Button>()->setEnabled(enabled);
    control->require<Collider>()->setEnabled(enabled);
}

void tapLevelButton() {
    // Walks a copy of the list, as a handler may add or remove components while it runs.
    // Components that take no presses are skipped, and the others get a whole tap, so that none is
    // left in a pressed state.
    for (const Ref<Component>& component : List(home().MapBtn->components())) {
        auto* handler = dynamic_cast<ColliderHandler*>(&*component);
        if (!handler) continue;
        handler->onPress();
        handler->onRelease();
        handler->onExit();
    }
}

/// The panel grows downwards, so that its first row stays where the guide points. `gap` is room between rows.
void fitToRows(int rows, float gap = 0) {
    constexpr float top = 724, frame = 544, rowHeight = 198;
    constexpr int mostRows = 4;
    // Three rows give 544 + 594 = 1138. Rows beyond the fourth add nothing.
    const float height = frame + rowHeight * std::min(rows, mostRows) + gap;
    const Ref<Object> panel = home().MissionUI;
    panel->setSize({panel->size().x, height});
    // Puts the pivot 724 below the upper edge at any height, so that growth goes to the bottom. At
    // a height of 1138 the pivot is 1 - 724 / 1138, about 0.36.
    panel->setPivot({0.5f, 1 - top / height});
}

/// A copy under `parent`, at the place on the screen where `target` is.
Ref<Object> copyAt(const Ref<Object>& original, const Ref<Object>& target, const Ref<Object>& parent) {
    return instantiate(original, target->position(), parent);
}

}  // namespace

void Task::show(const TaskAnalysis& task) {
    MissionID = task.Id;
    // The name is more than a label: `choose` sends it on as the task's id, and `flyStarTo` and
    // `showPayment` find the row by it.
    object().name = toText(task.Id);
    Name->text = task.TaskName;
    starCount->text = toText(task.Star);
    Icon->sprite = Sprite::find("Mission/" + task.IconPath);
    // A task whose picture is not found shows no icon instead of an empty image.
    Icon->setEnabled(static_cast<bool>(Icon->sprite));
    // A price of 2 lights the children at index 0 and 1.
    for (const Ref<Object>& star : at("Star")->children()) star->setActive(star->siblingIndex() < task.Star);
}

void Task::choose() {
    if (home().isClickLocked()) return;
    sounds().Click();
    Func::PlayAnim(at("Button"), "Button5-11");
    home().tasks().wantFinishMission(object().name);
}

void AnimationCtrl::MissionUiclose() {
    closeInto({}, 0);
}

// The player's way of closing, which gives way to a task's animation. An empty `next` means that
// nothing follows.
void AnimationCtrl::closeInto(std::function<void()> next, float nextAfter) {
    if (DataLoader::player.Unlocklevel == story::taskGuideLevel && MapGuideCtrl::_guide->is_start)
        MapGuideCtrl::_guide->GuideEnd();
    // A task's animation keeps the panel; what was to come still comes, over it.
    if (home().is_MissionAni) {
        if (next) TimeMgr::Wait(nextAfter, std::move(next));
        return;
    }
    home().notices().tiShiKuang->setActive(false);
    MissionUiGoOn(std::move(next), nextAfter);
}

// Closes without the checks of `closeInto`, as the payment and the way to a level need the panel
// gone in any case.
void AnimationCtrl::MissionUiGoOn(std::function<void()> next, float nextAfter) {
    NativeAd::NativeAdClose();
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    // The home shows again a moment before the panel has gone, unless another panel is to come over it.
    panels::close(object(), {.seconds = closeSeconds,
                             .releaseAfter = backdropSeconds,
                             .deafens = true,
                             .afterClose = [] { home().tasks().op = false; },
                             .then = std::move(next),
                             .thenAfter = nextAt});
    MissionUiColose();
}

void AnimationCtrl::MissionUiColose() {
    TaskPanel& panel = home().taskPanel();
    Func::PlayAnim(panel.Close, "CloseDisAppear");
    // Hides the button only when the panel has finished closing, which leaves its own animation
    // time to play.
    Func::DelayedSetable(closeSeconds, panel.Close, false);
    panel.CloseMissionUI();
}

void AnimationCtrl::MissionUiStop() {
    object().require<Animator>()->setEnabled(false);
}

AnimationCtrl& TaskPanel::animation() const {
    return *home().MissionUI->require<AnimationCtrl>();
}

void TaskPanel::ShowMissiomUI() {
    CameraMovement& controller = home();
    // The panel must stay shut while a task runs: `showMission` would commit that task before its
    // stages are over.
    if (controller.isClickLocked() || controller.EntireTaskIng || controller.tasks().isPlaying()) return;
    // The closing panel would still hide itself and its backdrop, and the level button would find the backdrop up.
    if (leavingForLevel) return;
    NativeAd::NativeAdClose();
    controller.dailyPage().AlreadyGetDailyRewardClose();
    Func::PlayAnim(controller.Missionbtn, "Button5-11");
    if (panels::isOpen(controller.store_plane)) return;

    MissionParent->setAnchoredPosition(Vec2(0));
    Close->setActive(true);
    Func::PlayAnim(Close, "CloseAppear");
    controller.Missionbtn->at("Tips")->setActive(false);
    MapGuideCtrl::_guide->DestroyAllList();
    // The guide is decided before `showMission`, whose commit changes the lists that are read
    // here.
    const Player& player = DataLoader::player;
    const bool firstTaskIsOpen = player.Mission.contains(1) || player.Mission.contains(2);
    const bool forcedGuide =
        player.Unlocklevel == story::taskGuideLevel && player.star > 0 && firstTaskIsOpen && !story::isFinished(2);
    // The backdrop answers taps once the panel has come in, unless a guide leads the way.
    const bool guided = forcedGuide || MapGuideCtrl::_guide->is_start;
    showMission(homeDimmer({.takesTaps = false}, guided ? std::nullopt : std::optional(backdropTapsAfter)));
    // Must follow `showMission`, which builds the rows for the guide and may switch the close
    // button and the tabs on; here they are switched off.
    if (forcedGuide) startForcedGuide();
}

void TaskPanel::startForcedGuide() {
    if (DataLoader::player.Mission.size() == 1) TaikingDataCtrl::GuideInfo("强制引导-点击任务图标");
    setCloseEnabled(false);
    setTabsEnabled(false);
    setBackdropEnabled(false);
    MapGuideCtrl::_guide->StartMissionGuide();
}

// Opens without the click lock and guide checks of `ShowMissiomUI`; a running task still blocks
// it.
void TaskPanel::Showmission() {
    showMission(homeDimmer());
}

void TaskPanel::showMission(const panels::CoverHold& backdrop) {
    CameraMovement& controller = home();
    if (controller.EntireTaskIng) return;
    sounds().Click();
    SetMissiomUIBtnstate(0);
    // Comes before the rows are built, so that the task just finished no longer appears among
    // them.
    controller.tasks().MissionComplete();
    UpdateMissionInfo();
    controller.TanChuKuangOpenAnim(controller.MissionUI, {.covers = {backdrop}});
    controller.dailyPage().CheckDailyAward();
    controller.cast().hidePeople();

    const int done = DataLoader::player.CurMission.size();
    // Counted after the commit. With 2 to 4 tasks done the guide still points at the next one, but
    // the player is free to close the panel or change tabs.
    if (DataLoader::player.Unlocklevel >= story::taskGuideLevel && done >= 2 && done <= 4) {
        setCloseEnabled(true);
        setTabsEnabled(true);
        MapGuideCtrl::_guide->DestroyAllList();
        MapGuideCtrl::_guide->ShowMissionGuide();
    }
}

void TaskPanel::SetMissiomUIBtnstate(int num) {
    for (const Ref<Object>& tab : home().MissionUI->at("Btn")->children()) {
        const bool selected = tab->siblingIndex() == num;
        // Relies on the pages being the panel's first children, in the order of the tabs: tab 1
        // shows child 1.
        home().MissionUI->child(tab->siblingIndex())->setActive(selected);
        tab->child(0)->at("Select")->setActive(selected);
        tab->child(0)->at("Normal")->setActive(!selected);
    }
}

void TaskPanel::UpdateMissionInfo() {
    // Loops over a copy, because destroying a row at once changes the parent's list of children.
    for (const Ref<Object>& row : List(MissionParent->children())) destroyNow(row);
    const TaskAnalysis* first = nullptr;
    for (const TaskAnalysis& task : DataLoader::MyTaskData) {
        if (!DataLoader::player.Mission.contains(task.Id) || story::isFinished(task.Id)) continue;
        InstantiateTasks(task.Id);
        if (!first) first = &task;
    }
    AdvertOffers::ChuangjianGuanggao();
    // Counted after the advert call, so that anything it adds under the same parent is given room
    // as well.
    const int rows = MissionParent->childCount();
    // An empty list keeps the height of two rows, 544 + 396 = 940, which leaves space for the
    // notice shown in their place.
    fitToRows(rows > 0 ? rows : 2);
    JingQingQiDai->setActive(rows == 0);
    if (first) MissionParent->child(0)->at<BtnDouDong>("Button")->setEnabled(true);
    // With no open task left, the room of the table's last row is shown.
    showChapter(first ? first->RoomId : DataLoader::MyTaskData.last().RoomId);
}

void TaskPanel::makeRoomUnderFirstRow(float gap) {
    // Counted before the spacer is added, so that the spacer enters the height through `gap` and
    // not as a row.
    const int rows = MissionParent->childCount();
    if (rows < 2) return;
    const Ref<Object> room = Object::create("GuideRoom", MissionParent);
    room->setSize({0, gap});
    room->setSiblingIndex(1);
    fitToRows(rows, gap);
}

void TaskPanel::InstantiateTasks(int id) {
    instantiate(rowTemplate, MissionParent)->require<Task>()->show(story::task(id));
}

void TaskPanel::showChapter(int room) {
    int tasks = 0, done = 0;
    for (const TaskAnalysis& task : DataLoader::MyTaskData) {
        tasks += task.RoomId == room;
        done += task.RoomId == room && story::isFinished(task.Id);
    }
    chapterName->text = story::room(room).RoomName;
    // The cast avoids integer division: 3 of 12 fills 0.25 and not 0. The room needs at least one
    // task in the table, which holds for `UpdateMissionInfo`, as it takes the room from a table
    // row.
    chapterProgress->at<Image>("Fill")->fillAmount = static_cast<float>(done) / tasks;
    chapterProgress->at<Text>("Text")->text = fmt::format("{} / {}", done, tasks);
    Wstar->at<Text>("Text")->text = toText(DataLoader::player.star);
}

void TaskPanel::CloseMissionUI() {
    CameraMovement& controller = home();
    sounds().Click();
    if (!controller.tasks().isPlaying()) controller.cast().ShowNpc();
    if (controller._gestureScrollRect->gestureScrollRectState == GSRS_Normal) controller.RoomBtn->setActive(true);
    controller.Missionbtn->setActive(true);
    // Locks clicks while the panel goes away. `leaveForLevel` lifts the lock again.
    controller.UIClickTime = CameraMovement::clickLockSeconds;
}

void TaskPanel::GotoMap() {
    constexpr float tapDelay = 0.71f, popUpDelay = 1;
    if (home().dailyPage().Is_alreadyGetDailyReward) return;
    // `op` is tested first, so a tap refused because of it does not leave `MapClicking` raised.
    if (home().tasks().op || std::exchange(MapClicking, true)) return;
    leaveForLevel(tapDelay);
    if (home().centre().isOpen()) home().centre().HuoDongClose();
    if (JiubaCtrl::_jiuba && JiubaCtrl::_jiuba->isOpen()) JiubaCtrl::_jiuba->CloseActivityBar();
    // The button is pressed after 0.71 seconds and the pop-up gets one more second to appear, so
    // `MapClicking` holds for at least 1.71 seconds and then until the pop-up has closed.
    start(awaitLevelPopUp(tapDelay + popUpDelay));
}

Routine TaskPanel::awaitLevelPopUp(float secondsToOpen) {
    co_await waitSeconds(secondsToOpen);
    while (home().PopUpUIObj->active()) co_await nextFrame();
    MapClicking = false;
}

void TaskPanel::leaveForLevel(float delay) {
    // The click lock is lifted, so only this keeps a second tap off the closing panel.
    home().tasks().op = true;
    animation().MissionUiGoOn();
    // Has to follow `MissionUiGoOn`, which has just set the lock by way of `CloseMissionUI`.
    home().UIClickTime = 0;
    leavingForLevel = true;
    // The callers here pass 0.5 and 0.71, neither shorter than `closeSeconds`, so the level button
    // is not pressed while the panel is still closing.
    TimeMgr::Wait(delay, [this] {
        leavingForLevel = false;
        tapLevelButton();
    });
}

void TaskPanel::TopGameobjectSetTrue() {
    home().Top->setActive(true);
    NewbieWelfare::CheckMengxinHongdian();
    // Icons that lack the marker child, or whose marker is hidden, are passed over.
    for (const Ref<Object>& icon : home().HuoDongIcon->children())
        if (const Ref<Object> dot = icon->find("hongdiantishi"); dot && dot->active())
            CameraMovement::SetIconAnimState(icon, true);
}

void TaskPanel::setCloseEnabled(bool enabled) {
    setTappable(Close, enabled);
}

void TaskPanel::setTabsEnabled(bool enabled) {
    for (const Ref<Object>& tab : home().MissionUI->at("Btn")->children())
        tab->child(0)->require<Button>()->setEnabled(enabled);
    home().MissionUI->at<Button>("Story/Play")->setEnabled(enabled);
}

void TaskPanel::setBackdropEnabled(bool enabled) {
    panels::letCoversTakeTaps(home().MissionUI, enabled);
}

// The copy hangs under the panel, so both ends of the flight are turned into the panel's own
// coordinates. The row must still exist under the task's id.
void TaskPanel::flyStarTo(int id) {
    const Ref<Object> panel = home().MissionUI, star = copyAt(staridle, Wstar->at("Icon"), panel);
    const auto flight = star->add<AnimationCurveTutor>();
    flight->num = -1000;
    flight->SetPos(Vec2(star->localPosition()),
                   Vec2(panel->toLocal(MissionParent->at(toText(id) + "/Button")->position())));
}

// Draws the payment without booking it. With 7 stars and a price of 2 the label reads -2 and both
// counters read 5, while the record keeps 7 until `pay` subtracts.
void TaskPanel::showPayment(int id) {
    const int price = story::task(id).Star;
    const Ref<Object> row = MissionParent->at(toText(id)), button = row->at("Button");
    destroy(copyAt(firework, button, home().MissionUI), 1);
    const Ref<Object> label = copyAt(Inc, button, home().MissionUI);
    label->child(0)->require<Text>()->text = toText(-price);
    destroy(label, 0.5f);
    Func::PlayAnim(row, "FinshMission");
    home().StarText->text = Wstar->at<Text>("Text")->text = toText(DataLoader::player.star - price);
    sounds().StarCost();
}

// Keeps the order of `a`. Repeated values multiply: 1, 2 against 2, 2 gives 2 twice.
List<int> TaskPanel::ListIntersetion(const List<int>& a, const List<int>& b) {
    List<int> common;
    for (int fromA : a)
        for (int fromB : b)
            if (fromA == fromB) common.add(fromA);
    return common;
}

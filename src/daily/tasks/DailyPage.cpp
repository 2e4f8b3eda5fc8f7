/*
 * Keeps the daily page in step with the player's task counts and sends claims for finished tasks.
 * ShowDailyTask lays the page out and redraws it; GetDailyTaskReword checks a press and passes it
 * to claim, which only sends the request. The answer comes back through SendDailyTaskReword, or
 * through AlreadyGetDailyRewardOpen when the reward had been paid before. SendDailyTaskReword
 * redraws from DataLoader::player, so the grant must be recorded there first.
 */
#include "daily/tasks/DailyPage.h"

#include <fmt/format.h>

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "daily/ListEntrance.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Claims.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/adverts/NativeAd.h"
#include "store/offers/MonthCard.h"
#include "store/offers/MonthCardRequests.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPictures.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(DailyPage) {
    FIELD(dailycontent);
    FIELD(DailyMonthCard);
    FIELD(alreadyGetDailyReward);
    FIELD(DailyTaskTips);
    HANDLER(ShowDailyTask);
    HANDLER(ShowStoryTasks);
    HANDLER(GetDailyTaskReword);
    HANDLER(AlreadyGetDailyRewardClose);
}

namespace {

constexpr int dailyTab = 1, storyTab = 0;
/// Where the rows stand, and how far they travel as they come in.
constexpr float rowPitch = 164, rowSpacing = 10, rowWidth = 868;
/// Five tasks and the card, with the layout's padding.
constexpr float listHeight = 1060;
constexpr int monthCardGuideLevel = 6;
/// The tags that colour a row's count, written as the rows of the table expect to be shown.
constexpr const char* countFormat =
    "{} <color=#EBF27BFF>(</color><color=#EBF27BFF>{}</color><color=#EBF27BFF>/</color><color=#EBF27BFF>{}</color>"
    "<color=#EBF27BFF>)</color>";

// Exactly one of the three is left on, provided that the state is one of these names; another word
// would hide them all.
void showOnly(const Ref<Object>& row, const char* state) {
    for (const char* child : {"doing", "finish", "done"}) row->at(child)->setActive(std::string_view(child) == state);
}

/// The task list's arrow points under the story page's first row, and on the daily page it would stand on a row's
/// button: it goes with the story page.
void showStoryArrows(bool shown) {
    const Ref<Object> panel = home().MissionUI;
    // Only arrows inside the task panel are switched; the guide's other arrows keep their state.
    for (const Ref<Object>& arrow : MapGuideCtrl::_guide->ArrowList)
        if (arrow && arrow->isWithin(*panel)) arrow->setActive(shown);
}

}  // namespace

// Tasks stand in the list in the order of their numbers, from 0, and the last child is the month
// card.
Ref<Object> DailyPage::row(int task) const {
    return dailycontent->child(task);
}

bool DailyPage::CheckDailyAward() {
    bool due = false;
    // The call stands first so that each task is asked, and a missing table row logged, even when
    // one is already due.
    for (int task = 0; task < DailyTaskCounts::taskCount; ++task) due = DailyTaskCounts::isDue(task) || due;
    DailyTaskTips->setActive(due);
    const Ref<Object> tab = home().MissionUI->at("Btn/Renwu/Button");
    for (const char* look : {"Select", "Normal"}) tab->at(look)->at("Tips")->setActive(due);
    return due;
}

void DailyPage::ShowDailyTask() {
    NativeAd::NativeAdClose();
    if (DataLoader::player.Unlocklevel == monthCardGuideLevel && MapGuideCtrl::_guide->is_start)
        MapGuideCtrl::_guide->GuideEnd();
    if (home().EntireTaskIng) return;
    showStoryArrows(false);
    sounds().Click();
    showMonthCardRow();
    // The entrance places the rows, so it has to run before the last task's position is read for
    // the card: with that task at y -738, the card goes to -738 - 164 - 10 = -912.
    ContentChildAnim(dailycontent, rowPitch, rowWidth, 0);
    dailycontent->setSize({dailycontent->size().x, listHeight});
    // The card keeps the last place, under the tasks.
    const Vec3 lastTask = row(dailycontent->childCount() - 2)->localPosition();
    DailyMonthCard->setLocalPosition(Vec3(0, lastTask.y - rowPitch - rowSpacing, 0));
    home().taskPanel().SetMissiomUIBtnstate(dailyTab);
    refreshRows(true);
    CheckDailyAward();
}

void DailyPage::ShowStoryTasks() {
    showStoryArrows(true);
    sounds().Click();
    home().taskPanel().SetMissiomUIBtnstate(storyTab);
}

void DailyPage::showMonthCardRow() {
    const auto& card = Protocal::monthcardinfo;
    // The date check below can replace "doing": a last login of today shows "done", an earlier one
    // "finish". With no card info and this condition false, the row stays as it was.
    if (DataLoader::monthcard && home().monthCard().DailyMonthCardTanChu) showOnly(DailyMonthCard, "doing");
    const DateTime today = wallclock::now().date();
    if (card && card->LastLoginTime.date() <= today)
        showOnly(DailyMonthCard, card->LastLoginTime.date() == today ? "done" : "finish");
}

void DailyPage::refreshRows(bool texts) {
    DailyTasksObj& tasks = DataLoader::player.DailyTasks;
    // The bound of one less than the children keeps the month card's row out.
    for (int task = 0; task < DailyTaskCounts::taskCount && task < dailycontent->childCount() - 1; ++task) {
        const DailyTasks* goal = DailyTaskCounts::row(task);
        if (!goal) continue;
        const Ref<Object> line = row(task);
        const int value = DailyTaskCounts::counter(tasks, task);
        if (texts) {
            line->at<Text>("Info")->text = fmt::format(fmt::runtime(countFormat), goal->Info, value, goal->Count);
            const RewardConfig* reward = DailyTaskCounts::rewardOf(*goal);
            const List<RewardItem> goods = reward ? Rewards::items(*reward) : List<RewardItem>();
            const Ref<Object> slot = line->at("Reward");
            slot->setActive(!goods.empty());
            if (!goods.empty()) {
                RewardPictures::dress(*slot->at("Image"), goods.first());
                slot->at<Text>("Text")->text = "×" + toText(goods.first().count);
            }
        }
        if (value < goal->Count) {
            line->at("doing")->setActive(true);
            line->at("finish")->setActive(false);
        } else {
            showOnly(line, DailyTaskCounts::claimedFlag(tasks, task) == 1 ? "done" : "finish");
        }
    }
}

void DailyPage::GetDailyTaskReword(int num) {
    CameraMovement& scene = home();
    sounds().Click();
    if (scene.isClickLocked()) return;
    // The lock is set before the checks that follow, so a press they refuse also holds back the
    // next one.
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    if (Is_alreadyGetDailyReward) return;
    CheckDailyAward();
    if (!CameraMovement::CheckNetwork() || !DataBaseLoad::IsNet) return scene.notices().Nolianwang();
    const DailyTasks* task = DailyTaskCounts::row(num);
    const RewardConfig* reward = task ? DailyTaskCounts::rewardOf(*task) : nullptr;
    if (!reward) return;
    const Player& player = DataLoader::player;
    // The callback may run later, so it takes its own copy of the reward. The question comes only
    // at the limit itself: at 29 of 30 the claim goes straight on.
    if (reward->amount(RewardSlot::Energy) > 0 && player.energy == player.energy_limit)
        return scene.notices().HeartLimit([this, num, copy = *reward] { claim(num, copy); });
    claim(num, *reward);
}

void DailyPage::claim(int num, const RewardConfig& reward) {
    const DailyTasks* task = DailyTaskCounts::row(num);
    if (task) Protocal::UploadDailyTask(Rewards::AwardTostring(reward), task->Info, num, reward);
}

void DailyPage::SendDailyTaskReword(const RewardConfig& _Reward, int dailytasknum) {
    RewardFlight::GetRewardAni(_Reward);
    // The name counts tasks from 1: task 0 gives "renwu1".
    MiliSdkUtil::CreateAd("renwu" + toText(dailytasknum + 1));
    // Only the states are redrawn: a claim changes no count, so the texts still hold.
    refreshRows(false);
    CheckDailyAward();
}

void DailyPage::AlreadyGetDailyRewardOpen(int tasknum) {
    Is_alreadyGetDailyReward = true;
    panels::open(alreadyGetDailyReward, {.plays = false});
    // The range is checked here because claimedFlag answers a number outside it with the last
    // task's flag, which would then be marked as claimed.
    if (tasknum >= 0 && tasknum < DailyTaskCounts::taskCount) {
        DailyTaskCounts::claimedFlag(DataLoader::player.DailyTasks, tasknum) = 1;
        showOnly(row(tasknum), "done");
    }
    CheckDailyAward();
}

void DailyPage::AlreadyGetDailyRewardClose() {
    // Lets GetDailyTaskReword accept presses again.
    Is_alreadyGetDailyReward = false;
    panels::hide(alreadyGetDailyReward);
}

// Only changes the row; the next showMonthCardRow decides again from LastLoginTime.
void DailyPage::showMonthCardCollected() {
    showOnly(DailyMonthCard, "done");
}

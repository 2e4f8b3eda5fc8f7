/*
 * Draws the one shared activity record of `ActivityStatics` as two tabs, login days and tasks,
 * which take turns in a single list. Opening picks the login tab; either tab's method empties the
 * list, makes its rows from the template and sets the height. A claim sends a request, and its row
 * turns to done only in the reply's callback, by which time the list may have been redrawn.
 * Unfinished tasks of the known kinds lead to the place where they are done. The icon's red dot
 * depends on the date of its last tap.
 */
#include "daily/comeback/ComebackPanel.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/centre/RewardStrip.h"
#include "events/centre/ZhuTiWuCountDown.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "levelmap/Map.h"
#include "net/protocal/Comeback.h"
#include "platform/DataBaseLoad.h"
#include "social/friends/SocialPanel.h"
#include "store/offers/GiftColumn.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(ComebackPanel) {
    FIELD(backObj);
    FIELD(HuiGuiPre);
    HANDLER(ClickDengLuBtn);
    HANDLER(ClickRenWuBtn);
    HANDLER(ComeBackClose);
}

namespace {

constexpr int rowHeight = 225, listMargin = 48;
constexpr float goDelay = 0.71f;
constexpr int shownToday = 2;

// Compared with the `type` of the record's tasks, so the order and the start at 1 must match that
// data.
enum TaskKind { WinLevels = 1, UseBoosters, FinishStoryTasks, SpendCoins, GiveEnergy };

// Empty while there is no activity. A reference to the shared record, so progress counted here is
// what the next draw of the task tab shows.
std::optional<HuiGuiActivity>& record() {
    return ActivityStatics::_huiGuiActivity;
}

/// What the HUD's level button opens, the pop-up of the player's level, as a tap on it would.
void openLevel() {
    home().MapBtn->require<Map>()->open();
}

}  // namespace

void ComebackPanel::ChangeReturnMissionState(int type, int num) {
    if (!record()) return;
    for (HuiGuiMission& task : record()->returnMissionsList) {
        // A task that is full or already claimed is passed over, so the progress goes to the next
        // one of the same kind.
        if (task.type != type || task.jindu >= task.count || task.isGet != 0) continue;
        // With 3 of 5 done, a `num` of 4 gives 5; the surplus of 2 is dropped, not carried to
        // another task.
        task.jindu = std::min(task.count, task.jindu + num);
        // Sends the new total, not the amount added.
        Protocal::UploadReturnMission(task.id, task.jindu);
        return;
    }
}

bool ComebackPanel::isOpen() const {
    return panels::isOpen(backObj);
}

Ref<Object> ComebackPanel::content() const {
    return backObj->at("Mask/content");
}

void ComebackPanel::ComeBackOpen(float time) {
    CameraMovement& scene = home();
    // Clears a running lock before the check below. The icon passes -1, so its tap is still
    // refused under the lock.
    if (time == 0) scene.UIClickTime = 0;
    if (scene.isClickLocked() || !record()) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    scene.ClickSound();
    prefs::setInt(SaveKeys::RETURNTANCHU, shownToday);
    const Ref<ZhuTiWuCountDown> countdown = backObj->at<ZhuTiWuCountDown>("time/Text");
    countdown->type = ZhuTiWuCountDown::EndDate;
    countdown->endTime = record()->endTime;
    countdown->object().setActive(true);
    // Draws the rows before the opening animation, so the panel never comes up with those of an
    // earlier opening.
    ClickDengLuBtn();
    scene.TanChuKuangOpenAnim(backObj, {.covers = {homeDimmer()}});
    Func::PlayAnim(backObj->at("Close"), "CloseAppear");
}

// The yellow picture marks the picked tab, the blue one the other. Only the blue ones are bound,
// so the picked tab cannot be tapped to draw itself again.
void ComebackPanel::showTabs(bool loginTab) {
    showsLogin_ = loginTab;
    backObj->at("denglu/Yellow")->setActive(loginTab);
    backObj->at("denglu/Blue")->setActive(!loginTab);
    backObj->at("renwu/Yellow")->setActive(!loginTab);
    backObj->at("renwu/Blue")->setActive(loginTab);
    // Both tabs fill the same list, so the rows of the other one have to go first.
    destroyChildren(content());
    rebind(backObj->at("denglu/Blue"), [this] { ClickDengLuBtn(); });
    rebind(backObj->at("renwu/Blue"), [this] { ClickRenWuBtn(); });
}

Ref<Object> ComebackPanel::makeRow(const std::string& text, const std::string& reward) {
    const Ref<Object> row = instantiate(HuiGuiPre, content());
    row->setActive(true);
    row->at<Text>("wenzi")->text = outsideText(text);
    RewardStrip::InsPaoPaoJiangLiPanel(reward, row->at("Group"));
    return row;
}

void ComebackPanel::setDoing(const Ref<Object>& row, const std::string& text) {
    row->at("Button/doing")->setActive(true);
    row->at("Button/done")->setActive(false);
    // The label is made of two nested texts, which must be kept the same.
    row->at<Text>("Button/doing/Text")->text = text;
    row->at<Text>("Button/doing/Text/Text")->text = text;
}

void ComebackPanel::setDone(const Ref<Object>& row, const char* text) {
    row->at("Button/doing")->setActive(false);
    row->at("Button/done")->setActive(true);
    row->at<Text>("Button/done/Text")->text = text;
}

void ComebackPanel::sizeList(int rows) {
    // Seven rows give 7 * 225 + 48 = 1623.
    content()->setSize({0, static_cast<float>(rows * rowHeight + listMargin)});
    // At the top of the list, where it rests, so that a new draw does not spring into place.
    content()->setAnchoredPosition(Vec2(0));
    backObj->at<ScrollView>("Mask")->stopMovement();
}

void ComebackPanel::ClickDengLuBtn() {
    showTabs(true);
    DengLuObjList.clear();
    if (!record()) return;
    const HuiGuiActivity& activity = *record();
    // A new server day after the last claim: the claim's moment is no midnight. The server's date stays with the
    // home scene once it has come, whoever took it first; until then the device's clock stands in.
    const DateTime today = home().dt != DateTime() ? home().dt : wallclock::now();
    // Compares calendar dates, not hours passed: a claim at 23:50 lets the next day be claimed at
    // 00:10.
    const bool dayHasPassed = today.date() > activity.SignTime.date();
    for (int i = 0; i < activity.returnSignList.size(); ++i) {
        const Ref<Object> row = makeRow(fmt::format("累计登录{}天", i + 1), activity.returnSignList[i].reWard);
        // The name is the day's number from 1, by which the move below and
        // `CheckedReturnDengLuState` know the row.
        row->name = toText(i + 1);
        DengLuObjList.add(row);
        // `SignIndex` counts the claimed days and so is also the index of the next one. With 2,
        // days 1 and 2 are done, and day 3 can be claimed once the date has changed. Later days,
        // and day 3 until then, show the claim word on the done face, which has no claim bound to
        // it.
        if (i == activity.SignIndex && dayHasPassed) {
            setDoing(row, "领取");
            rebind(row->at("Button/doing"), [this, i, row] { claimDay(i, row); });
        } else {
            setDone(row, i + 1 <= activity.SignIndex ? "完成" : "领取");
        }
    }
    // Walks the kept list rather than the children of the content, whose order changes with each
    // move.
    for (const Ref<Object>& row : DengLuObjList)
        if (parseInt(row->name) <= activity.SignIndex) row->setSiblingIndex(-1);
    sizeList(activity.SignCount);
}

void ComebackPanel::claimDay(int day, const Ref<Object>& row) {
    Func::PlayAnim(row->at("Button/doing"), "Button5-11");
    const HuiGuiSign& sign = record()->returnSignList[day];
    // The request takes the day's number from 1, the list its index from 0. The reply may come
    // after the panel is gone, hence the check of `self`. It passes on the day and not the row,
    // which a change of tab may have destroyed.
    Protocal::UploadReturnSign(sign.id, day + 1, [self = Ref(this), day] {
        if (self) self->CheckedReturnDengLuState(day + 1);
    });
}

void ComebackPanel::CheckedReturnDengLuState(int day) {
    // With the task tab drawn, the list holds no day rows to mark.
    if (!isOpen() || !showsLogin_) return;
    const Ref<Object> row = content()->find(toText(day));
    if (!row) return;
    setDone(row, "完成");
    row->setSiblingIndex(-1);
}

void ComebackPanel::ClickRenWuBtn() {
    showTabs(false);
    if (!record()) return;
    const List<HuiGuiMission>& tasks = record()->returnMissionsList;
    // Three passes give the order of the list: tasks ready to claim, then unfinished ones with
    // their progress, then claimed ones.
    for (const HuiGuiMission& task : tasks)
        if (task.isGet == 0 && task.jindu == task.count) {
            const Ref<Object> row = makeRow(task.info, task.reWard);
            setDoing(row, "领取");
            // Keeps the id and not the reference `task`, which would dangle if the record were
            // replaced while the row is shown.
            rebind(row->at("Button/doing"), [this, id = task.id, row] { claimTask(id, row); });
        }
    for (const HuiGuiMission& task : tasks)
        if (task.isGet == 0 && task.jindu < task.count) {
            const Ref<Object> row = makeRow(task.info, task.reWard);
            setDoing(row, fmt::format("{}/{}", task.jindu, task.count));
            GoToReturnRenWu(row, task.type);
        }
    for (const HuiGuiMission& task : tasks)
        if (task.isGet == 1) setDone(makeRow(task.info, task.reWard), "完成");
    sizeList(tasks.size());
}

void ComebackPanel::claimTask(int id, const Ref<Object>& row) {
    Func::PlayAnim(row->at("Button/doing"), "Button5-11");
    Protocal::GetActivityReturnReward(id, [self = Ref(this), row] {
        // The row is gone if the tab was changed before the reply; there is nothing to mark then.
        if (self && row) self->CheckedReturnRenWuState(row);
    });
}

void ComebackPanel::CheckedReturnRenWuState(const Ref<Object>& temp) {
    setDone(temp, "完成");
    temp->setSiblingIndex(-1);
}

// Binds the button of an unfinished task by its kind. Levels, boosters and coins all lead to the
// level pop-up.
void ComebackPanel::GoToReturnRenWu(const Ref<Object>& renwuObj, int type) {
    const Ref<Object> button = renwuObj->at("Button/doing");
    switch (type) {
    case WinLevels:
    case UseBoosters:
    case SpendCoins:
        return rebind(button, [this, button] {
            Func::PlayAnim(button, "Button5-11");
            closeInto(openLevel, goDelay);
        });
    case FinishStoryTasks:
        return rebind(button, [this, button] {
            Func::PlayAnim(button, "Button5-11");
            closeInto([] { home().taskPanel().ShowMissiomUI(); }, goDelay);
        });
    case GiveEnergy:
        return rebind(button, [button] {
            // Set before the social panel opens, so that its opening can already see it. This case
            // does not close the comeback panel.
            home().social().isGoToReturnRenWu = true;
            Func::PlayAnim(button, "Button5-11");
            home().social().SocialBtnOpen();
        });
    default:
        // A kind not known here leaves the button without any action, while the row still shows
        // its progress.
        button->require<Button>()->onClick.removeAllListeners();
    }
}

void ComebackPanel::ComeBackClose() {
    closeInto({}, 0);
}

void ComebackPanel::closeInto(std::function<void()> next, float nextAfter) {
    // When the panel is not open, `next` is dropped as well.
    if (!isOpen()) return;
    CameraMovement& scene = home();
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    scene.ClickSound();
    // Must be worked out before `next` is moved from in the call below. Without a `next` there is
    // no delay to pass on.
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    scene.TanChuKuangCloseAnim(backObj, true, {.then = std::move(next), .thenAfter = nextAt});
}

void ComebackPanel::showIcon() {
    if (!offered) return;
    GiftColumn& column = inScene<GiftColumn>();
    column.setShown("return", true);
    rebind(home().LibaoIcon->at("return"), [this] { tapIcon(); });
    CheckReturnHongDian();
}

void ComebackPanel::tapIcon() {
    // Stored before the dot is checked, so the dot goes out at this tap, even if the click lock
    // then keeps the panel from opening.
    prefs::setString(DataBaseLoad::RETURNHONGDIANTIME, wallclock::now().date().toText());
    CheckReturnHongDian();
    ComeBackOpen(-1);
}

void ComebackPanel::CheckReturnHongDian() {
    // The default is a day long past, so a player who never tapped sees the dot. A stored text
    // that cannot be read counts as not tapped either.
    const auto tapped = DateTime::tryParse(prefs::getString(DataBaseLoad::RETURNHONGDIANTIME, "2018-1-1"));
    const bool due = !tapped || tapped->date() != wallclock::now().date();
    CameraMovement::SetIconAnimState(home().LibaoIcon->at("return"), due);
}

namespace {

const statics::Reset resetComebackPanel(statics::Order::Features,
                                        statics::restore(ComebackPanel::offered, ComebackPanel::tanchureturn));

}  // namespace

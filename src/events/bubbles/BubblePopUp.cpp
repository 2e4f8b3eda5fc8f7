// The bubbles' entry of the activity list (type 2), its page and its pop-up.
#include "events/bubbles/BubblePopUp.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/RewardStrip.h"
#include "events/centre/ZhuTiWuCountDown.h"
#include "events/centre/pages/ChallengePage.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Paopao.h"
#include "platform/DataBaseLoad.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(BubblePopUp) {
    FIELD(PaoPaoTanChuKuang);
    FIELD(PaoPaoBtn);
    HANDLER(PaoPaoTanChuClose);
    HANDLER(GoToLevels);
}

namespace {

// fullCount is the same ten as BubblePanel::fullCount, and the two must change together.
constexpr int bubbleType = 2, fullCount = 10;
constexpr float popUpDelay = 0.5f;
constexpr Vec2 wordSize{218, 67};
constexpr Vec3 wordPlace{10, 5, 0};

ActivityPaopaoInfo& info() {
    return DataBaseLoad::_Paopaoinfo;
}

// Each gate gives its own notice, a closed activity before a level not yet reached. Past both, the
// centre closes first and the pop-up follows half a second later.
void challenge() {
    sounds().Click();
    if (!info().Open) return home().notices().showTip("活动未开放");
    if (!UnlockLevels::hasPassed(UnlockLevels::paopaolevel))
        return home().notices().showGate(UnlockLevels::paopaolevel);
    home().centre().HuoDongClose();
    TimeMgr::Wait(popUpDelay, [] { inScene<BubblePopUp>().OpenPaoPaoPanel(); });
}

// Open is stored before any request goes out. An activity that has not begun skips its own record
// but still asks for its stage rewards.
void dispatch(const ActivityObj& act, bool tanjiemian) {
    DataBaseLoad::_Paopaoinfo.Open = act.is_begin;
    if (act.is_begin) Protocal::GetActivitypaopao(act);
    Protocal::GetAllActivityPaopaoReward(act.id);
    if (tanjiemian) ActivityKind::openPage(act);
}

const ActivityKind bubbles{bubbleType, dispatch, BubblePopUp::PaoPaoOpen};

}  // namespace

void BubblePopUp::PaoPaoOpen(const ActivityObj& bar) {
    showChallengePage(bar, {"MainSceneTop/paopaot", "MainSceneTop/Group 14426", wordSize, wordPlace}, challenge);
}

void BubblePopUp::showPopUp() {
    home().TanChuKuangOpenAnim(PaoPaoTanChuKuang, {.covers = {homeDimmer()}});
    Func::PlayAnim(PaoPaoTanChuKuang->at("Close"), "CloseAppear");
}

void BubblePopUp::OpenPaoPaoPanel() {
    CameraMovement& scene = home();
    if (!UnlockLevels::hasPassed(UnlockLevels::paopaolevel) || !info().Open) {
        // Goes false on both paths that open no pop-up here; the path through showPopUp leaves it
        // alone.
        scene.TanChuangCunZai = false;
        return;
    }
    sounds().Click();
    // A missing entry reads as 1, so the first call shows the pop-up. Writing 2 keeps later calls
    // from showing it until 1 is stored again, as openFromIcon does.
    if (info().Level < fullCount && prefs::getInt(SaveKeys::PAOPAOTANCHU, 1) == 1) {
        showPopUp();
        prefs::setInt(SaveKeys::PAOPAOTANCHU, 2);
        prefs::setString(DataBaseLoad::PAOPAOHONGDIANTIME, wallclock::now().date().toText());
    } else {
        scene.TanChuangCunZai = false;
    }
    // Filled in even when the pop-up was not opened above, because openFromIcon may have opened it
    // just before calling this.
    const Ref<ZhuTiWuCountDown> countdown = PaoPaoTanChuKuang->at<ZhuTiWuCountDown>("time/Text");
    countdown->type = ZhuTiWuCountDown::EndDate;
    countdown->endTime = info().Endtime;
    countdown->object().setActive(true);
    const std::optional<PaopaoReward>& rewards = DataBaseLoad::_PaopaoReward;
    if (rewards) {
        RewardStrip::InsPaoPaoJiangLiPanel(rewards->Jieduan01, PaoPaoTanChuKuang->at("Group/2/jiangli"));
        RewardStrip::InsPaoPaoJiangLiPanel(rewards->Jieduan02, PaoPaoTanChuKuang->at("Group/5/jiangli"));
        RewardStrip::InsPaoPaoJiangLiPanel(rewards->Jieduan03, PaoPaoTanChuKuang->at("Group/10/jiangli"));
    }
    // Needs all ten bubbles and all three stages claimed; otherwise the button is left as it is.
    if (info().Level >= fullCount && info().Rewardone == 1 && info().Rewardtwo == 1 && info().Rewardthree == 1)
        PaoPaoBtn->setActive(true);
}

void BubblePopUp::openFromIcon() {
    info().Open = true;
    // Storing 1 lets OpenPaoPaoPanel show the pop-up below ten bubbles, while the direct call
    // serves ten and more. The two conditions exclude each other, so it opens once.
    prefs::setInt(SaveKeys::PAOPAOTANCHU, 1);
    // The icon always shows the pop-up, even once all ten bubbles are in, when the filling would not open it.
    if (info().Level >= fullCount && UnlockLevels::hasPassed(UnlockLevels::paopaolevel)) showPopUp();
    OpenPaoPaoPanel();
}

void BubblePopUp::GoToLevels() {
    sounds().Click();
    Func::PlayAnim(PaoPaoBtn, "Button5-11");
    ClosePaoPaoPanel();
    TimeMgr::Wait(0, [] { home().taskPanel().GotoMap(); });
}

void BubblePopUp::PaoPaoTanChuClose() {
    // JiubaMapObj::OpenMap calls this without asking whether the pop-up is open, so a hidden one
    // must neither click nor animate.
    if (!PaoPaoTanChuKuang->active()) return;
    sounds().Click();
    home().TanChuKuangCloseAnim(PaoPaoTanChuKuang, true, panels::Closing{});
}

// Runs dispatch again for the listed bubble entries, which renews Open and repeats the requests;
// false keeps the page from opening.
void BubblePopUp::PaoPaoDataGet() {
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == bubbleType) ActivityKind::dispatchOf(bubbleType, act, false);
}

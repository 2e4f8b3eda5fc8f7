/*
 * Runs the lottery wheel's highlight frame to the prize in the record and hands that prize to the
 * reward pop-up. Restar finds the slot, QuickRun makes the fast laps, SlowRun the slowing steps,
 * and isEnd waits a moment before TOToAddwupin shows the prize. One counter paces both runs, so
 * they must follow each other. running_ stays set from Restar until prizeSeen, which ends the
 * spin.
 */
#include "events/lottery/ChouJiang.h"

#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/TimingCounter.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/lottery/ChouJiangActivity.h"
#include "events/lottery/LotteryPanel.h"
#include "events/shared/BusyRequest.h"
#include "home/CameraMovement.h"
#include "net/protocal/Lottery.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(ChouJiang) {
    FIELD(m_frame);
    HANDLER(ClickStart);
}

void ChouJiang::onCreate() {
    m_Timer = TimingCounter::createTimer("TimeCtroller");
    m_button = back_button = object().at<Button>("../start/doing");
    m_frame->require<Image>()->sprite = Sprite::load("zhuanpan/333");
}

void ChouJiang::onStart() {
    m_button->onClick.removeAllListeners();
    m_button->onClick.addListener([this] { ClickStart(); });
}

void ChouJiang::ClickStart() {
    object().getInParents<LotteryPanel>()->ClickStart();
}

int ChouJiang::slotCount() const {
    return object().childCount();
}

void ChouJiang::Restar() {
    running_ = true;
    m_frame->setLocalScale(1);
    m_button->interactable = back_button->interactable = false;
    index = Awards();
    // Must come before the run: RunHorse takes a remainder by the slot count, which would divide
    // by zero.
    if (slotCount() == 0) return TOToAddwupin();
    QuickRun();
}

int ChouJiang::Awards() const {
    const ChouJiangActivity& lottery = *Lottery::_chouJiangActivity;
    int last = -1;
    // The search goes on after a match, so the last one wins: for the prizes A, B, A and the
    // reward A, last ends at 2 and the result is 3.
    for (int j = 0; j < lottery.jiangliList.size(); ++j)
        if (lottery.jiangliList[j] == lottery.reward) last = j;
    if (last >= slotCount()) {
        logs::warn("the lottery's prize \"{}\" lies beyond its {} slots", lottery.reward, slotCount());
        return 1;
    }
    // A prize that no slot holds still needs a slot to stop on, or the slowing run would have no step to end it.
    return last < 0 ? 1 : last + 1;
}

void ChouJiang::QuickRun() {
    m_Timer->isStart(fastStep, [this] { RunHorse(); }, true, fastLaps * slotCount(), false, nullptr);
    // The slowing run starts on the same counter, so it has to wait until the fast laps are over.
    m_Timer->EventsOver([this] { SlowRun(); });
}

void ChouJiang::RunHorse() {
    m_frame->setActive(true);
    degree = m_Timer->count % slotCount();
    m_frame->setParent(object().child(degree));
    m_frame->setLocalPosition(Vec3(0));
}

void ChouJiang::SlowRun() {
    m_Timer->isStart(TimerLerp(slowDown), [this] { RunHorse(); }, true, index, true, [this] { isEnd(); });
}

// Fills the list from the back, halving as it goes. With Timer2 = 2 and index = 4 it gives 0.125,
// 0.25, 0.5, 1, so the whole run takes less than Timer2 however far the slot is.
List<float> ChouJiang::TimerLerp(float Timer2) const {
    List<float> intervals;
    for (int i = 0; i < index; ++i) intervals.add(0);
    float previous = Timer2;
    for (int i = index - 1; i >= 0; --i) intervals[i] = previous = previous / 2;
    return intervals;
}

void ChouJiang::isEnd() {
    m_Timer->isTimers = false;
    home().releaseCounts();
    // The buttons return before the prize is shown; running() stays true until it has been seen.
    m_button->interactable = back_button->interactable = true;
    TimeMgr::Wait(prizeDelay, [this] { TOToAddwupin(); });
}

void ChouJiang::TOToAddwupin() {
    home().releaseCounts();
    LotteryPanel& panel = *object().getInParents<LotteryPanel>();
    m_frame->setActive(false);
    // Takes the frame out of its slot, so that the slots hold nothing but prizes between runs.
    m_frame->setParent(panel.object());
    const std::string& prize = Lottery::_chouJiangActivity->reward;
    // Without a prize there is no pop-up to give the wheel back, so the run ends here.
    if (prize.empty()) return prizeSeen();
    // The wheel keeps the panel's own backdrop up over it until the prize has been seen.
    panels::holdCovers(object(), {{panel.object().at("Pause_UI")}});
    // Both flags go up before the pop-up opens, because LotteryPanel::afterRewardPopup reads them
    // to know that the wheel waits for it.
    panel.isGetZhuanPanProp = true;
    showingPrize_ = true;
    home().rewards().GetPropShow(prize, RewardSource::Lottery, false);
}

void ChouJiang::prizeSeen() {
    running_ = showingPrize_ = false;
    // Frees the spin request, which is held until here so that no second spin overlaps this one.
    Protocal::lotterySpin().release();
}

/*
 * Runs the milestone steps that follow a won level: it reads the coin tip, puts up the track and
 * later opens the reward pop-up. LandMarkPlay, added to the track made here, does the animation
 * and answers through this component: it sets LCBJiangLiId when a milestone is paid and calls
 * OutMapLCBTiShi as the track closes. So the tip has to be scanned before the track is made, and
 * the reward delay has to outlast the closing.
 */
#include "events/milestones/AfterWinTrack.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/bubbles/BubblePanel.h"
#include "events/milestones/LandMark.h"
#include "events/milestones/LandMarkPlay.h"
#include "home/UnlockLevels.h"
#include "play/GameController.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(AfterWinTrack) {
    FIELD(LiChengBei);
    FIELD(LCBjiangliPre);
    FIELD(LiChengBeiBack);
    FIELD(LiChengBeiPauseUI);
    FIELD(LandMarkContent);
    FIELD(girl);
    FIELD(GetEffect);
    FIELD(LCBTiShi);
    FIELD(winScreen);
}

namespace {

constexpr Vec3 trackPlace{0, 21, 0};

bool pastGate() {
    return UnlockLevels::hasPassed(UnlockLevels::LiChengBeilevel);
}

}  // namespace

void AfterWinTrack::ShowAfterWin() {
    CheckLCB();
    InsLiChengBei();
    const Ref<AfterWinTrack> self = this;
    // LCBJiangLiId is tested when the delay ends, since LandMarkPlay fills it in while it builds
    // the track. The 3.3 s leave room for the 1 s walk and the closing at 2 s.
    TimeMgr::Wait(rewardDelay, [self] {
        if (self && self->LCBJiangLiId != 0) self->GetPropShowLCB();
    });
}

void AfterWinTrack::CheckLCB() {
    const int unlocked = DataLoader::player.Unlocklevel;
    tip.scan(unlocked - 1, unlocked);
}

void AfterWinTrack::InsLiChengBei() {
    if (!pastGate()) return;
    // Held by the track's own object, as the dimmer stays from the track through to the milestone's reward pop-up.
    // The strip behind the track is shown with it and, tapped, passes the tap on.
    LiChengBeiBack->require<Image>()->sprite = Sprite::load("UI1/line1");
    panels::holdCovers(object(), {{LiChengBeiPauseUI}, {LiChengBeiBack, {.takesTaps = false}}});
    girl->setActive(true);
    LiChengBeiObj = instantiate(LiChengBei, LandMarkContent);
    LiChengBeiObj->setLocalPosition(trackPlace);
    LiChengBeiObj->name = "LiChengBei";
    // The same template, but this track builds itself otherwise.
    destroyNow(LiChengBeiObj->require<LandMark>());
    LiChengBeiObj->add<LandMarkPlay>();
    LiChengBeiObj->setActive(true);
}

void AfterWinTrack::GetPropShowLCB() {
    const List<RewardConfig>& rewards = GameTables::MyRewardData;
    // LCBJiangLiId counts from 1 and the list from 0: an id of 3 reads rewards[2], and an id past
    // the table shows nothing.
    if (!rewards.hasIndex(LCBJiangLiId - 1)) return;
    if (const Ref<RewardPopup> popup = RewardPopup::current())
        popup->showGranted(rewards[LCBJiangLiId - 1], RewardSource::Gourmet);
}

void AfterWinTrack::CloseGetPropShowLCB() {
    // Takes away the dimmer that LandMarkPlay held again for the reward.
    panels::releaseCovers(object());
    if (const Ref<BubblePanel> bubbles = BubblePanel::current()) bubbles->rewardClosed();
    const Player& player = DataLoader::player;
    // The reward was already added to the player before the pop-up opened, so the counters are
    // simply rewritten from the totals.
    if (const Ref<Object> counters = controller().SoapAndStar) {
        counters->at<Text>("soap/count")->text = toText(player.soap);
        counters->at<Text>("star/count")->text = toText(player.star);
    }
}

void AfterWinTrack::OutMapLCBTiShi() {
    if (!pastGate() || tip.NoLCBGold) return;
    LCBTiShi->setActive(true);
    LCBTiShi->at("1")->setActive(!tip.canGetLCBGold);
    LCBTiShi->at("2")->setActive(tip.canGetLCBGold);
    if (tip.canGetLCBGold) {
        LCBTiShi->at<Text>("2/jinbi2")->text = tip.LCBGlodNum;
    } else {
        LCBTiShi->at<Text>("1/level")->text = toText(tip.LCBlevel);
        LCBTiShi->at<Text>("1/jinbi1")->text = tip.LCBGlodNum;
    }
}

void AfterWinTrack::onUpdate() {
    // Polled each frame, so the tip also goes when the win screen is hidden through a parent.
    if (LCBTiShi->active() && !winScreen->activeInTree()) LCBTiShi->setActive(false);
}

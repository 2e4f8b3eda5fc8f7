/*
 * Shows the bubble progress and claims reached stages one at a time. ShowPaoPaoOpen fills the
 * panel, CheckPaoPao picks a stage, and GetPaoPaoJiangLi asks for it after a short wait.
 * ShowPaoPaoJiangLiAni then flies the gift in and hands the reward to the pop-up, and rewardClosed
 * brings back what the gift covered; claimFailed lifts the overlay when no reward comes.
 * isGetPPReward tells these two endings apart, being true from the start of the flight until the
 * reward closes.
 */
#include "events/bubbles/BubblePanel.h"

#include <fmt/format.h>
#include <array>

#include "boosters/ReplayPage.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/motion/PaoPaoGiftInfo.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/centre/RewardStrip.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "home/hud/HomeSprites.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Paopao.h"
#include "platform/DataBaseLoad.h"
#include "play/Timer.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(BubblePanel) {
    FIELD(PaoPaoPanel);
    FIELD(PaoPaoJLBtn);
    FIELD(PPjiangliList);
    FIELD(paopaoMask);
    FIELD(PopUpUIObj);
    OPTIONAL_FIELD(page);
    HANDLER(SeePaoPaoJiangLiImage);
}

namespace {

// The bubble count also names the gift, so 5 leads to "Gift5". These values must match the object
// names in the panel.
constexpr std::array stageBubbles = {2, 5, 10};
/// The level that reaches a stage, counted on from the unlocked level.
constexpr std::array labelOffsets = {1, 4, 9};
// openAt equals flightSeconds, so the gift opens as it lands; popUpAt leaves it 0.7 seconds to
// open before the reward pop-up.
constexpr float claimDelay = 1, flightSeconds = 1, openAt = 1, popUpAt = 1.7f, backSeconds = 0.2f;
// Places of the gift inside the overlay, not of the overlay itself: the middle, and 1500 above it,
// where the gift is sent back to.
constexpr Vec3 maskHome{0, 0, 0}, maskAway{0, 1500, 0};
constexpr float cellWidth = 80, previewHeight = 162, groupSlack = 100;
/// A preview stands above its gift; at home the level pop-up's start button is there, so it hangs below.
constexpr float previewAbove = 200, previewBelow = -190;

ActivityPaopaoInfo& info() {
    return DataBaseLoad::_Paopaoinfo;
}

std::array<int, 3> flags() {
    return {info().Rewardone, info().Rewardtwo, info().Rewardthree};
}

std::string giftName(int bubbles) {
    return "Gift" + std::to_string(bubbles);
}

}  // namespace

Ref<BubblePanel> BubblePanel::current() {
    return findInScene<BubblePanel>();
}

// Home and play differ in the claim's type, the side a preview hangs on, and what returns after a
// reward; all three are decided by this.
bool BubblePanel::atHome() const {
    return static_cast<bool>(CameraMovement::mcamera);
}

void BubblePanel::ShowPaoPaoOpen() {
    // The head picture can only be looked up at home, so it is kept in DataBaseLoad for the panel
    // in a level. A head outside the list leaves it empty, and the icon is then not changed.
    if (atHome() && info().Open && !DataBaseLoad::PPTouXiang) {
        const List<Sprite>& heads = home().sprites().FriendHead;
        if (heads.hasIndex(DataLoader::player.Head)) DataBaseLoad::PPTouXiang = heads[DataLoader::player.Head];
    }
    if (!UnlockLevels::hasPassed(UnlockLevels::paopaolevel) || !info().Open) return;
    PaoPaoPanel->setActive(true);
    shown_ = true;
    if (atHome())
        if (const Ref<Object> icon = home().activityIcons().object().find("paopao"))
            CameraMovement::SetIconAnimState(icon, false);
    if (DataBaseLoad::PPTouXiang) PaoPaoPanel->at<Image>("Icon/TouXiang")->sprite = DataBaseLoad::PPTouXiang;
    // The level that gave the first bubble, counting one level to a bubble. Unlocked level 57 with
    // 3 bubbles gives 54, so the stages are labelled 55, 58 and 63; two more levels, 57 and 58, do
    // bring the fifth bubble.
    const int from = DataLoader::player.Unlocklevel - info().Level;
    const std::array<int, 3> claimed = flags();
    for (int k = 0; k < stageCount; ++k) {
        const Ref<Object>& gift = PaoPaoJLBtn[k];
        // A stage past the main line's last level can no longer be reached, and names no level.
        const int level = from + labelOffsets[k];
        gift->at<Text>("level")->text = level <= DataLoader::MyData.size() ? fmt::format("第{}关", level) : "";
        gift->at("new")->setActive(claimed[k] == 0);
        gift->at("old")->setActive(claimed[k] != 0);
    }
    CheckPaoPao();
    const std::optional<PaopaoReward>& rewards = DataBaseLoad::_PaopaoReward;
    PaopaorewardList = rewards ? List<std::string>{rewards->Jieduan01, rewards->Jieduan02, rewards->Jieduan03}
                               : List<std::string>{"", "", ""};
    // A snapshot: a claim made while the panel is open does not change it.
    PaopaorewardListId = {claimed[0], claimed[1], claimed[2]};
}

void BubblePanel::ShowPaoPaoClose() {
    PaoPaoPanel->setActive(false);
    shown_ = false;
}

void BubblePanel::onUpdate() {
    // shown_ keeps a closed panel from coming back with its page. Without a page there is nothing
    // to follow.
    if (page && shown_ && PaoPaoPanel->active() != page->active()) PaoPaoPanel->setActive(page->active());
}

void BubblePanel::CheckPaoPao() {
    const int level = info().Level;
    PaoPaoPanel->at<Image>("JinDuTiao/back/fill")->fillAmount = static_cast<float>(level) / fullCount;
    // No stage is within reach without a bubble, so the gifts are shown as new and no claim is
    // looked for.
    if (level < 1) {
        for (const Ref<Object>& gift : PaoPaoJLBtn) gift->at("new")->setActive(true);
        return;
    }
    const std::array<int, 3> claimed = flags();
    for (int k = 0; k < stageCount; ++k) {
        // The lowest stage comes first. With 5 bubbles and nothing claimed, the 2-bubble stage is
        // claimed now and the 5-bubble stage has to wait for a later check.
        if (level < stageBubbles[k] || claimed[k] == 1) continue;
        GetPaoPaoJiangLi(stageBubbles[k]);
        return;
    }
}

void BubblePanel::GetPaoPaoJiangLi(int index) {
    // Without its reward nothing could be shown of a stage, so it waits for the rewards to come.
    const std::optional<PaopaoReward>& rewards = DataBaseLoad::_PaopaoReward;
    // The stage is found anew from the flags, and index only picks the gift to turn. Flags of 1,
    // 0, 0 give stage 1, whose reward is Jieduan02 and whose request carries the number 2.
    const std::array<int, 3> claimed = flags();
    int stage = 0;
    while (stage < stageCount && claimed[stage] != 0) ++stage;
    if (stage == stageCount || !rewards) return;
    const std::array stages = {rewards->Jieduan01, rewards->Jieduan02, rewards->Jieduan03};
    if (stages[stage].empty()) return;
    // Over the window while the claim is asked for; its dimmer comes with the gift.
    panels::open(paopaoMask, {.plays = false});
    const Ref<BubblePanel> self = this;
    // Read before the wait, so the claim carries the scene it was started from.
    const int type = atHome() ? Protocal::homeClaim : Protocal::playClaim;
    TimeMgr::Wait(claimDelay, [self, stage, type, index] {
        if (!self) return;
        // If the call returns false the gift stays new; otherwise it turns at once, ahead of the
        // flight.
        if (!Protocal::GetActivityPaopaoReward(stage + 1, type)) return;
        self->turnGift(index);
    });
}

void BubblePanel::turnGift(int index) {
    const Ref<Object> gift = PaoPaoPanel->find(giftName(index));
    if (!gift) return;
    gift->at("new")->setActive(false);
    gift->at("old")->setActive(true);
}

void BubblePanel::ShowPaoPaoJiangLiAni(const std::string& Data, int index) {
    // Set before the flight, so that a claimFailed arriving meanwhile leaves the overlay up.
    isGetPPReward = true;
    const Ref<Object> gift = paopaoMask->at("Image");
    // Here index counts stages from 0, unlike in turnGift: index 0 loads "paopao/bao1".
    gift->require<Image>()->sprite = Sprite::load("paopao/bao" + std::to_string(index + 1));
    panels::open(paopaoMask, {.covers = {{paopaoMask->at("Pause_UI")}}, .plays = false});
    gift->setActive(true);
    // The gift stands in for the level's pop-up, which lets go of its covers until it comes back.
    panels::hide(PopUpUIObj);
    tween::moveTo(gift, maskHome, flightSeconds, {.ease = Ease::Linear, .local = true});
    TimeMgr::Wait(openAt, [gift] {
        if (!gift) return;
        gift->require<Animator>()->setEnabled(true);
        gift->require<Animator>()->setBool("hongdian", true);
    });
    const Ref<BubblePanel> self = this;
    TimeMgr::Wait(popUpAt, [self, gift, Data] {
        if (!self) return;
        // With no pop-up in the scene, or an empty reward, nothing would report a closing, so
        // rewardClosed is run directly and the covered frame is not left hidden.
        if (const Ref<RewardPopup> popup = RewardPopup::current(); popup && !Data.empty())
            popup->GetPropShow(Data, RewardSource::Bubbles, false);
        else
            self->rewardClosed();
        // Hidden first, so that its way back up is not seen.
        gift->setActive(false);
        tween::moveTo(gift, maskAway, backSeconds, {.ease = Ease::Linear, .local = true});
    });
}

void BubblePanel::rewardClosed() {
    // Reads and clears the flag in one step, so a second call, or one without a bubble reward
    // showing, changes nothing.
    if (!std::exchange(isGetPPReward, false)) return;
    panels::hide(paopaoMask);
    if (atHome()) {
        // The level pop-up may have been closed under the reward; its frame then stays hidden.
        if (!home().popUp().isPopup) return;
        home().popUp().showAgain();
        return refreshPopCount();
    }
    panels::showAgain(PopUpUIObj);
    Timer::timer->replay().CheckPropMapCount(true);
    Timer::timer->replay().MustUseTimeLimitMapProp();
}

void BubblePanel::claimFailed() {
    // Once the gift flies, the overlay belongs to the reward, and rewardClosed hides it.
    if (!isGetPPReward) panels::hide(paopaoMask);
}

void BubblePanel::refreshPopCount() {
    if (atHome() && home().popUp().isPopup) home().popUp().Pop->CheckTimeLimitMapProp();
}

void BubblePanel::SeePaoPaoJiangLiImage(int i) {
    if (!PaopaorewardListId.hasIndex(i) || PaopaorewardListId[i] != 0 || PaopaorewardList[i].empty()) return;
    sounds().Click();
    const Ref<Object>& preview = PPjiangliList[i];
    // This also switches off the preview asked for, which showFor then brings up for its own time.
    for (const Ref<Object>& other : PPjiangliList) other->setActive(false);
    preview->setAnchoredPosition({preview->anchoredPosition().x, atHome() ? previewBelow : previewAbove});
    preview->require<PaoPaoGiftInfo>()->showFor(previewSeconds);
    const Ref<Object> group = preview->at("group");
    for (const Ref<Object>& cell : group->children()) cell->setActive(false);
    // Counts the cells filled, not the entries read, so an entry left out makes no gap in the row.
    int items = 0;
    for (const std::string& item : split(PaopaorewardList[i], ',')) {
        // An entry is an id and a count joined by an underscore. Without the underscore the whole
        // entry is taken as the id, text stays empty and the item is left out.
        const auto separator = item.find('_');
        const std::string id = item.substr(0, separator);
        const auto text =
            separator == std::string::npos ? std::nullopt : RewardStrip::countText(id, item.substr(separator + 1));
        const RewardStrip::PropLook* look = RewardStrip::lookOf(id);
        // As many as there are cells; an item that cannot be read is left out.
        if (!look || !text || items >= group->childCount()) {
            // Logged only while cells remain, so items beyond the end of the row are dropped
            // without a warning.
            if (items < group->childCount()) logs::warn("a bubble stage's item \"{}\" cannot be shown", item);
            continue;
        }
        const Ref<Object> cell = group->child(items++);
        cell->at<Image>("Image")->sprite = RewardPictures::propsp(look->icon);
        cell->at("Image/Timer")->setActive(look->badge == RewardStrip::PropLook::Badge::Timer);
        cell->at("Image/Infinite")->setActive(look->badge == RewardStrip::PropLook::Badge::Infinite);
        cell->at<Text>("num")->text = *text;
        cell->setActive(true);
    }
    // Two items give a width of 160: the back is 160 by 162, its side pieces sit at -160 and 160,
    // and the group is 260 wide.
    const float w = cellWidth * static_cast<float>(items);
    preview->at("back")->setSize({w, previewHeight});
    preview->at("back/back1")->setAnchoredPosition({-w, 0});
    preview->at("back/back2")->setAnchoredPosition({w, 0});
    group->setSize({w + groupSlack, previewHeight});
}

namespace {

// Only the static flags need this; isGetPPReward and shown_ belong to the component and start
// afresh with it.
const statics::Reset resetBubblePanel(statics::Order::Features,
                                      statics::restore(BubblePanel::PaoKai, BubblePanel::is_paopao,
                                                       BubblePanel::tanchupaopao));

}  // namespace

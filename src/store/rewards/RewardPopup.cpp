/*
 * Grants a reward, saves it, and lays its goods out as cells that fly to the home counters on
 * closing. `give` finds the scene's pop-up or grants without one; `GetPropShow` grants and saves
 * before `show` fills the pages. While `heldRewards` holds showings, the goods are granted and
 * saved all the same and only the picture is put off; it comes back later through the calls that
 * do not grant. The confirm button leads through the pages to `CloseGetProp`, which starts the
 * flights, empties the pages and lets the screens beneath go on.
 */
#include "store/rewards/RewardPopup.h"

#include <algorithm>
#include <array>

#include "boosters/BoosterBar.h"
#include "boosters/ReplayPage.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bubbles/BubblePanel.h"
#include "events/lottery/LotteryPanel.h"
#include "events/milestones/AfterWinTrack.h"
#include "home/CameraMovement.h"
#include "levelmap/LevelPopUp.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/NativeAd.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "social/invite/InvitationPanel.h"
#include "social/themerooms/ThemeRoomScreens.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(RewardPopup) {
    FIELD(getProp);
    FIELD(title);
    FIELD(pages);
    FIELD(PropPre);
    FIELD(GiftCardPre);
    HANDLER(ISNextPropPage);
    HANDLER(CloseGetProp);
}

namespace {

// Also the number of cells on the first page when there are two.
constexpr int cellsPerRow = 4;
constexpr float cellPitch = 200;
// Pages move to the right: the second waits on the left at -848 and slides in to -20, while the
// first leaves for 800.
constexpr Vec2 pageShown{-20, 0}, pageWaiting{-848, 0}, pageGone{800, 0};
constexpr float turnSeconds = 0.5f, arrivalSeconds = 0.9f, coinLabelDelay = 1;
constexpr float liftForAdvert = 200;

// The same source may need another title at home than in a level, and for a reward string than for
// a row. An empty one leaves the heading blank.
struct Titles {
    const char *homeString, *homeRow, *playString, *playRow;
};

constexpr Titles everywhere(const char* title) {
    return {title, title, title, title};
}

/// By `RewardSource`, from 1.
constexpr Titles titles[] = {
    everywhere("调查问卷奖励"),
    everywhere("酒吧活动奖励"),
    everywhere("疯狂泡泡奖励"),
    everywhere("兑换码奖励"),
    {"邮件道具", "成就奖励", "邮件道具", "成就奖励"},
    everywhere("旅行Dovvik奖励"),
    everywhere("好友赠送"),
    everywhere("商城道具"),
    {"心跳100步奖励", "心跳100步奖励", "每日分享", "里程碑奖励"},
    {"月卡大礼包", "月卡大礼包", "", ""},
    {"梦幻主题屋奖励", "梦幻主题屋奖励", "", ""},
    {"更新奖励", "更新奖励", "", ""},
    {"", "每日签到", "", ""},
    {"转盘奖励", "转盘奖励", "", ""},
    {"拉新奖励", "", "", ""},
    everywhere("博物馆任务奖励"),
    everywhere("每日任务奖励"),
    everywhere("签到奖励"),
    everywhere("回归奖励"),
    everywhere("收获奖励"),
    everywhere("月卡每日金币"),
    everywhere("新手福利奖励"),
};

bool atHome() {
    return static_cast<bool>(CameraMovement::mcamera);
}

Titles titlesOf(RewardSource source) {
    // Source 0, which held flights carry, wraps round to the largest index and so fails the bound
    // below like a source past the table: both get an empty title.
    const auto index = static_cast<std::size_t>(source) - 1;
    return index < std::size(titles) ? titles[index] : everywhere("");
}

List<RewardItem> withEnergyMerged(const List<RewardItem>& goods) {
    List<RewardItem> merged;
    for (const RewardItem& item : goods) {
        // Energy 5, coins 100, energy 3 become energy 8, coins 100. Later energy joins the first
        // only if that one stands among the first four, which are the cells of the first page;
        // other goods are never merged.
        const int first = merged.indexIf([](const RewardItem& seen) { return seen.id == PropId::Energy; });
        if (item.id == PropId::Energy && first >= 0 && first < cellsPerRow)
            merged[first].count += item.count;
        else
            merged.add(item);
    }
    return merged;
}

/// In centred rows. A few cells are shown larger, and many smaller.
void arrangeCells(Object& page) {
    const int count = page.childCount();
    // Up to eight cells keep four a row, in at most two rows. Beyond that the rows widen so that
    // there are never more than three: 9 cells give 6 a row in two rows, 20 give 7 a row in three.
    const int perRow = count > 2 * cellsPerRow ? std::max(cellsPerRow + 2, (count + 2) / 3) : cellsPerRow;
    const int rows = (count + perRow - 1) / perRow;
    const float scale = count <= 2 ? 1.5f : static_cast<float>(cellsPerRow) / static_cast<float>(perRow);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
        page.child(i)->setLocalScale(scale);
        // Counted in half pitches from the page's middle. Five cells at scale 1 make a row at x
        // -300, -100, 100, 300 and y 100, and the fifth stands alone at x 0, y -100.
        page.child(i)->setLocalPosition(Vec2(2 * (i % perRow) - inRow + 1, rows - 1 - 2 * row) *
                                        (cellPitch * scale / 2));
    }
}

/// The panels that show the player's boosters may be open beneath the pop-up.
void saveAndRedraw() {
    Rewards::save();
    if (atHome()) {
        if (home().popUp().isPopup) home().popUp().Pop->CheckTimeLimitMapProp();
    } else {
        controller().boosterBar().ChangePropCount(true);
        if (Timer::timer->replay().Replay->activeInTree()) Timer::timer->replay().CheckPropMapCount(false);
    }
}

void afterArrival() {
    // Runs once the cells have landed, before the counts are redrawn, so that the counter shows
    // energy within its limit.
    Rewards::clampEnergy();
    home().showCounts();
    const auto isBar = [](const ActivityObj& act) { return act.ActivityType == 1; };
    if (CameraMovement::Is_bar && DataBaseLoad::ActivityList.indexIf(isBar) >= 0 && JiubaCtrl::_jiuba)
        JiubaCtrl::_jiuba->ShowActivityBar();
    if (CameraMovement::is_pintu) ThemeRoomScreens::reopenCarousel(0);
}

}  // namespace

Ref<RewardPopup> RewardPopup::current() {
    return findInScene<RewardPopup>();
}

void RewardPopup::give(const std::string& Data, RewardSource wardtype, Shown shown) {
    // Asked before looking for a pop-up, for the scene may have none and the showing must be kept
    // all the same.
    if (heldRewards::isHolding()) {
        Rewards::incprop(Data);
        Rewards::save();
        return heldRewards::hold(heldRewards::Way::Popup, Data, wardtype);
    }
    const bool shows = shown == Shown::InEitherScene || atHome();
    // `GetPropShow` grants and saves by itself. The lines below are only for a scene without a
    // pop-up, or one that must not show it, so each path grants once.
    if (const Ref<RewardPopup> popup = shows ? current() : Ref<RewardPopup>{})
        return popup->GetPropShow(Data, wardtype);
    Rewards::incprop(Data);
    Rewards::save();
}

void RewardPopup::give(const RewardConfig& reward, RewardSource type, bool is_ADShow) {
    if (heldRewards::isHolding()) {
        Rewards::incprop(reward);
        Rewards::save();
        return heldRewards::hold(heldRewards::Way::PopupRow, Rewards::goodsText(reward), type);
    }
    if (const Ref<RewardPopup> popup = current()) return popup->GetPropShow(reward, type, is_ADShow);
    Rewards::incprop(reward);
    Rewards::save();
}

void RewardPopup::GetPropShow(const std::string& Data, RewardSource wardtype, bool isGetProp) {
    if (Data.empty()) return;
    // Skipped for a held reward, whose goods were granted when it was held; a second grant would
    // double them.
    if (isGetProp) Rewards::incprop(Data);
    saveAndRedraw();
    // Nothing to show of goods that grant nothing.
    const List<RewardItem> goods = Rewards::shownItems(Data);
    // What is shown is not quite what is granted: a good with an id that `grantable` does not know
    // is shown here but adds nothing to the player.
    if (goods.empty()) return;
    // Only after the save, so that a held showing always stands for goods the player already has.
    if (heldRewards::isHolding()) return heldRewards::hold(heldRewards::Way::Popup, Data, wardtype);
    if (atHome())
        show(withEnergyMerged(goods), titlesOf(wardtype).homeString);
    else
        show(goods, titlesOf(wardtype).playString);
}

void RewardPopup::GetPropShow(const RewardConfig& reward, RewardSource type, bool is_ADShow) {
    Rewards::incprop(reward);
    saveAndRedraw();
    if (heldRewards::isHolding())
        return heldRewards::hold(heldRewards::Way::PopupRow, Rewards::goodsText(reward), type);
    List<RewardItem> goods = Rewards::items(reward);
    // In a level, goods with ids above the stars, such as extra steps and timed boosters, are
    // granted but get no cell.
    if (!atHome()) goods.removeIf([](const RewardItem& item) { return item.id > PropId::Stars; });
    show(goods, atHome() ? titlesOf(type).homeRow : titlesOf(type).playRow);
    if (!atHome() || !is_ADShow || DataBaseLoad::_baninfo.is_nativeAd != 1) return;
    // After `show`, which puts the panel back to the middle and would undo the lift.
    getProp->setAnchoredPosition({0, liftForAdvert});
    const Ref<Object> frame = getProp->at("../NativeAd");
    frame->setActive(true);
    NativeAd::ShowNativeAd(*frame);
}

void RewardPopup::showGranted(const RewardConfig& reward, RewardSource type) {
    showGrantedGoods(Rewards::goodsText(reward), type);
}

void RewardPopup::showGrantedGoods(const std::string& goods, RewardSource type) {
    if (heldRewards::isHolding()) return heldRewards::hold(heldRewards::Way::PopupRow, goods, type);
    show(Rewards::shownItems(goods), atHome() ? titlesOf(type).homeRow : titlesOf(type).playRow);
}

void RewardPopup::show(List<RewardItem> goods, std::string_view heading) {
    // Emptied before the cells are destroyed, for it still refers to those of the last showing.
    Proplist.clear();
    for (const Ref<Object>& page : pages)
        while (page->childCount() > 0) destroyNow(page->child(0));
    // Six goods make pages of four and two at home. In a level the first page is also the last, so
    // all six go there.
    for (int i = 0; i < goods.size(); ++i) addCell(goods[i], i < cellsPerRow ? pages.first() : pages.last());
    for (int i = 0; i < pages.size(); ++i) {
        pages[i]->setActive(pages[i]->childCount() > 0);
        pages[i]->setLocalPosition(i == 0 ? pageShown : pageWaiting);
        arrangeCells(*pages[i]);
    }
    // The presses left until the pop-up closes: with two pages, four goods need one and five need
    // two.
    needclicknum = goods.size() > cellsPerRow ? pages.size() : 1;

    title->text = heading;
    getProp->setAnchoredPosition({0, 0});
    panels::open(getProp);
}

void RewardPopup::addCell(RewardItem item, const Ref<Object>& page) {
    // The value is looked up by the id's distance from `GiftCard10`, so the three card ids must
    // stay next to each other. A card is left out of `Proplist`: it has no flight and goes when
    // its page is emptied.
    if (atHome() && item.id >= PropId::GiftCard10 && item.id <= PropId::GiftCard50) {
        constexpr std::array values = {"￥10", "￥20", "￥50"};
        instantiate(GiftCardPre, page)->at<Text>("price")->text =
            values.at(static_cast<int>(item.id) - static_cast<int>(PropId::GiftCard10));
        return;
    }
    const Ref<Object> cell = instantiate(PropPre, page);
    RewardPictures::dress(*cell->at("Image"), item);
    // A timed booster's count is the minutes it lasts, so the cell says 1 instead.
    cell->at<Text>("Num/Count")->text = item.id == PropId::UnlimitedEnergy
                                            ? Rewards::ShowTiLiTime(item.count)
                                            : toText(item.isTimedBooster() ? 1 : item.count);
    // Kept on the cell, so that closing can pick its counter without the list of goods.
    cell->require<PropObj>()->type = RewardFlight::counterOf(item.id);
    if (item.id == PropId::Coins) coinsShown_ = item.count;
    Proplist.add(cell);
}

void RewardPopup::ISNextPropPage() {
    if (home().isClickLocked()) return;
    home().UIClickTime = turnSeconds;
    // The first press on a two-page reward turns the page and leaves 1 here, so the next press
    // closes. With a single page `pages[1]` is never reached.
    if (needclicknum == 1) return CloseGetProp();
    needclicknum = 1;
    Ulti::MoveTo(pages[0], pageGone, turnSeconds);
    Ulti::MoveTo(pages[1], pageShown, turnSeconds);
}

void RewardPopup::CloseGetProp() {
    if (atHome()) {
        if (NativeAd::Is_NativeAd) NativeAd::NativeAdClose();
        getProp->at("../NativeAd")->setActive(false);
        if (const Ref<LotteryPanel> lottery = LotteryPanel::current()) lottery->afterRewardPopup();
        if (InvitationPanel::live) InvitationPanel::live->rewardClosed();
        if (const Ref<BubblePanel> bubbles = BubblePanel::current()) bubbles->rewardClosed();
        // Must come before the pages are emptied below: it moves the flying cells out of them, and
        // those left inside are destroyed.
        flyCellsToCounters();
        TimeMgr::Wait(arrivalSeconds, afterArrival);
    }
    // A theme-room reward has been seen: the jigsaw's pieces take taps again.
    CameraMovement::PintuCanReward = false;
    Proplist.clear();
    for (const Ref<Object>& page : pages) destroyChildren(page);
    panels::hide(getProp);
    if (!atHome()) Timer::timer->afterWinTrack().CloseGetPropShowLCB();
}

void RewardPopup::flyCellsToCounters() {
    // The first page may have slid out of sight.
    for (const Ref<Object>& page : pages) page->setLocalPosition(pageShown);
    for (const Ref<Object>& cell : Proplist) {
        const PropObj::Kind counter = cell->require<PropObj>()->type;
        for (const char* trimming : {"Back", "Num"}) cell->at(trimming)->setActive(false);
        // Out of the page, so that the cell outlives it. `launch` then plans the path in the space
        // of this new parent.
        cell->setParent(object());
        RewardFlight::launch(cell, counter);
        TimeMgr::Wait(arrivalSeconds, [counter] { RewardFlight::bump(counter); });
        // The amount is copied into the wait, as another reward may overwrite `coinsShown_` before
        // the second is over.
        if (counter == PropObj::Kind::Coins)
            TimeMgr::Wait(coinLabelDelay, [coins = coinsShown_] { RewardFlight::showCoinsGained(coins); });
    }
}

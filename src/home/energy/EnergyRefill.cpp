/*
 * Runs the panel that refills energy for coins or for an advert, in whichever scene holds it.
 * `RefillShow` opens it, `EnergyRecovery` keeps its numbers current, and the ways of closing it
 * meet in `close`, which tells the opener whether energy was gained. `isRefillShow` is true from
 * opening until closing begins, while `Refill` itself may stay active until the closing motion
 * ends. Anything that touches the home screen first asks `atHome`.
 */
#include "home/energy/EnergyRefill.h"

#include "core/DataLoader.h"
#include "core/buttons/PriceColour.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/UnlockLevels.h"
#include "home/energy/Energy.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/NativeAd.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/StorePanel.h"
#include "store/rewards/RewardFlight.h"

COMPONENT(EnergyRefill) {
    FIELD(Refill);
    FIELD(type01);
    FIELD(type02);
    FIELD(headline);
    FIELD(count);
    FIELD(countdown);
    FIELD(price);
    FIELD(purse);
    FIELD(Item_full);
    FIELD(Item_Ad);
    FIELD(AskFriends);
    HANDLER(RefillHide);
    HANDLER(BuyFullHeart);
    HANDLER(ShowTiliAd);
}

namespace {

constexpr float hideSeconds = 0.35f;
/// At home the advert is offered only while all its points fit.
constexpr int mostEnergyForAdvert = 20;

bool atHome() {
    return static_cast<bool>(CameraMovement::mcamera);
}

std::string openingHeadline() {
    if (Energy::isFull()) return "Your Lives Is Full";
    const TimeSpan left = Energy::untilNextPoint();
    return fmt::format("00:{}:{} Refill '1 heart'", left.minutes(), left.seconds());
}

}  // namespace

void EnergyRefill::RefillShow(Closed onClosed) {
    // A call while the panel is still active is dropped along with its `onClosed`, so the first
    // opener keeps its callback.
    if (Refill->active()) return;
    onClosed_ = std::move(onClosed);
    // Remembers whether the map was taking taps before. If something else had already locked it,
    // closing the panel leaves it locked.
    if (atHome()) mapTookTaps_ = std::exchange(DataLoader::enableclick, false);
    // In the play scene only the switch counts; the energy limit for the offer applies at home.
    Item_Ad->setActive(DataBaseLoad::IsGGtili && (!atHome() || DataLoader::player.energy <= mostEnergyForAdvert));
    AskFriends->setActive(atHome() && UnlockLevels::hasPassed(UnlockLevels::sociallevel));
    isRefillShow = true;
    panels::open(Refill);
    refresh();
    // These two stand only until the next recovery step.
    headline->text = openingHeadline();
    count->text = toText(std::max(0, DataLoader::player.energy_limit - DataLoader::player.energy));
}

void EnergyRefill::EnergyRecovery() {
    // The point is added whether or not the panel is open, so this has to run each frame in either
    // case.
    if (Energy::recover() && atHome()) home().energy->text = toText(DataLoader::player.energy);
    if (isRefillShow) refresh();
}

void EnergyRefill::refresh() {
    const Player& player = DataLoader::player;
    const bool full = Energy::isFull();
    count->text = toText(player.energy);
    purse->text = toText(player.soap);
    headline->text = full ? "您的体力已满" : "体力恢复至满需要时间";
    type01->setActive(full);
    type02->setActive(!full);
    // The countdown and the price make sense only below the limit, so they keep their old texts
    // behind the hidden `type02`.
    if (full) return;
    countdown->text = Energy::countdownText(Energy::untilFull());
    price->text = toText(Energy::refillPrice());
    colourByPurse(*price);
}

void EnergyRefill::close(bool refilled, panels::Closing how) {
    // A second close during the closing motion stops here, so the callback can't run twice or
    // change its answer.
    if (!isRefillShow) return;
    isRefillShow = false;
    NativeAd::NativeAdClose();
    how.seconds = hideSeconds;
    how.afterClose = [this, refilled] {
        // Taps come back before the callback runs, so a callback that locks the map again has the
        // last word.
        if (atHome() && mapTookTaps_) DataLoader::enableclick = true;
        // The member is emptied before the call, so the callback can open the panel again with a
        // new `onClosed` without losing it.
        if (const Closed onClosed = std::exchange(onClosed_, {})) onClosed(refilled);
    };
    panels::close(Refill, std::move(how));
}

void EnergyRefill::handOver(std::function<void()> next, float nextAfter, panels::CoverHold cover) {
    // The opener is told that no energy was gained, even though another panel follows.
    close(false, {.then = std::move(next), .thenAfter = nextAfter, .handsOverTo = {std::move(cover)}});
}

void EnergyRefill::BuyFullHeart() {
    if (!isRefillShow || Energy::isFull()) return;
    Player& player = DataLoader::player;
    const int cost = Energy::refillPrice();
    if (player.soap < cost) {
        // Nothing is closed or charged here, so the player can come back from the store and buy.
        StorePanel::current()->ShowStore();
        return;
    }
    // Has to be read before `grant` fills the bar, after which the difference would be 0.
    const int points = player.energy_limit - player.energy;
    // The coins go first because `grant` saves the player, and so one save holds both sides of the
    // purchase. With a limit of 30 and 12 points left, 540 coins buy 18 points.
    player.soap -= cost;
    // Asking for the whole limit is enough, as `grant` adds only what is missing.
    Energy::grant(player.energy_limit);
    sounds().BuyProp01();
    ComebackPanel::ChangeReturnMissionState(4, cost);
    TaikingDataCtrl::GoldCost("购买体力", atHome() ? cost : points);
    if (atHome()) {
        home().showCounts();
        RewardFlight::SoapInc(cost);
    }
    // These are written by hand because `close` clears `isRefillShow`, and from then on
    // `EnergyRecovery` no longer refreshes the panel.
    count->text = toText(player.energy);
    purse->text = toText(player.soap);
    close(true);
}

void EnergyRefill::ShowTiliAd() {
    if (isRefillShow) adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Energy);
}

void EnergyRefill::AdGetEnergy() {
    Energy::grant(Energy::advertPoints);
    if (atHome()) home().energy->text = toText(DataLoader::player.energy);
    // The reward may arrive when the panel is shut or absent. The points are granted by then, and
    // `close` does nothing on a panel that isn't showing.
    if (const Ref<EnergyRefill> panel = findInScene<EnergyRefill>()) panel->close(true);
}

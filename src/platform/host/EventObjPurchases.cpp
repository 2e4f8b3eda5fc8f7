/*
 * Carries a payment from the host's answer to the player's goods, along two routes.
 * `onPurchaseSuccess` starts polling the game server for the order, while `PurchaseSuccess` grants
 * the named offer straight away. Goods from either source end in `GetPayReward`, which queues them
 * in `held_` until the player is loaded and then shows them, or keeps their text in `unshown_`
 * until a scene has the reward pop-up. The timers count in `frame::stepSeconds` and advance from
 * `EventObj::onUpdate`.
 */
#include <utility>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/EventObj.h"
#include "store/Catalogue.h"
#include "store/StorePanel.h"
#include "store/purchase/Purchase.h"
#include "store/rewards/RewardPopup.h"

namespace {

constexpr int mostPolls = 10;
constexpr float secondsBetweenPolls = 10;
constexpr float startGuardSeconds = 2;

void reportPayingLevel() {
    TaikingDataCtrl::FristPayMap(DataLoader::player.Unlocklevel);
    TaikingDataCtrl::PayMap(DataLoader::player.Unlocklevel);
}

/// The others are services: a month card's goods, for one, are claimed from its panel.
bool isPaidInGoods(const StoreCoinCbj& offer) {
    // An offer with an empty `PropData` has nothing to hand over, so it counts as a service too.
    return offer.Type != StoreCoinCbj::monthCard && offer.Type != StoreCoinCbj::paidContinue &&
           offer.Type != StoreCoinCbj::roomSkin && !offer.PropData.empty();
}

std::string asText(const std::string& reward) {
    return reward;
}

std::string asText(const RewardConfig& reward) {
    return Rewards::goodsText(reward);
}

// Grants an offer by its short name without asking the server. An unknown name grants no goods but
// is still settled.
void grantOffer(const std::string& name) {
    Offer offer = findOffer(Protocal::allOffers, name);
    // The player's own special offers take precedence over the catalogue entry of the same name.
    // If both match, `newmember` wins, being checked last.
    for (const Offer& special : {DataLoader::timelimit, DataLoader::newmember})
        if (isNamed(special, name)) offer = special;
    if (offer && isPaidInGoods(*offer)) eventObj().GetPayReward(offer->PropData);
    Purchase::settle(name);
    // The offer that continues a level has its effect in the level itself, so it resumes play
    // instead of relying on a reward.
    if (isNamed(DataLoader::gameplayon, name)) Purchase::continueLevel();
}

}  // namespace

void EventObj::beginPurchase() {
    is_onPurchase = true;
    // Starting another purchase restarts the full two seconds.
    startGuard_ = startGuardSeconds;
}

void EventObj::countDownStartGuard() {
    if (startGuard_ <= 0) return;
    startGuard_ -= frame::stepSeconds;
    if (startGuard_ <= 0) is_onPurchase = false;
}

void EventObj::onPurchaseSuccess() {
    logs::info("the host reports a payment");
    TaikingDataCtrl::PaySuccess(payinfo);
    // Zero lets the first poll go at the next update instead of after a leftover delay.
    time_ = 0;
    calltimes_ = 0;
    _purchaseState = PurchaseState::Success;
    // A continue needs no goods from the server, so it skips the polling, drops the overlay and
    // resumes the level.
    if (isNamed(DataLoader::gameplayon, payinfo.goods.ShortName)) {
        showWait(false);
        Purchase::continueLevel();
    } else {
        Is_GetAward = true;
    }
    reportPayingLevel();
}

void EventObj::PurchaseSuccess(const std::string& GoodSortName) {
    // Puts off a poll that may still be pending by 60 seconds, since this route grants without the
    // server.
    time_ = 60;
    endPurchase(PurchaseState::Success);
    reportPayingLevel();
    // The answer may name a different product from the one begun last. `payinfo` would then
    // describe the wrong payment, so it is not reported.
    if (GoodSortName == payinfo.goods.ShortName) {
        logs::info("TD支付：成功");
        TaikingDataCtrl::PaySuccess(payinfo);
    }
    grantOffer(GoodSortName);
}

void EventObj::PurchaseWaiting() {
    // Accepted only within the start guard, so a late "waiting" can't overwrite the outcome of a
    // finished purchase.
    if (is_onPurchase) _purchaseState = PurchaseState::Wait;
}

void EventObj::PurchaseFailed() {
    logs::info("the host reports a failed payment");
    endPurchase(PurchaseState::Failed);
}

void EventObj::PurchaseCancel() {
    logs::info("the host reports a cancelled payment");
    endPurchase(PurchaseState::Cancel);
}

void EventObj::endPurchase(PurchaseState outcome) {
    _purchaseState = outcome;
    is_onPurchase = false;
    showWait(false);
}

// Ends with `None`, not `Failed`: running out of polls doesn't mean that the payment failed.
void EventObj::stopPolling() {
    Is_GetAward = false;
    calltimes_ = 0;
    endPurchase(PurchaseState::None);
}

void EventObj::pollForOrder() {
    // In real time, or a paused level would keep the overlay up for good.
    if (time_ > 0) {
        time_ -= frame::stepSeconds;
        return;
    }
    if (!Is_GetAward) return;
    // Polls go at about 0, 10, 20 and so on to 90 seconds. At about 100 seconds the count has
    // reached ten, and the wait ends instead of sending an eleventh.
    if (calltimes_ >= mostPolls) return stopPolling();
    showWait(true);
    // Set before the request, so the interval runs from sending and not from the reply.
    time_ = secondsBetweenPolls;
    logs::info("读取服务器订单次数：{}", ++calltimes_);
    Protocal::GetPurchaseToGS();
}

// Even goods that can be granted now pass through the queue, so early and late deliveries share
// one path.
void EventObj::GetPayReward(Goods reward) {
    held_.add(std::move(reward));
    grantHeldGoods();
}

void EventObj::grantHeldGoods() {
    // An unlocked level of 0 marks a player who isn't loaded yet. Granting then could be
    // overwritten by the load, so the goods stay held.
    const bool isPlayerLoaded = DataLoader::player.Unlocklevel > 0;
    if (!isPlayerLoaded || (held_.empty() && unshown_.empty())) return;
    const Ref<RewardPopup> popup = RewardPopup::current();
    if (!popup) {
        // Granted and saved at once, so that nothing is lost if the game ends here; shown by the next scene that can.
        for (const Goods& goods : std::exchange(held_, {})) {
            // A string and a table row take different overloads of `incprop`. Both are then kept
            // as text, so one pop-up can show them together later.
            std::visit([](const auto& reward) { Rewards::incprop(reward); }, goods);
            unshown_.add(std::visit([](const auto& reward) { return asText(reward); }, goods));
        }
        Rewards::save();
        return;
    }
    // These were granted earlier and are merely shown here, whereas the loop below uses `give` for
    // goods still to be granted.
    if (!unshown_.empty()) popup->GetPropShow(join(std::exchange(unshown_, {}), ","), RewardSource::Store, false);
    // The queue is emptied before the first item is given, so a nested call can't grant the same
    // goods twice.
    for (const Goods& goods : std::exchange(held_, {}))
        std::visit([](const auto& reward) { RewardPopup::give(reward, RewardSource::Store); }, goods);
    const Ref<StorePanel> store = StorePanel::current();
    if (!store) return;
    // In a level the store only makes way for a pop-up, and an empty reward opens none.
    if (CameraMovement::mcamera || popup->getProp->active()) store->StoreClose();
}

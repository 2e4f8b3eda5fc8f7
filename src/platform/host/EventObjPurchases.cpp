#include <utility>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Pending.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/EventObj.h"

namespace {

constexpr int mostPolls = 10;
constexpr float secondsBetweenPolls = 10;

bool atHome() {
    return scenes::current() == "MapScene";
}

bool inLevel() {
    return scenes::current() == "PlayScene";
}

void reportPayingLevel() {
    TaikingDataCtrl::FristPayMap(DataLoader::player.Unlocklevel);
    TaikingDataCtrl::PayMap(DataLoader::player.Unlocklevel);
}

void continueLevel() {
    prefs::setInt(SaveKeys::XUBUDATA, prefs::getInt(SaveKeys::XUBUDATA) + 1);
    if (inLevel()) PENDING("Timer.IncStep");  // (false)
}

/// A pack that is sold once.
void grantAndRetire(Offer& pack, bool& onOffer) {
    eventObj().GetPayReward(std::exchange(pack, nullptr)->PropData);
    onOffer = false;
    if (inLevel()) PENDING("Timer.ShowOutOfMovesLiBao");  // (LibaoChuxian)
}

void grantMonthCard() {
    constexpr int levelWithCardGuide = 6;
    if (DataLoader::player.Unlocklevel == levelWithCardGuide) prefs::setInt("LEVEL6GUIDER", 1);
    if (atHome()) PENDING("CameraMovement.TenyuanClose");  // (0); hide tenyuanBtn; CheckLiBaoIconHide("tenyuan")
    if (inLevel()) PENDING("Timer.AfterYuekaBuy");
    PENDING("Protocal.GetUserMonthCard");  // after setting is_buymonth
}

void grantOffer(const std::string& name) {
    if (const Offer pack = findOffer(Protocal::StoreCoins, name)) return eventObj().GetPayReward(pack->PropData);
    if (const Offer bag = findOffer(Protocal::StoreGiftBags, name)) return eventObj().GetPayReward(bag->PropData);
    if (isNamed(DataLoader::timelimit, name)) {
        grantAndRetire(DataLoader::timelimit, DataLoader::Is_timelimit);
        if (atHome()) PENDING("CameraMovement.CheckLiBaoIconHide");  // ("xianshi"), after hiding XianShi and xianShiBtn
        return;
    }
    if (isNamed(DataLoader::newmember, name)) return grantAndRetire(DataLoader::newmember, DataLoader::Is_newmember);
    if (isNamed(DataLoader::monthcard, name)) return grantMonthCard();
    if (isNamed(DataLoader::gameplayon, name)) continueLevel();
    if (findOffer(DataLoader::pifuShopList, name))
        PENDING("CameraMovement.CheckBuyZhuTiWu");  // the first of MyRoomSkinInfo whose AndroidCostId is `name`
}

void showPaidGoods(const EventObj::Goods&) {
    // Hide store_plane and Pause_UI; then (goods, 8, true for a reward string and false for a row).
    if (atHome()) PENDING("CameraMovement.GetPropShow");
    // Hide BuyProp's parent; set is_storeBuy if Store shows; hide Store; show SoapAndStar; then (goods, 8).
    if (inLevel()) PENDING("Timer.GetPropShow");
}

/// A scene's controllers are ready once they have had their first frame.
bool canShowGoods() {
    return (atHome() || inLevel()) && !scenes::isLoading() && frame::timeSinceSceneLoad() > frame::stepSeconds;
}

}  // namespace

void EventObj::onPurchaseSuccess() {
    logs::info("the host reports a payment");
    TaikingDataCtrl::PaySuccess(payinfo);
    time_ = 0;
    calltimes_ = 0;
    _purchaseState = PurchaseState::Success;
    if (isNamed(DataLoader::gameplayon, payinfo.goods.ShortName)) {
        loading->setActive(false);
        continueLevel();
    } else {
        Is_GetAward = true;
    }
    reportPayingLevel();
}

void EventObj::PurchaseSuccess(const std::string& GoodSortName) {
    time_ = 60;
    endPurchase(PurchaseState::Success);
    reportPayingLevel();
    if (GoodSortName == payinfo.goods.ShortName) {
        logs::info("TD支付：成功");
        TaikingDataCtrl::PaySuccess(payinfo);
    }
    grantOffer(GoodSortName);
}

void EventObj::PurchaseWaiting() {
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
    const bool unpaid = outcome == PurchaseState::Failed || outcome == PurchaseState::Cancel;
    if (unpaid && inLevel()) PENDING("Timer.libaobuy");  // = false
    _purchaseState = outcome;
    is_onPurchase = false;
    loading->setActive(false);
}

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
    if (calltimes_ >= mostPolls) return stopPolling();
    loading->setActive(true);
    time_ = secondsBetweenPolls;
    logs::info("读取服务器订单次数：{}", ++calltimes_);
    PENDING("Protocal.GetPurchaseToGS");
}

void EventObj::GetPayReward(Goods reward) {
    held_.add(std::move(reward));
    grantHeldGoods();
}

void EventObj::grantHeldGoods() {
    if (held_.empty() || !canShowGoods()) return;
    const Goods goods = held_.first();
    held_.removeAt(0);
    showPaidGoods(goods);
}

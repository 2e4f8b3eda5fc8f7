#include "store/purchase/Purchase.h"

#include "boosters/ContinueOffer.h"
#include "boosters/GiftStrip.h"
#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "net/SaveNotices.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/TakenClaims.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/EventObj.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "play/Timer.h"
#include "social/themerooms/SkinOffer.h"
#include "store/offers/GiftBags.h"
#include "store/offers/MonthCard.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/IAPManager.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/Rewards.h"

namespace Purchase {
namespace {

constexpr float clickLockSeconds = 0.7f;
constexpr int levelWithCardGuide = 6;
constexpr const char* monthCardProduct = "store.monthcard1";

bool isMonthCard(const std::string& shortName) {
    return shortName == monthCardProduct || isNamed(DataLoader::monthcard, shortName);
}

void payThroughHost(const StoreCoinCbj& offer) {
    eventObj().beginPurchase();
    if (DataBaseLoad::isPayChannel()) return Protocal::BuyPropBegin(offer.ID);
    const auto payid = tryParseInt(offer.ChannelShopID);
    if (!payid) {
        logs::warn("the channel's id of \"{}\" is not a number", offer.ShortName);
        return eventObj().PurchaseFailed();
    }
    eventObj().showWait(true);
    VelloqSDkCtrl::PayGoods(*payid, DataBaseLoad::iClientId);
}

/// Whether `shortName` was that pack.
bool retire(Offer& pack, bool& onOffer, const std::string& shortName) {
    if (!isNamed(pack, shortName)) return false;
    pack = nullptr;
    onOffer = false;
    if (Timer::timer) Timer::timer->giftStrip().rebuild();
    return true;
}

void startMonthCard() {
    if (DataLoader::player.Unlocklevel == levelWithCardGuide) prefs::setInt("LEVEL6GUIDER", 1);
    Protocal::is_buymonth = true;
    Protocal::GetUserMonthCard();
    if (Timer::timer) Timer::timer->continueOffer().AfterYuekaBuy();
}

}  // namespace

void BuySoap(const Offer& Coin) {
    if (!Coin) return;
    if (Timer::timer) {
        if (Timer::timer->UIClickTime > 0) return;
        Timer::timer->UIClickTime = clickLockSeconds;
    }
    sounds().Click();
    // A refused press must leave `payinfo` alone, since it decides what a success does.
    if (eventObj().is_onPurchase) return;
    if (EventObj::is_Buying) return logs::info("Please Wait For Paying.");
    // What is paid for now could not be saved when it comes.
    if (saveNotices::remindDiskFull()) return logs::info("no purchase while the game cannot be saved");

    EventObj::payinfo = PayInfo::begin(*Coin);
    TaikingDataCtrl::PayBefore(EventObj::payinfo);
    if (Coin->PhoneType == StoreCoinCbj::throughPhoneStore) IAPManager::BuyProductID(Coin->ShortName);
    if (Coin->PhoneType == StoreCoinCbj::throughHost) payThroughHost(*Coin);
}

void BuyXinShou() {
    if (DataLoader::Is_newmember) BuySoap(DataLoader::newmember);
}

void withdraw(const std::string& shortName) {
    retire(DataLoader::newmember, DataLoader::Is_newmember, shortName);
    const bool wasTimeLimited = retire(DataLoader::timelimit, DataLoader::Is_timelimit, shortName);
    if (!CameraMovement::mcamera) return;
    if (wasTimeLimited) home().giftBags().withdrawTimeLimited();
    if (isMonthCard(shortName)) home().monthCard().withdraw();
}

void settle(const std::string& shortName) {
    withdraw(shortName);
    if (isMonthCard(shortName)) startMonthCard();
    if (!findOffer(DataLoader::pifuShopList, shortName)) return;
    const List<RoomSkin>& skins = DataLoader::MyRoomSkinInfo;
    const int row = skins.indexIf(
        [&](const RoomSkin& skin) { return skin.AndroidCostId == shortName || skin.IosCostId == shortName; });
    if (row >= 0)
        SkinOffer::CheckBuyZhuTiWu(skins[row].id);
    else
        logs::warn("the room-skin goods \"{}\" were paid, but no room skin is sold as them", shortName);
}

void continueLevel() {
    prefs::setInt(SaveKeys::XUBUDATA, prefs::getInt(SaveKeys::XUBUDATA) + 1);
    if (Timer::timer) Timer::timer->continueOffer().IncStep(false);
}

}  // namespace Purchase

namespace Protocal {
namespace {

constexpr int paidOrdersDatatype = 6;
void grantLateDelivery(const std::string&, const Json& answer);
const ClaimKind deliveries{"paid orders", heldRewards::told<grantLateDelivery, RewardSource::Store>};
/// The claim that a delivery is, whose name is the ticket shown to the server.
const std::string paidOrders = deliveries.text();
/// Where a save from before kept its ticket, which stays in use until its delivery is granted.
constexpr const char* oldTicketKey = "DELIVERYTICKET";
/// A delivery that says that more orders wait is followed as the confirmation is polled: a while later, and only so
/// many times in a run. What is left comes with the next run's lost-order check.
constexpr int mostFollowUps = 10;
constexpr double secondsBeforeFollowUp = 10;
/// The server delivers the oldest hundred paid orders at a time: a list of more is no delivery of its own.
constexpr int mostOrdersPerDelivery = 100;

/// The server repeats a delivery for as long as it is shown the same ticket. The ticket is given up in the commit that
/// saves the goods, so neither a lost reply nor a kill can lose them, or grant them twice. As an open claim, it is
/// also what the account's next install is told of, if this one never takes the delivery in.
std::string deliveryTicket() {
    if (prefs::has(oldTicketKey)) return prefs::getString(oldTicketKey);
    return claimName(paidOrders);
}

/// False for a delivery that has been granted already.
bool giveUpTicket(const std::string& ticket) {
    if (prefs::has(oldTicketKey)) {
        if (ticket != prefs::getString(oldTicketKey)) return false;
        prefs::remove(oldTicketKey);
        carryClaim(ticket);
        return true;
    }
    if (!isClaimOpen(paidOrders) || ticket != claimName(paidOrders)) return false;
    closeClaim(paidOrders);
    return true;
}

/// One fetch is out at a time. One asked for meanwhile, by a poll that came round before the answer or by the launch,
/// goes once that answer has come, whatever it was; this tells whether it ends the polling.
bool fetching = false;
std::optional<bool> fetchAfter;
/// When the next delivery is due that the last one said waits, in real seconds; and how many such went this run.
std::optional<double> followUpAt;
int followUps = 0;

void fetchPaidOrders(bool endsPolling);

void askForMore() {
    if (followUpAt) return;
    if (followUps >= mostFollowUps)
        return logs::info("more paid orders wait than one run fetches; the next run's check brings them");
    followUpAt = frame::realTime() + secondsBeforeFollowUp;
}

void followUpIfDue() {
    if (!followUpAt || frame::realTime() < *followUpAt) return;
    followUpAt.reset();
    ++followUps;
    fetchPaidOrders(false);
}

const bool followingUp = frame::addHook(frame::Phase::BetweenFrames, followUpIfDue);

/// Settles the orders of a delivery and grants and shows their goods: a delivery's own answer, or one that an install
/// of the account gone since never took in.
void grantDelivery(const Json& delivery) {
    List<Json> orders = delivery.items();
    if (orders.size() > mostOrdersPerDelivery) {
        logs::warn("a delivery lists {} paid orders, where the server delivers {} at most; the rest are left out",
                   orders.size(), mostOrdersPerDelivery);
        orders.resize(mostOrdersPerDelivery);
    }
    for (const Json& order : orders)
        logs::guarded("a paid order", [&] { Purchase::settle(GetString("subject", order)); });
    eventObj().GetPayReward(Rewards::GetAllPayRewardToString(orders));
}

void deliver(const Json& kv, bool endsPolling) {
    // Nothing was delivered under the ticket, so nothing can be lost with it.
    if (GetErrorCode(kv) == eErrorCode::ERR_LOAD_DATA) {
        prefs::remove(oldTicketKey);
        forgetClaim(paidOrders);
    }
    if (!succeeded(kv) || !kv["Data"].isArray()) return;
    if (kv.has("Ticket") && !giveUpTicket(GetString("Ticket", kv))) return;
    if (GetInt("More", kv) == 1) askForMore();
    if (endsPolling) eventObj().stopPolling();
    // Its unlimited energy goes under the ticket, as on an install that is handed the delivery later.
    const GrantsOfClaim ofTicket(GetString("Ticket", kv));
    grantDelivery(kv["Data"]);
}

void grantLateDelivery(const std::string&, const Json& answer) {
    if (!answer["Data"].isArray()) return logs::warn("a kept delivery of paid orders has no list \"Data\"");
    grantDelivery(answer["Data"]);
}

/// The server marks the orders it lists as delivered, so every one of them has to be granted here.
void fetchPaidOrders(bool endsPolling) {
    if (fetching) {
        fetchAfter = fetchAfter.value_or(false) || endsPolling;
        return;
    }
    fetching = true;
    const http::Form form = {{"Token", token()}, {"datatype", paidOrdersDatatype}, {"ticket", deliveryTicket()}};
    claim(URL_LOAD, form, [endsPolling](const Json& kv) {
        fetching = false;
        deliver(kv, endsPolling);
        if (const std::optional<bool> waiting = std::exchange(fetchAfter, std::nullopt)) fetchPaidOrders(*waiting);
    });
}

}  // namespace

void BuyPropBegin(int type) {
    request(URL_PAYBEGIN, {{"Token", token()}, {"type", type}, {"channel", ChannelType}}, [](const Json& kv) {
        if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
        VelloqSDkCtrl::CommodityPurchase(ServerId, GetString("Subject", kv), GetString("Order", kv),
                                         toText(GetInt("Price", kv)));
    });
}

void GetPurchaseToGS() {
    fetchPaidOrders(true);
}

void GetPurchaseLost() {
    fetchPaidOrders(false);
}

}  // namespace Protocal

namespace {

const statics::Reset resetOrderFetches(statics::Order::Features,
                                       statics::restore(Protocal::fetching, Protocal::fetchAfter, Protocal::followUpAt,
                                                        Protocal::followUps));

}  // namespace

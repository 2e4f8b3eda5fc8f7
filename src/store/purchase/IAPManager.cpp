/*
 * Takes a purchase from the phone's store to the game server and grants its goods on the server's
 * answer. A purchase asked for too early waits in one slot while the store starts up, and
 * OnInitialized resumes it. ProcessPurchase saves the receipt in the player before it sends the
 * check. OnIosPayCheck then takes the receipt out and grants the goods, while CheckIosReceipt
 * sends again whatever is still stored.
 */
#include "store/purchase/IAPManager.h"

#include <utility>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "levelmap/ButtonActionController.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/EventObj.h"
#include "platform/host/Host.h"
#include "store/Catalogue.h"
#include "store/StorePanel.h"
#include "store/purchase/Purchase.h"

namespace {

/// The fields of an entry of `Player::IosReceipt`.
enum ReceiptField { receiptText, receiptGoods, receiptCost, receiptOrder, receiptFieldCount };

/// Most of the phone store's lines also go to the launcher's debug text.
template <class... Args>
void Log(logs::Level level, fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    logs::write(level, line);
    ButtonActionController::AddShowLog(line);
}

}  // namespace

namespace IAPManager {
namespace {

/// The registered products.
List<Offer> Goods;
// The second flag is up only while a start-up is under way. Success and failure both clear it, so
// a failed start can be tried again.
bool initialize = false, initializeing = false;
/// The product that was asked for before the store was ready.
std::string m_strWillBuyID;

void endLoading() {
    initializeing = false;
    if (const Ref<StorePanel> store = StorePanel::current()) store->showLoading(false);
}

void endPurchase() {
    EventObj::is_Buying = false;
    eventObj().showWait(false);
}

/// The order id it waits under.
std::string keepReceipt(const std::string& receipt, const StoreCoinCbj& offer) {
    Player& player = DataLoader::player;
    const PayInfo order = PayInfo::begin(offer);
    // The four fields are joined in the order of ReceiptField, and CheckIosReceipt accepts an
    // entry only if it splits into exactly four. The save comes before the check is sent, so a
    // kill in between leaves the receipt to be sent again.
    player.IosReceipt.add(join({receipt, offer.PropData, toText(offer.price()), order.orderid}, "\t"));
    PlayerUtils::playerSave(player);
    TaikingDataCtrl::PayBefore(order);
    TaikingDataCtrl::IosPaySuccessEnevt(offer.ShortName, player.Unlocklevel);
    return order.orderid;
}

}  // namespace

void Buy(const List<Offer>& offers) {
    Goods = offers;
    // Once the store is ready or starting, a call only replaces Goods. The exchange raises the
    // flag in the same step that tests it, so two calls cannot both start the store.
    if (initialize || std::exchange(initializeing, true)) return;
    Host::Arguments products;
    for (const Offer& offer : Goods) products.add(offer->ShortName + '\t' + offer->ChannelShopID);
    if (!host::call("storeInitialize", products)) OnInitializeFailed("this host has no store");
}

bool IsInitialized() {
    return initialize;
}

void BuyProductID(const std::string& productId) {
    if (EventObj::is_Buying) return Log(logs::Level::Info, "Please Wait For Paying.");
    if (!initialize) {
        Log(logs::Level::Info, "BuyProductID FAIL. Not initialized.");
        // There is one slot, so a later press during start-up replaces the earlier one. If the
        // start is already under way, Buy returns at once and the product still waits for
        // OnInitialized.
        m_strWillBuyID = productId;
        return Buy(Protocal::allOffers);
    }
    // Before the call, so that the store's own dialog comes to lie above the overlay.
    EventObj::is_Buying = true;
    eventObj().showWait(true);
    // The host is asked only for a product found in Goods. When it takes the request, the flag and
    // the overlay stay up until the store reports back.
    if (findOffer(Goods, productId) && host::call("storePurchase", {productId})) return;
    Log(logs::Level::Warning, "the phone's store does not sell \"{}\"", productId);
    endPurchase();
}

void OnInitialized() {
    Log(logs::Level::Info, "the phone's store is ready");
    initialize = true;
    endLoading();
    // The flag set above must come first, or BuyProductID would only put the product back in its
    // slot. The exchange empties the slot, so a later start does not buy it again.
    if (!m_strWillBuyID.empty()) BuyProductID(std::exchange(m_strWillBuyID, ""));
}

void OnInitializeFailed(const std::string& reason) {
    Log(logs::Level::Warning, "the phone's store did not start: {}", reason);
    initialize = false;
    // Without this, a later successful start would open a purchase that was asked for before the
    // failure.
    m_strWillBuyID.clear();
    endLoading();
}

void ProcessPurchase(const std::string& purchase) {
    const List<std::string> fields = split(purchase, '\t');
    const std::string receipt = fields.size() > 1 ? fields[1] : "";
    const Offer offer = findOffer(Goods, fields[0]);
    if (!offer) {
        Log(logs::Level::Warning, "the phone's store handed over the unknown product \"{}\"", fields[0]);
        return endPurchase();
    }
    // Only the flag falls here: the overlay stays until the answer to the fresh check hides it.
    EventObj::is_Buying = false;
    // The receipt has to be stored before the check goes out, because OnIosPayCheck grants nothing
    // for one that it cannot find in the list.
    const std::string order = receipt.empty() ? "" : keepReceipt(receipt, *offer);
    Protocal::IosPayCheck(receipt, offer->PropData, offer->price(), Protocal::ReceiptCheck::Fresh, order);
    Purchase::withdraw(offer->ShortName);
    if (isNamed(DataLoader::gameplayon, offer->ShortName)) Purchase::continueLevel();
}

void OnPurchaseFailed(const std::string& productId) {
    Log(logs::Level::Info, "the purchase of \"{}\" failed", productId);
    endPurchase();
}

// Ends the waiting only. ProcessPurchase does not ask whether a purchase is under way, so one that
// is handed over later is handled in the same way.
void OnDeferred(const std::string& productId) {
    logs::info("Purchase deferred: {}", productId);
    endPurchase();
}

}  // namespace IAPManager

namespace Protocal {
namespace {

/// False if it was not waiting.
bool forgetReceipt(const std::string& receipt) {
    List<std::string>& pending = DataLoader::player.IosReceipt;
    // The tab makes the whole first field match: "ab" finds "ab\t..." but not "abc\t...".
    const int index = pending.indexIf([&](const std::string& entry) { return entry.starts_with(receipt + '\t'); });
    if (index < 0) return false;
    // The last field is the order id, read before the entry is removed.
    TaikingDataCtrl::PaySuccess(split(pending[index], '\t').last());
    pending.removeAt(index);
    return true;
}

void OnIosPayCheck(const Json& kv) {
    // A refused check leaves its receipt in the list, so CheckIosReceipt sends it again.
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return logs::warn("Failed Paying");
    // The server repeats the goods to a receipt that is checked again, so only the first answer may grant them: a
    // receipt is sent again at start-up while a check of it can still be on its way.
    if (!forgetReceipt(GetString("Receipt", kv)))
        return Log(logs::Level::Warning, "a receipt that was not waiting has been checked");
    // The client id fills three places and the price the fourth: id 7 and price 600 give
    // "7/7/7/600".
    UploadVelloqData("04000", fmt::format("{0}/{0}/{0}/{1}", DataBaseLoad::iClientId, GetString("Price", kv)));
    TaikingDataCtrl::PaySuccess(GetString("Transactionid", kv), GetString("Price", kv), "CNY");
    // One save takes both the goods and the receipt's end, so that neither a lost answer nor a kill loses them.
    eventObj().GetPayReward(GetString("PropData", kv));
    PlayerUtils::playerSave(DataLoader::player);

    const std::string product = GetString("PropId", kv);
    // The server names the product by its ChannelShopID, while settle works with the ShortName. An
    // id that no offer has is passed on as it came.
    const int sold = allOffers.indexIf([&](const Offer& offer) { return offer->ChannelShopID == product; });
    Purchase::settle(sold < 0 ? product : allOffers[sold]->ShortName);
}

}  // namespace

void IosPayCheck(const std::string& receipt, const std::string& PropData, float cost, ReceiptCheck CheckType,
                 const std::string& order) {
    const http::Form form = {{"Token", token()},
                             {"propData", PropData},
                             {"receipt", receipt},
                             {"Price", toText(cost)},
                             {"checktype", static_cast<int>(CheckType)},
                             {"order", order}};
    claim(URL_IOSPAYCHECK, form, [CheckType](const Json& kv) {
        // A resent check may be answered while another purchase is waiting, so it must not take
        // that one's overlay away. For a fresh one the overlay goes whether or not the check
        // succeeded.
        if (CheckType == ReceiptCheck::Fresh) eventObj().showWait(false);
        OnIosPayCheck(kv);
    });
}

void CheckIosReceipt() {
    if (!http::isReachable()) return;
    for (const std::string& entry : DataLoader::player.IosReceipt) {
        const List<std::string> fields = split(entry, '\t');
        // An entry with any other number of fields is logged and stays in the list.
        if (fields.size() == receiptFieldCount)
            IosPayCheck(fields[receiptText], fields[receiptGoods], tryParseFloat(fields[receiptCost]).value_or(0),
                        ReceiptCheck::Resent, fields[receiptOrder]);
        else
            Log(logs::Level::Warning, "a stored receipt cannot be read");
    }
}

}  // namespace Protocal

namespace {

// The waiting receipts are not among these, since they live in the saved player.
const statics::Reset resetIAPManagerState(statics::Order::Features,
                                          statics::restore(IAPManager::Goods, IAPManager::initialize,
                                                           IAPManager::initializeing, IAPManager::m_strWillBuyID));

}  // namespace

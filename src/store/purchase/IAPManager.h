#pragma once

#include <string>

#include "store/StoreCoinCbj.h"

/// Buying through the phone's own store, which the host lends us.
///
/// That store hands a purchase over only once. From then until the game server has confirmed it, it lives as a receipt
/// in the saved player, and only the server's answer grants its goods.
namespace IAPManager {

/// Registers these offers and starts the phone's store up, unless that is under way.
void Buy(const List<Offer>& offers);
bool IsInitialized();
/// Before the phone's store is ready this starts it up, and the purchase follows.
void BuyProductID(const std::string& productId);

// What the phone's store reports.

void OnInitialized();
void OnInitializeFailed(const std::string& reason);
/// `purchase` is the product id and the receipt, apart by a tab.
void ProcessPurchase(const std::string& purchase);
void OnPurchaseFailed(const std::string& productId);
void OnDeferred(const std::string& productId);

}  // namespace IAPManager

namespace Protocal {

enum class ReceiptCheck { Fresh = 1, Resent = 2 };

/// `cost` is in fen. `order` is the id under which the receipt waits in the player's record: the server answers the
/// goods again only to a check that names it.
void IosPayCheck(const std::string& receipt, const std::string& PropData, float cost, ReceiptCheck CheckType,
                 const std::string& order = "");
/// Sends every receipt that is still waiting again.
void CheckIosReceipt();

}  // namespace Protocal

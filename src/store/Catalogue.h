#pragma once

#include "store/StoreCoinCbj.h"

class Json;

// The requests that fetch offers. A broken offer is left out, with a warning.
namespace Protocal {

/// Every offer of the last catalogue, whatever its kind.
inline List<Offer> allOffers;

/// The time-limited bag, the newbie pack and the paid continue.
void GetShopTimeLimit();
void GetShopNewMember();
void GetShopGamePlayOn();

/// Fetches the catalogue.
void GetStoreGoods();
/// The same, and then opens the store whatever the answer, unless the scene has been left.
void OpenStore();
/// The same, with the special offers too; then looks for orders that were paid and never delivered.
void GetAllShopInfo();
void OnGetAllShopInfo(const Json& kv);

/// Null for a broken one.
Offer readOffer(const Json& entry, const char* remarkKey = "remark");

}  // namespace Protocal

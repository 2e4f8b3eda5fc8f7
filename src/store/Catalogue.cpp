/*
 * Fetches the store's goods and turns each JSON entry into an offer record. A catalogue reply
 * refills five lists together; on the `GetAllShopInfo` path it also picks the special offers out
 * of `allOffers` and then looks for lost orders. Three smaller requests each bring a single offer
 * that replaces the one in `DataLoader`. A reply with an error code leaves lists and offers as
 * they were.
 */
#include "store/Catalogue.h"

#include <algorithm>
#include <cmath>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "store/StorePanel.h"
#include "store/offers/GiftBags.h"
#include "store/purchase/IAPManager.h"
#include "store/purchase/Purchase.h"

namespace Protocal {
namespace {

http::Form catalogueForm() {
    return {{"ChannelType", PhoneType}, {"Channel", ChannelType}};
}

http::Form playersOfferForm() {
    return {{"channelType", PhoneType}, {"channel", ChannelType}, {"Token", token()}};
}

/// The offer of a reply that has just one; null if there is none.
Offer singleOffer(const Json& kv, const char* remarkKey) {
    return GetErrorCode(kv) == eErrorCode::eSuccess ? readOffer(kv["Data"], remarkKey) : nullptr;
}

/// False, with the lists untouched, for an error.
bool takeCatalogue(const Json& kv) {
    if (GetErrorCode(kv) != eErrorCode::eSuccess || !kv["Data"].isArray()) return false;
    for (List<Offer>* list :
         {&allOffers, &StoreCoins, &StoreGiftBags, &DataLoader::pifuShopList, &DataLoader::TuijianShopList})
        list->clear();
    for (const Json& entry : kv["Data"].items()) {
        const Offer offer = readOffer(entry);
        // One unreadable entry is left out and the others still load.
        if (!offer) continue;
        const bool isBag = offer->Type == StoreCoinCbj::giftBag || offer->Type == StoreCoinCbj::grandGiftBag;
        allOffers.add(offer);
        if (offer->Type == StoreCoinCbj::coinPack) StoreCoins.add(offer);
        if (offer->Type == StoreCoinCbj::roomSkin) DataLoader::pifuShopList.add(offer);
        if (isBag) StoreGiftBags.add(offer);
        // A gift bag with state 1 thus lands in three lists: `allOffers`, `StoreGiftBags` and this
        // one. With another state it is missing only here.
        if (isBag && offer->state == 1) DataLoader::TuijianShopList.add(offer);
    }
    return true;
}

/// The bag runs in periods from its start. Only a period after the first is cut short by the offer's own end.
DateTime endOfPeriod(const StoreCoinCbj& bag, int periodDays) {
    constexpr int longestPeriod = 36500;
    // A period of 0, which is also what an unreadable "resettime" becomes, would divide by zero
    // below. Such a bag simply keeps its own end, as it does when the period is over the limit or
    // `dt` is not past the start of 1970.
    if (periodDays < 1 || periodDays > longestPeriod || dt <= DateTime(1970, 1, 1)) return bag.EndTime;
    // With a period of 7 days and `dt` 10.5 days after the start, 1.5 rounds up to 2, so the end
    // is 14 days after the start, or `EndTime` if that is sooner. At 3 days the result is 1, and a
    // `dt` before the start gives 0 or less; both end 7 days after the start.
    const double periods = std::ceil((dt - bag.StartTime).totalDays() / periodDays);
    if (periods <= 1) return bag.StartTime.addDays(periodDays);
    return std::min(bag.StartTime.addDays(periods * periodDays), bag.EndTime);
}

void takeSpecialOffers(const Json& entries) {
    for (const Json& entry : entries.items()) {
        // The lookup goes through `allOffers`, so `takeCatalogue` must have filled it from the
        // same reply. Entries it could not read are not found and are skipped.
        const Offer offer = findOffer(allOffers, entry["shortname"].printed());
        if (!offer) continue;
        if (offer->Type == StoreCoinCbj::monthCard) DataLoader::monthcard = offer;
        if (offer->Type == StoreCoinCbj::newbiePack) DataLoader::newmember = offer;
        if (offer->Type == StoreCoinCbj::paidContinue) DataLoader::gameplayon = offer;
        // A bag already set stays, because `GetShopTimeLimit` may have given it the player's own
        // end. Whichever reply comes first, that end survives.
        if (offer->Type == StoreCoinCbj::timeLimitedBag && !DataLoader::timelimit) {
            offer->EndTime = endOfPeriod(*offer, tryParseInt(entry["resettime"].printed()).value_or(0));
            DataLoader::timelimit = offer;
        }
    }
}

void checkLostOrders() {
    if (DataBaseLoad::isPayChannel() || DataBaseLoad::MyVelloqQudaoChannelInfo.Channel.contains(ChannelType)) {
        GetPurchaseLost();
    } else {
        VelloqSDkCtrl::AndroidCheckOrderLost();
        VelloqSDkCtrl::AndroidCheckOrderLostByServer(URL);
    }
    CheckIosReceipt();
    // Set once the checks have been started, on either branch.
    DataBaseLoad::androidcheckorderlost = true;
}

}  // namespace

Offer readOffer(const Json& entry, const char* remarkKey) {
    const auto id = tryParseInt(entry["id"].printed()), type = tryParseInt(entry["type"].printed());
    const auto fen = tryParseInt(entry["menoy"].printed());
    const auto discount = tryParseFloat(entry["discount"].printed());
    const auto start = DateTime::tryParse(entry["start_time"].printed());
    const auto end = DateTime::tryParse(entry["end_time"].printed());
    // An offer is read whole or not at all: one bad number or date, or a missing short name or
    // goods text, rejects it. Name, remark and shop id are not checked.
    if (!id || !type || !fen || !discount || !start || !end || entry["shortname"].isNull() ||
        entry["prop_data"].isNull()) {
        logs::warn("the offer \"{}\" cannot be read", entry["shortname"].printed());
        return nullptr;
    }
    // An unreadable state becomes 0, which keeps a bag off `TuijianShopList`. The remark's key
    // comes from the caller, since the replies do not agree on its name.
    return std::make_shared<StoreCoinCbj>(StoreCoinCbj{.ID = *id,
                                                       .Name = entry["name"].printed(),
                                                       .Count = *fen,
                                                       .DisCount = *discount,
                                                       .StartTime = *start,
                                                       .EndTime = *end,
                                                       .PropData = entry["prop_data"].printed(),
                                                       .Type = *type,
                                                       .ShortName = entry["shortname"].printed(),
                                                       .PhoneType = PhoneType,
                                                       .Remark = entry[remarkKey].printed(),
                                                       .ChannelShopID = entry["channelshopid"].printed(),
                                                       .state = tryParseInt(entry["state"].printed()).value_or(0)});
}

void GetShopTimeLimit() {
    request(URL_SHOPTIMELIMIT, playersOfferForm(), [](const Json& kv) {
        const Offer bag = singleOffer(kv, "remark");
        if (!bag) return;
        const auto playersEnd = DateTime::tryParse(GetString("EndTime", kv));
        if (!playersEnd) return logs::warn("the end of the time-limited bag cannot be read");
        // A default date means the player has no end of their own, so the bag keeps the one it was
        // read with. This is settled before the bag is published and the home scene offers it.
        if (*playersEnd != DateTime()) bag->EndTime = *playersEnd;
        DataLoader::timelimit = bag;
        DataLoader::Is_timelimit = true;
        if (CameraMovement::mcamera) home().giftBags().offerTimeLimited();
    });
}

void GetShopNewMember() {
    request(URL_SHOPNEWMEMBER, playersOfferForm(), [](const Json& kv) {
        const Offer pack = singleOffer(kv, "remake");
        if (!pack) return;
        DataLoader::newmember = pack;
        DataLoader::Is_newmember = true;
    });
}

void GetShopGamePlayOn() {
    request(URL_GAMEPLAYON, {{"channelType", PhoneType}, {"channel", ChannelType}}, [](const Json& kv) {
        if (const Offer pack = singleOffer(kv, "remake")) DataLoader::gameplayon = pack;
    });
}

void GetStoreGoods() {
    request(URL_STORE, catalogueForm(), [](const Json& kv) { takeCatalogue(kv); });
}

void OpenStore() {
    // The panel is picked when the request is sent, not when the reply comes.
    requestOrNull(URL_STORE, catalogueForm(), [store = StorePanel::current()](const Json& kv) {
        const bool filled = takeCatalogue(kv);
        // The lists are filled by now, so the reply is of use even without a panel.
        if (!store) return;
        // Without new goods the panel still opens, but is not handed the lists.
        if (!filled) return store->open();
        store->ShowStoreOpen(StoreCoins, StoreGiftBags);
        // Only the phone store's channel with its purchases not yet initialised goes on; then the
        // loading sign shows while `IAPManager` gets the full list.
        if (PhoneType != StoreCoinCbj::throughPhoneStore || IAPManager::IsInitialized()) return;
        store->showLoading(true);
        IAPManager::Buy(allOffers);
    });
}

void GetAllShopInfo() {
    request(URL_STORE, catalogueForm(), OnGetAllShopInfo);
}

void OnGetAllShopInfo(const Json& kv) {
    // A failed catalogue ends it here, so the check for lost orders does not run either.
    if (!takeCatalogue(kv)) return;
    takeSpecialOffers(kv["Data"]);
    checkLostOrders();
}

}  // namespace Protocal

namespace {

const statics::Reset resetCatalogue(statics::Order::Features, statics::restore(Protocal::allOffers));

}  // namespace

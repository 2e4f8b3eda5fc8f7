#pragma once

#include <memory>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

/// One offer that is sold for money, as the game server describes it.
struct StoreCoinCbj {
    /// Values of `Type`.
    enum Kind {
        coinPack = 1,
        monthCard = 3,
        newbiePack = 5,
        paidContinue = 6,
        timeLimitedBag = 7,
        giftBag = 8,
        grandGiftBag = 9,
        roomSkin = 10,
    };
    /// Values of `PhoneType`: who takes the money.
    enum Road { throughHost = 1, throughPhoneStore = 2 };

    /// What is charged, in fen.
    float price() const { return DisCount * static_cast<float>(Count); }
    /// The list price in whole yuan, and what is charged in yuan; both without a currency sign.
    std::string listPriceText() const;
    std::string priceText() const;

    int ID = 0;
    std::string Name;
    /// The list price in fen, and the factor that reduces it.
    int Count = 0;
    float DisCount = 0;
    DateTime StartTime, EndTime;
    /// The goods, as a reward string.
    std::string PropData;
    int Type = 0;
    /// The product id, by which orders and the host name the offer.
    std::string ShortName;
    int PhoneType = 0;
    std::string Remark;
    /// The offer's id with the channel's payment service.
    std::string ChannelShopID;
    /// 1 recommends it.
    int state = 0;
};

using Offer = std::shared_ptr<StoreCoinCbj>;

/// The gift bags among `goods` as they are shown: the grand ones, then the plain ones, each by rising price.
List<Offer> SortCoint(const List<Offer>& goods);
/// By exchanges, so offers of one price may change places.
void sortByPrice(List<Offer>& offers);

bool isNamed(const Offer& offer, const std::string& shortName);
/// Null for none.
Offer findOffer(const List<Offer>& offers, const std::string& shortName);

/// A purchase in progress.
struct PayInfo {
    /// With a new order id.
    static PayInfo begin(const StoreCoinCbj& goods);

    std::string orderid;
    StoreCoinCbj goods;
};

namespace Protocal {

/// The coin packs and the gift bags of the last catalogue. The other offers are in `DataLoader`.
inline List<Offer> StoreCoins, StoreGiftBags;

}  // namespace Protocal

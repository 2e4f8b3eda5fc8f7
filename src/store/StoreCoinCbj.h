#pragma once

#include <memory>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

/// One offer that is sold for money, as the game server describes it.
struct StoreCoinCbj {
    /// What is charged, in fen.
    float price() const { return DisCount * static_cast<float>(Count); }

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

/// A purchase in progress.
struct PayInfo {
    std::string orderid;
    StoreCoinCbj goods;
};

namespace Protocal {

/// The coin packs and the gift bags of the last catalogue.
inline List<std::shared_ptr<StoreCoinCbj>> StoreCoins, StoreGiftBags;

}  // namespace Protocal

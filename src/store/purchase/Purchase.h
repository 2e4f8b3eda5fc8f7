#pragma once

#include <string>

#include "store/StoreCoinCbj.h"

/// Buying for money, in either scene. The goods arrive later, in the reward pop-up, which opens over whatever is open.
namespace Purchase {

/// What every buy button calls. An offer that is gone (null) does nothing.
void BuySoap(const Offer& Coin);
/// Xinshou: the newbie pack.
void BuyXinShou();

/// Takes a paid offer off sale, if it is one that is sold once.
void withdraw(const std::string& shortName);
/// All that a confirmed order does besides giving its goods: it is withdrawn, a month card starts, and a room skin is
/// handed over.
void settle(const std::string& shortName);
/// The paid continue has been paid for.
void continueLevel();

}  // namespace Purchase

namespace Protocal {

/// Has the game server make an order for that offer, which the host then takes the money for.
void BuyPropBegin(int type);
/// Both fetch and deliver the paid orders; the first also ends the wait that follows a payment.
void GetPurchaseToGS();
void GetPurchaseLost();

}  // namespace Protocal

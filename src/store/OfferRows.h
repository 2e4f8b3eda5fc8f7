#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "store/StoreCoinCbj.h"

/// The rows in which offers are sold, in the store and wherever else. Each goes last under `parent`, and its button
/// "GouMai" (buy) starts the purchase.
namespace OfferRows {

constexpr Vec2 rowSize{1000, 392};

/// `beforeBuying` runs first when the button is tapped: a shop closes itself there.
Ref<Object> addGiftBag(const Ref<Object>& parent, const Offer& bag, std::function<void()> beforeBuying = {});
void addTimeLimitedBag(const Ref<Object>& parent, const Offer& bag);
/// Xinshou: the newbie pack, if it is on offer.
void ShowXinShowInStore(const Ref<Object>& parent);
void addCoinPack(const Ref<Object>& parent, const Offer& pack);

}  // namespace OfferRows

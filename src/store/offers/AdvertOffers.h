#pragma once

/// Guanggao: the home scene's own offers of a rewarded advert.
namespace AdvertOffers {

/// Shows or removes the advert's icon in the gift column.
void GuanggaoIcon();
/// Adds the advert's entry to the end of the task list, if it is on offer.
void ChuangjianGuanggao();

}  // namespace AdvertOffers

/*
 * Fills a panel's gift strip with the running time-limited bag or else the recommended packs, and
 * remembers the panel so that rebuild() can fill it again.
 */
#include "boosters/GiftStrip.h"

#include "core/DataLoader.h"
#include "engine/scene/Fields.h"
#include "store/OfferRows.h"

COMPONENT(GiftStrip) {}

void GiftStrip::ShowOutOfMovesLiBao(Ref<Object> father) {
    if (!father) return;
    LibaoChuxian = father;

    const Ref<Object> cards = father->at("LiBao/Viewport/Content");
    destroyChildren(cards);
    const bool timeLimited = DataLoader::timelimit && DataLoader::Is_timelimit;
    List<Offer>& recommended = DataLoader::TuijianShopList;
    if (timeLimited) {
        OfferRows::addTimeLimitedBag(cards, DataLoader::timelimit);
    } else {
        // `recommended` is a reference, so the sorted order is also written back to DataLoader's
        // shared list.
        recommended = SortCoint(recommended);
        for (const Offer& bag : recommended) OfferRows::addGiftBag(cards, bag);
    }
    // With no bag of either sort, the whole strip is hidden.
    father->at("LiBao")->setActive(timeLimited || !recommended.empty());
}

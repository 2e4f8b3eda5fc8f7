#include "boosters/GiftStrip.h"

#include "core/DataLoader.h"
#include "engine/scene/Fields.h"
#include "store/OfferRows.h"

COMPONENT(GiftStrip) {}

void GiftStrip::ShowOutOfMovesLiBao(Ref<Object> father) {
    if (!father) return;
    LibaoChuxian = father;

    List<Offer> bags = {DataLoader::timelimit};
    if (!DataLoader::timelimit || !DataLoader::Is_timelimit)
        bags = DataLoader::TuijianShopList = SortCoint(DataLoader::TuijianShopList);

    const Ref<Object> cards = father->at("LiBao/Viewport/Content");
    destroyChildren(cards);
    for (const Offer& bag : bags) OfferRows::addGiftBag(cards, bag);
    father->at("LiBao")->setActive(!bags.empty());
}

/*
 * Formats, sorts and looks up offers, and starts a purchase by pairing a fresh order id with a
 * copy of the offer. Lists hold shared pointers, so sorting or filtering one rearranges pointers
 * and leaves the offers themselves alone.
 */
#include "store/StoreCoinCbj.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "platform/DataBaseLoad.h"

namespace {

constexpr int fenPerYuan = 100;

}  // namespace

// Integer division drops any part of a yuan: 1250 fen gives 12.
std::string StoreCoinCbj::listPriceText() const {
    return toText(Count / fenPerYuan);
}

// `price()` is a float, so the fraction survives the division: 2500 fen at a factor of 0.5 is 1250
// fen, or 12.5 yuan.
std::string StoreCoinCbj::priceText() const {
    return toText(price() / fenPerYuan);
}

void sortByPrice(List<Offer>& offers) {
    for (int i = 0; i < offers.size(); ++i)
        for (int j = i + 1; j < offers.size(); ++j)
            if (offers[j]->Count < offers[i]->Count) std::swap(offers[i], offers[j]);
}

List<Offer> SortCoint(const List<Offer>& goods) {
    List<Offer> sorted;
    for (const int kind : {StoreCoinCbj::grandGiftBag, StoreCoinCbj::giftBag}) {
        // Filtering works on a copy, so the caller's list keeps its content and order.
        List<Offer> bags = goods;
        bags.removeIf([kind](const Offer& offer) { return offer->Type != kind; });
        sortByPrice(bags);
        sorted.addAll(bags);
    }
    return sorted;
}

bool isNamed(const Offer& offer, const std::string& shortName) {
    return offer && offer->ShortName == shortName;
}

Offer findOffer(const List<Offer>& offers, const std::string& shortName) {
    for (const Offer& offer : offers)
        if (isNamed(offer, shortName)) return offer;
    return nullptr;
}

PayInfo PayInfo::begin(const StoreCoinCbj& goods) {
    const DateTime now = wallclock::now();
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    const int hourOfTwelve = (now.hour() + 11) % 12 + 1;
    return {fmt::format("{}{}{:02}{}{}", DataBaseLoad::iClientId, now.format("yyyyMMdd"), hourOfTwelve,
                        now.format("mmss"), rng::range(0, 1000)),
            goods};
}

namespace {

const statics::Reset resetStoreCoinCbj(statics::Order::Features,
                                       statics::restore(Protocal::StoreCoins, Protocal::StoreGiftBags));

}  // namespace

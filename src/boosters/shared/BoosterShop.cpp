/*
 * Sells one booster at a time from a Stall that the opener supplies, with its name, picture and
 * callbacks. Opening the panel stores the stall, rebuilds the bundles and gift bags from it, and
 * then shows the result. Bundle purchases, single purchases and closing are passed back to the
 * stall's callbacks, so the shop takes no coins itself. It watches the purse in each frame to keep
 * the prices' colours right.
 */
#include "boosters/shared/BoosterShop.h"

#include "core/DataLoader.h"
#include "core/buttons/PriceColour.h"
#include "core/screen/PanelMotion.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/OfferRows.h"

COMPONENT(BoosterShop) {
    FIELD(DaoJuConcent);
    FIELD(LiBao);
    FIELD(DaoJuPre);
    FIELD(heading);
    FIELD(purse);
    HANDLER(CloseDaoJuBuyPanel);
    HANDLER(buySingly);
}

namespace {

/// The panel grows by a row for each gift bag; further ones scroll.
constexpr float bareHeight = 660, giftBagRowHeight = 362;
constexpr int mostGiftBagRows = 2;

struct Pack {
    int cost, num;
    /// The tenths of the single price that its badge claims; 0 for no badge.
    int zhekou;
};

// If several rows match, the last one wins; if none does, the row stays as it was constructed. The
// badges are fixed by position and not worked out from the costs: 8 claims eight tenths of the
// single price.
std::array<Pack, 4> packsOf(const BoosterShop::Stall& stall) {
    DaoJuGaoMaiConfig row;
    for (const DaoJuGaoMaiConfig& candidate : DataLoader::MyDaoJuGouMaiData)
        if (candidate.Scene == stall.Scene && candidate.Type == stall.Type) row = candidate;
    return {{{row.cost1, row.num1, 0}, {row.cost2, row.num2, 9}, {row.cost3, row.num3, 8}, {row.cost4, row.num4, 7}}};
}

}  // namespace

void BoosterShop::ShowDaoJuBuyPanel(Stall stall) {
    // Must come first, since both build methods read `stall_`.
    stall_ = std::move(stall);
    heading->text = stall_.name;
    at("Single")->setActive(static_cast<bool>(stall_.single));
    buildBundles();
    buildGiftBags();
    showPurse();
    panels::open(Ref(&object()), {.plays = false});
}

void BoosterShop::hide() {
    panels::hide(Ref(&object()));
}

void BoosterShop::CloseDaoJuBuyPanel() {
    // Called through a copy, because the callback may open the shop for another stall and so
    // replace the function while it runs.
    if (const auto close = stall_.close) close();
}

void BoosterShop::buySingly() {
    if (const auto single = stall_.single) single();
}

void BoosterShop::buildBundles() {
    // Clears the list before the old cards are destroyed, so that it never keeps one that is gone.
    for (const Ref<Object>& card : std::exchange(DaoJuList, {})) destroyNow(card);
    for (const Pack& pack : packsOf(stall_)) {
        const Ref<Object> card = instantiate(DaoJuPre, DaoJuConcent);
        card->at<Image>("Image")->sprite = stall_.picture;
        card->at<Text>("kuang/Text")->text = "x" + toText(pack.num);
        card->at("zhekou")->setActive(pack.zhekou != 0);
        card->at<Text>("zhekou/num")->text = toText(pack.zhekou) + "折";
        card->at<Text>("Buy/Cost")->text = toText(pack.cost);
        // The lambda keeps its own copies, because `pack` refers to an array that ends with the
        // loop.
        card->at<Button>("Buy")->onClick.addListener([buy = stall_.buy, pack] { buy(pack.cost, pack.num); });
        DaoJuList.add(card);
    }
}

void BoosterShop::buildGiftBags() {
    while (LiBao->childCount() > 0) destroyNow(LiBao->child(0));
    auto& offers = DataLoader::TuijianShopList;
    offers = SortCoint(offers);
    for (const Offer& offer : offers) OfferRows::addGiftBag(LiBao, offer, stall_.beforeGiftBag);
    const int rows = std::min(offers.size(), mostGiftBagRows);
    at("Offers")->setActive(rows > 0);
    // No bags give a height of 660, one gives 1022, and two or more give 1384.
    object().setSize({object().size().x, bareHeight + giftBagRowHeight * static_cast<float>(rows)});
}

void BoosterShop::onUpdate() {
    // Compares with the amount last drawn, so the text is rewritten only when the coins have
    // changed, whatever changed them.
    if (shownCoins_ != DataLoader::player.soap) showPurse();
}

void BoosterShop::showPurse() {
    shownCoins_ = DataLoader::player.soap;
    purse->text = toText(shownCoins_);
    // Which bundles the player can afford changes with the purse, so the costs are recoloured with
    // it. The cards must have been built by then.
    for (const Ref<Object>& card : DaoJuList) colourByPurse(*card->at<Text>("Buy/Cost"));
}

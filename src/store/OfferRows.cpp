/*
 * Turns offers into rows by instantiating a template under the parent, filling its named children
 * and hooking the buy button to `Purchase`. Gift bags, the time-limited bag and the newbie pack
 * share `addBagRow` and differ in title and purchase call; coin packs have a template of their
 * own. The rows keep no state here: whatever a tap needs travels inside the button's callback.
 */
#include "store/OfferRows.h"

#include <algorithm>
#include <array>

#include "core/DataLoader.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "store/purchase/Purchase.h"
#include "store/rewards/RewardPictures.h"

namespace OfferRows {
namespace {

/// The prices, in fen, from which the pile of coins is one size larger.
constexpr std::array pileThresholds = {1200, 4300, 11800, 25800, 49800};
/// The prices make room for the badge of a recommended bag.
constexpr float badgeRoom = 48;

// `upper_bound` finds the first threshold above the amount, so an amount equal to a threshold
// already gets the larger pile: 1199 gives icon 0, 1200 gives 1, and 49800 or more gives 5.
Sprite pileFor(int fen) {
    const auto above = std::upper_bound(pileThresholds.begin(), pileThresholds.end(), fen);
    return RewardPictures::ShopCoinIcon(static_cast<int>(above - pileThresholds.begin()));
}

void setUpBuyButton(Object& row, const std::string& price, std::function<void()> buy) {
    row.at<Text>("GouMai/XianJia")->text = "￥" + price + " 抢购";
    row.at<Button>("GouMai")->onClick.addListener(std::move(buy));
}

Ref<Object> addBagRow(const Ref<Object>& parent, const StoreCoinCbj& bag, const std::string& name,
                      std::function<void()> buy) {
    const Ref<Object> row = instantiate(loadTemplate("store/StoreLiBaoPre"), parent);
    row->name = bag.ShortName;
    // One call fills the reward slots and returns the number of coins, which then picks the pile
    // and the label below.
    const int coins = RewardPictures::fillSlots(*row->at("DaoJu"), bag.PropData);
    row->at<Image>("Back")->sprite = Sprite::load(bag.Type == StoreCoinCbj::giftBag ? "XuanZhe/1" : "XuanZhe/2");
    row->at<Text>("name")->text = outsideText(name);
    row->at<Image>("Pile")->sprite = pileFor(coins);
    row->at<Text>("JinBi")->text = toText(coins);
    row->at<Text>("Text")->text = "￥" + bag.listPriceText();
    setUpBuyButton(*row, bag.priceText(), std::move(buy));
    return row;
}

// The shift is relative to the current position, so this may run only once per row; a second call
// would move the prices down another 48.
void markRecommended(Object& row) {
    row.at("Image")->setActive(true);
    for (const char* name : {"ZheKou", "GouMai", "YuanJia", "Text"})
        row.at(name)->setAnchoredPosition(row.at(name)->anchoredPosition() - Vec2(0, badgeRoom));
}

}  // namespace

Ref<Object> addGiftBag(const Ref<Object>& parent, const Offer& bag, std::function<void()> beforeBuying) {
    // The callback holds its own shared pointer, so the offer outlives a catalogue that is
    // replaced while the row is still on view.
    const Ref<Object> row = addBagRow(parent, *bag, bag->Name, [bag, beforeBuying] {
        if (beforeBuying) beforeBuying();
        Purchase::BuySoap(bag);
    });
    if (bag->state != 0) markRecommended(*row);
    return row;
}

void addTimeLimitedBag(const Ref<Object>& parent, const Offer& bag) {
    addBagRow(parent, *bag, "限时礼包", [bag] { Purchase::BuySoap(bag); });
}

void ShowXinShowInStore(const Ref<Object>& parent) {
    if (DataLoader::newmember && DataLoader::Is_newmember)
        addBagRow(parent, *DataLoader::newmember, "新手礼包", Purchase::BuyXinShou);
}

void addCoinPack(const Ref<Object>& parent, const Offer& pack) {
    const Ref<Object> row = instantiate(loadTemplate("store/StoreJinBiPre"), parent);
    row->name = pack->ShortName;
    // A pack holds a coin for each fen of its price; any more are the bonus (song).
    const List<RewardItem> goods = Rewards::items(pack->PropData);
    // The first reward is taken as the coins; without rewards the count is 0 and the bonus stays
    // hidden. With `Count` 1200 and 1500 coins, the row shows 1200 and a bonus of 300.
    const int coins = goods.empty() ? 0 : goods.first().count;
    row->at<Text>("Count")->text = toText(std::min(coins, pack->Count));
    row->at("SongBack")->setActive(coins > pack->Count);
    if (coins > pack->Count) row->at<Text>("SongBack/Text")->text = toText(coins - pack->Count);
    row->at<Image>("Image")->sprite = pileFor(pack->Count);
    setUpBuyButton(*row, pack->listPriceText(), [pack] { Purchase::BuySoap(pack); });
}

}  // namespace OfferRows

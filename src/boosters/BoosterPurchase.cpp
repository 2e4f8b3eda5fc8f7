/*
 * Sells boosters for coins in two parallel flows that share one pending price and count. The bar's
 * flow keeps its type in `buyPropType` and ends in `Yes`; the flow for the next try keeps it in
 * `TypeNum` and ends in `IsCanBuy`. `openShop` connects the shop to either ending, while the
 * option to buy singly leads to a page of the flow's own, where the count switches between one and
 * three. `Yes` and `IsCanBuy` take no arguments, so the type, price and count must be set before
 * they run.
 */
#include "boosters/BoosterPurchase.h"

#include "boosters/BarBoosters.h"
#include "boosters/BoosterBar.h"
#include "boosters/ReplayPage.h"
#include "boosters/shared/BoosterShop.h"
#include "boosters/shared/BoosterSlots.h"
#include "boosters/shared/PreLevelBoosters.h"
#include "core/DataLoader.h"
#include "core/buttons/PriceColour.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "store/StorePanel.h"

COMPONENT(BoosterPurchase) {
    FIELD(BuyProp);
    FIELD(comfirmtobuy);
    FIELD(Failtobuy);
    FIELD(BuyPropCost);
    FIELD(ComfCost);
    FIELD(countLabel);
    FIELD(Prop);
    FIELD(ConfirmProp);
    FIELD(BuyBegionProp);
    HANDLER(BuyPropUIShow);
    HANDLER(AddDaoJuBtn);
    HANDLER(AgainAddDaoJuBtn);
    HANDLER(IsCanBuy);
    HANDLER(CloseDaoJuBuyPanel);
    HANDLER(Buy);
    HANDLER(Yes);
    HANDLER(No);
}

namespace {

constexpr int threePack = 3;
constexpr float barRestsAfterPurchase = 1;

Sprite pictureOf(int type) {
    return Sprite::load("boosters/bar" + toText(type));
}

}  // namespace

bool BoosterPurchase::pay(int price) {
    // A balance equal to the price is enough: 600 coins pay 600 and leave 0. On refusal nothing
    // has changed, so a caller can simply return.
    if (DataLoader::player.soap < price) {
        Timer::timer->store().ShowStore();
        return false;
    }
    DataLoader::player.soap -= price;
    ComebackPanel::ChangeReturnMissionState(4, price);
    return true;
}

void BoosterPurchase::BuyPropShow(int type) {
    Timer::timer->popUps().PopUpUI(PopUpHost::Page::BoosterShop, type);
}

void BoosterPurchase::ShowDaoJuBuyPanel(int type) {
    // Stored before the shop opens, because `Yes` looks the booster up by it when the purchase
    // completes.
    buyPropType = type;
    Timer::timer->inDJStore = true;
    openShop("play", type, BarBooster::ofType(type).name, pictureOf(type), &BoosterPurchase::Yes, [this, type] {
        // The page closes the pop-up, so the shop is no longer the place to come back to.
        Timer::timer->inDJStore = false;
        Timer::timer->boosterShop().hide();
        BuyPropUIShow(type);
    });
}

void BoosterPurchase::ShowDaoJuBuyPanelAgain(int type) {
    Timer& screen = *Timer::timer;
    TypeNum = type;
    screen.inAgainDJStore = true;
    panels::hide(screen.popUps().G03);
    screen.replay().HideSoapAndStar();
    // The type must be one that `PreLevelBooster` knows, since the result is dereferenced at once.
    const PreLevelBooster& booster = *PreLevelBooster::ofType(type);
    // The picture is set here because `openNextTryPage` fills in just the price, the count and the
    // count button.
    BuyBegionProp->at<Image>("Panel/Picture")->sprite = Sprite::load(booster.picture);
    openShop("map", type, booster.name, Sprite::load(booster.picture), &BoosterPurchase::IsCanBuy,
             [this] { openNextTryPage(); });
}

void BoosterPurchase::openShop(const char* rows, int type, const char* name, Sprite picture,
                               void (BoosterPurchase::*complete)(), std::function<void()> single) {
    // The shop passes its price and count as arguments, but the completing method reads the
    // members, so they are stored first.
    const auto buy = [this, complete](int price, int count) {
        setPending(price, count);
        (this->*complete)();
    };
    Timer::timer->boosterShop().ShowDaoJuBuyPanel({.Scene = rows,
                                                   .Type = type,
                                                   .name = name,
                                                   .picture = picture,
                                                   .buy = buy,
                                                   .beforeGiftBag = {},
                                                   .close = [this] { CloseDaoJuBuyPanel(); },
                                                   .single = std::move(single)});
    // Either shop stands on the host's clear catcher alone, with the board undimmed: what comes after it dims the
    // board again for itself, as the replay page does.
    PopUpHost& host = Timer::timer->popUps();
    panels::releaseCovers(host.PopUpUIObj);
    panels::holdCovers(Ref(&Timer::timer->boosterShop().object()), {{host.Pause_Back}});
}

// Serves as the shop's close callback and as the end of a purchase in either flow, which is why it
// also hides the page for the next try when the bar's booster was sold.
void BoosterPurchase::CloseDaoJuBuyPanel() {
    Timer::timer->inDJStore = false;
    panels::hide(BuyBegionProp);
    Timer::timer->popUps().PopUpUIClose();
}

void BoosterPurchase::setPending(int price, int count) {
    cost = price;
    daoJuCount = count;
    const Ref<Text> againCost = BuyBegionProp->at<Text>("Panel/Buy/Row/Cost");
    // The pages of both flows are written together, so whichever is open agrees with the pending
    // purchase.
    BuyPropCost->text = ComfCost->text = againCost->text = toText(price);
    countLabel->text = BuyBegionProp->at<Text>("Panel/Count")->text = "x" + toText(count);
    // The count button goes back to one from three.
    const Sprite countButton = Sprite::load(count == threePack ? "XuanZhe/Group 14375 copy" : "XuanZhe/Layer 1229");
    for (const Ref<Object>& more : {BuyProp->at("More"), BuyBegionProp->at("Panel/More")})
        more->require<Image>()->sprite = countButton;
    // The price on the confirmation is left uncoloured: `Buy` opens that page when the coins
    // suffice.
    colourByPurse(*BuyPropCost);
    colourByPurse(*againCost);
}

void BoosterPurchase::switchCount(int priceOfOne, int priceOfThree) {
    // A `priceOfThree` of 0 means that there is no pack of three, so the count stays at one.
    // Otherwise repeated presses go from 1 to 3 and back to 1, each time with the matching price.
    if (daoJuCount == 1 && priceOfThree > 0)
        setPending(priceOfThree, threePack);
    else if (daoJuCount == threePack)
        setPending(priceOfOne, 1);
}

void BoosterPurchase::BuyPropUIShow(int type) {
    Timer& screen = *Timer::timer;
    const BarBooster& booster = BarBooster::ofType(type);
    // Each opening starts again from one, or a three left over from an abandoned purchase would
    // carry over with its price.
    setPending(booster.priceOfOne, 1);
    // The shuffle is sold singly: no button offers three.
    BuyProp->at("More")->setActive(booster.priceOfThree > 0);
    buyPropType = type;
    Prop->sprite = ConfirmProp->sprite = pictureOf(type);
    panels::open(BuyProp, {.plays = false});
    screen.popUps().showOnly({});
    screen.popUps().open();
    screen.replay().ShowSoapAndStar();
}

void BoosterPurchase::openNextTryPage() {
    const PreLevelBooster* booster = PreLevelBooster::ofType(TypeNum);
    // An unknown type leaves both the page and the pending purchase as they were.
    if (!booster) return;
    setPending(booster->priceOfOne, 1);
    // The extra steps are sold singly: no button offers three.
    BuyBegionProp->at("Panel/More")->setActive(booster->priceOfThree > 0);
    panels::open(BuyBegionProp, {.plays = false});
}

void BoosterPurchase::AddDaoJuBtn() {
    const BarBooster& booster = BarBooster::ofType(buyPropType);
    switchCount(booster.priceOfOne, booster.priceOfThree);
}

void BoosterPurchase::AgainAddDaoJuBtn() {
    if (const PreLevelBooster* booster = PreLevelBooster::ofType(TypeNum))
        switchCount(booster->priceOfOne, booster->priceOfThree);
}

void BoosterPurchase::Buy() {
    panels::hide(BuyProp);
    // This merely picks the next page. No coins move until `Yes`, which checks the balance again
    // through `pay`.
    panels::open(DataLoader::player.soap < cost ? Failtobuy : comfirmtobuy, {.plays = false});
}

void BoosterPurchase::No() {
    Timer::timer->popUps().PopUpUIClose();
}

void BoosterPurchase::Yes() {
    const BarBooster& booster = BarBooster::ofType(buyPropType);
    // Payment comes first: when it fails, the store opens and no booster is added.
    if (!pay(cost)) return;

    Player& player = DataLoader::player;
    player.*booster.owned += daoJuCount;
    // `pay` does not save, so this one save records the coins spent and the boosters gained
    // together. It comes before the online save, which is skipped without a connection.
    PlayerUtils::playerSave(player);
    if (http::isReachable()) PlayerUtils::playerSaveOnline(player);
    sounds().BuyProp01();
    TaikingDataCtrl::GoldCost(booster.name, daoJuCount);

    CloseDaoJuBuyPanel();
    controller().PropTime = barRestsAfterPurchase;
    // Passing false makes a hammer's count rise visibly: a pack of three takes a label from 2 to 5
    // after the short delay.
    controller().boosterBar().ChangePropCount(false);
}

void BoosterPurchase::IsCanBuy() {
    Timer& screen = *Timer::timer;
    // When `buy` refuses, the store opens on top of the unfinished purchase: the shop is not
    // closed, and the price and count stay pending.
    if (!PreLevelBooster::ofType(TypeNum)->buy(cost, daoJuCount)) return screen.store().ShowStore();
    screen.replay().slots->showPurchase();
    CloseDaoJuBuyPanel();
}

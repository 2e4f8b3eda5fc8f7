#pragma once

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// Buying boosters for coins in a level: those of the bar, and those for the next try.
class BoosterPurchase : public Component {
public:
    /// The pages that sell one booster of the bar or three: the offer, its confirmation, and the lack of coins.
    Ref<Object> BuyProp, comfirmtobuy, Failtobuy;
    Ref<Text> BuyPropCost, ComfCost, countLabel;
    Ref<Image> Prop, ConfirmProp;
    /// Sells one booster for the next try or three, over that booster's shop.
    Ref<Object> BuyBegionProp;

    /// The pending purchase: the type of the bar's booster, or that of the one for the next try; how many; the price.
    int buyPropType = 0, TypeNum = 0;
    int daoJuCount = 1, cost = 0;

    /// Takes the coins, and leaves the saving to the caller. Without enough, it opens the store and returns false.
    static bool pay(int price);

    /// Opens the shop for a booster of the bar, by way of the pop-up host.
    void BuyPropShow(int type);
    void ShowDaoJuBuyPanel(int type);
    /// Opens it in place of the replay page, for a booster for the next try.
    void ShowDaoJuBuyPanelAgain(int type);
    void CloseDaoJuBuyPanel();

    void BuyPropUIShow(int type);
    /// Opens the page of one or three over the shop for the next try, at the price of one.
    void openNextTryPage();
    /// These switch between one booster and three.
    void AddDaoJuBtn();
    void AgainAddDaoJuBtn();
    void Buy();
    void No();

    /// These complete the pending purchase, for the bar and for the next try.
    void Yes();
    void IsCanBuy();

private:
    void openShop(const char* rows, int type, const char* name, Sprite picture, void (BoosterPurchase::*complete)(),
                  std::function<void()> single);
    void setPending(int price, int count);
    void switchCount(int priceOfOne, int priceOfThree);
};

#pragma once

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Text;

/// The panel that offers one booster (daoju) in four bundles for coins and, below them, the recommended gift bags
/// (libao) for money. Its template is "boosters/Shop". Whoever opens it sells the bundles, holds the covers it stands
/// on, and hides it.
class BoosterShop : public Component {
public:
    struct Stall {
        /// Choose the row of the purchase table; the last that matches wins, and without one nothing is sold for 0.
        std::string Scene;
        int Type = 0;
        std::string name;
        Sprite picture;
        std::function<void(int cost, int num)> buy;
        /// A gift bag starts its own purchase, after this. It may be empty.
        std::function<void()> beforeGiftBag;
        std::function<void()> close;
        /// Opens the page that sells one booster or three at the booster's own prices; empty where there is none.
        std::function<void()> single;
    };

    /// The holders of the two kinds of card, and the template of a bundle.
    Ref<Object> DaoJuConcent, LiBao, DaoJuPre;
    Ref<Text> heading, purse;

    void ShowDaoJuBuyPanel(Stall stall);
    void hide();
    bool isOpen() const { return object().active(); }
    /// The close button.
    void CloseDaoJuBuyPanel();
    /// The button that leads to the page of one or three.
    void buySingly();

    /// Keeps the purse and the prices' colours true, whatever changes the coins.
    void onUpdate() override;

private:
    void buildBundles();
    void buildGiftBags();
    void showPurse();

    Stall stall_;
    List<Ref<Object>> DaoJuList;
    int shownCoins_ = 0;
};

#pragma once

#include "engine/scene/Component.h"

struct ActivityObj;

/// The bar's extra chances at home: the panel that opens when the server has none left (a share a day, 500 coins or
/// an advert), the confirmation after one was bought, and the closing of the bar panel's reward tooltip.
/// `home().barChances()`.
class BarChances : public Component {
public:
    /// The `type` of a chance bought: for the bar, or for the theme rooms' jigsaw.
    static constexpr int barChance = 1, themeRoomChance = 2;
    static constexpr int chancePrice = 500;
    /// The share targets: a chat the player picks, or the moments timeline.
    static constexpr int toFriend = 0, toMoments = 1;

    /// The panel of extra chances: "group" holds "WeixinShare", "FirendShare", "GuanggaoBuy" and "SoapBuy".
    Ref<Object> incchance;
    /// The theme rooms' panel of the same kind, whose coin button this shares.
    Ref<Object> PintuIncChance;
    /// The confirmation of a chance bought; its "Image" is its button.
    Ref<Object> ConfirmChangeUI;

    /// The bar's page in the activity centre.
    static void JiubaOpen(const ActivityObj& bar);
    void JiubaNoChance();
    /// Closes the panel and opens the bar again.
    void JiubaIncchanceClose();
    void JinBbiBuyChance(int type);
    /// Shares the bar to the timeline, or to a friend, for the day's chance.
    void WeixinIncChange() { share(toMoments); }
    void WeixinFirIncChange() { share(toFriend); }
    void ConfirmChanceUIOpen(int type);
    /// The back key on the confirmation.
    void ConfirmChanceUIClose();
    /// The bar panel's tooltip, once no glass is held.
    void ClosePropUI();
    /// Handlers of the panel's buttons.
    void BuyWithCoins() { JinBbiBuyChance(barChance); }
    void WatchAdvert();

private:
    void share(int target);

    /// Whose chance the confirmation shows: its close goes back there.
    int confirmed_ = barChance;
};

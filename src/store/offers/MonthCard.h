#pragma once

#include "store/offers/OfferPanel.h"

/// The month card at home, with its two icons: `home().monthCard()`. Its panel is "Tenyuan", after its price of ten
/// yuan. The card itself is in MonthCardRequests.h.
class MonthCard : public OfferPanel {
public:
    /// The daily tasks should advertise the card.
    bool DailyMonthCardTanChu = false;

    /// The card can be bought; it has been bought, or its gift taken.
    void offer();
    void withdraw();
    /// The card is held and its gift waits: the buy button becomes the claim (lingqu) button.
    void ChangeBuyState();
    /// Shows the icon of the daily coins, if today's have not been claimed.
    void ShowVIP_Glod();

    void TengyuanOpen();
    /// Opens it even under the click lock.
    void openNow();
    /// From the task panel: closes that, and then opens this.
    void GoToMonthCard();
    void TenyuanClose();
    void TengyuanHelp();
    void BuyTenyuan();
    void LingQuTenYuan();
    void LingQuMonthCardDay();
};

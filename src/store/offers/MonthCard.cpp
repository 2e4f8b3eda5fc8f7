/*
 * Handles the month card at home: its offer, its panel, and the claims of an owner. `offer` and
 * `withdraw` keep the icon and the daily pop-up flags in step, `ChangeBuyState` swaps the buy
 * button for the claim button, and `ShowVIP_Glod` controls the icon for the daily coins. Purchases
 * and claims are passed on to `Purchase` and `Protocal`.
 */
#include "store/offers/MonthCard.h"

#include "core/DataLoader.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "store/offers/GiftColumn.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/Purchase.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(MonthCard) {
    HANDLER(TengyuanOpen);
    HANDLER(GoToMonthCard);
    HANDLER(TenyuanClose);
    HANDLER(TengyuanHelp);
    HANDLER(BuyTenyuan);
    HANDLER(LingQuTenYuan);
    HANDLER(LingQuMonthCardDay);
}

namespace {

constexpr const char *cardIcon = "tenyuan", *coinsIcon = "VIP_Glod";
constexpr int shownToday = 2;
constexpr float taskPanelCloseSeconds = 0.7f;

}  // namespace

void MonthCard::offer() {
    inScene<GiftColumn>().setShown(cardIcon, true);
    home().dailyQueue().tanchuyueka = DailyMonthCardTanChu = true;
}

void MonthCard::withdraw() {
    hideAtOnce();
    inScene<GiftColumn>().setShown(cardIcon, false);
    home().dailyQueue().tanchuyueka = DailyMonthCardTanChu = false;
}

void MonthCard::ChangeBuyState() {
    inScene<GiftColumn>().setShown(cardIcon, true);
    CameraMovement::SetIconAnimState(home().LibaoIcon->at(cardIcon), true);
    object().at("Button")->setActive(false);
    object().at("YueKa")->setActive(false);
    object().at("LingQu")->setActive(true);
}

void MonthCard::ShowVIP_Glod() {
    const auto& card = Protocal::monthcardinfo;
    // Calendar days are compared, not elapsed time: a last login at 23:59 makes the coins due at
    // 00:01. Without card data nothing is due.
    const bool due = card && card->LastLoginTime.date() < wallclock::now().date();
    inScene<GiftColumn>().setShown(coinsIcon, due);
    CameraMovement::SetIconAnimState(home().LibaoIcon->at(coinsIcon), due);
}

void MonthCard::TengyuanOpen() {
    // The offer is needed below for the price, so nothing opens without it.
    if (!DataLoader::monthcard || !openPanel()) return;
    if (DataLoader::isMonthCard) object().at("YueKa")->setActive(true);
    at<Text>("Button/XianJia")->text = "¥" + DataLoader::monthcard->listPriceText();
    prefs::setInt(SaveKeys::YUEKABAGTANCHU, shownToday);
}

void MonthCard::openNow() {
    // Drops what is left of the click lock set by the tap that led here.
    home().UIClickTime = 0;
    TengyuanOpen();
}

void MonthCard::GoToMonthCard() {
    home().taskPanel().animation().closeInto(
        [self = Ref(this)] {
            // The task panel takes time to close, and this panel may be destroyed meanwhile, so
            // the reference is tested before use.
            if (self) self->openNow();
        },
        taskPanelCloseSeconds);
}

void MonthCard::TenyuanClose() {
    // Clears only the queue's flag; `DailyMonthCardTanChu` stays set until `withdraw`.
    home().dailyQueue().tanchuyueka = false;
    closePanel();
}

void MonthCard::TengyuanHelp() {
    // The help text comes with the offer, so without an offer the button does nothing.
    if (DataLoader::monthcard) showHelp(DataLoader::monthcard->Remark);
}

void MonthCard::BuyTenyuan() {
    Purchase::BuySoap(DataLoader::monthcard);
}

void MonthCard::LingQuTenYuan() {
    // The gift and the daily coins below go through the same request and differ only in the claim
    // named.
    Protocal::UserMonthCardReward(Protocal::MonthCardClaim::Gift);
}

void MonthCard::LingQuMonthCardDay() {
    Protocal::UserMonthCardReward(Protocal::MonthCardClaim::DailyCoins);
}

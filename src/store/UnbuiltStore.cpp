/*
 * Placeholder bodies for store, reward and purchase calls: most just report their own name through
 * `PENDING`, and those with a result return a fixed one. Some of these functions are also defined
 * in `StorePanel.cpp` and `OfferRows.cpp`, so one program can't link both.
 */
#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "store/OfferRows.h"
#include "store/StorePanel.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/Purchase.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(StorePanel) {}
COMPONENT(RewardPopup) {}

void StorePanel::ShowStore() {
    PENDING("StorePanel.ShowStore");
}
void StorePanel::GotoShop() {
    PENDING("StorePanel.GotoShop");
}
void StorePanel::openUnfilled() {
    PENDING("StorePanel.openUnfilled");
}
void StorePanel::onDisable() {}
void RewardPopup::GetPropShow(const std::string&, RewardSource, bool) {
    PENDING("RewardPopup.GetPropShow");
}
void RewardPopup::GetPropShow(const RewardConfig&, RewardSource, bool) {
    PENDING("RewardPopup.GetPropShow");
}
void RewardFlight::SoapInc(int) {
    PENDING("RewardFlight.SoapInc");
}
void Purchase::BuySoap(const Offer&) {
    PENDING("Purchase.BuySoap");
}
void Purchase::BuyXinShou() {
    PENDING("Purchase.BuyXinShou");
}
Ref<Object> OfferRows::addGiftBag(const Ref<Object>& parent, const Offer&, std::function<void()>) {
    PENDING("OfferRows.addGiftBag");
    // Gives the caller an object under `parent` to work with, though it has none of a real row's
    // children.
    return Object::create("Bag", parent);
}
bool Protocal::hasFreeContinue() {
    PENDING("Protocal.hasFreeContinue");
    // Callers take the path without a free continue.
    return false;
}
void Protocal::UseMonthCardXubu(MonthCardClaim, std::function<void(bool)>) {
    PENDING("Protocal.UseMonthCardXubu");
}

/*
 * Sells one pre-level booster at a time. Opening the page stores the booster's index and sets the
 * count to one; price, picture and labels are then worked out afresh from these two values.
 * Confirming closes the page and passes booster, price and count on to the level pop-up, which
 * this page leaves to deal with the purchase.
 */
#include "levelmap/SingleBoosterPage.h"

#include "boosters/shared/PreLevelBoosters.h"
#include "core/buttons/PriceColour.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "levelmap/LevelPopUp.h"

COMPONENT(SingleBoosterPage) {
    FIELD(BuyHeart);
    FIELD(icon);
    FIELD(buyHeartCost);
    FIELD(countLabel);
    HANDLER(BuyPropShow);
    HANDLER(AddDaoJuCount);
    HANDLER(Yes);
    HANDLER(No);
}

namespace {

/// Where the booster stands beside the button that switches between one and three.
constexpr float slotBesideCount = -110;

}  // namespace

void SingleBoosterPage::BuyPropShow(int type) {
    // `type` counts from 1 and the list from 0: with four boosters, 4 is stored as 3, while 0 or 5
    // changes nothing.
    if (home().isClickLocked() || type < 1 || type > int(PreLevelBooster::all().size())) return;
    offer_ = type - 1;
    daoJuCount = 1;
    showOffer();
    panels::open(BuyHeart, {.plays = false});
}

void SingleBoosterPage::offer(const PreLevelBooster& wanted) {
    // The index comes from subtracting addresses, so `wanted` must be an element of `all()`
    // itself; a copy would give a meaningless number.
    BuyPropShow(static_cast<int>(&wanted - PreLevelBooster::all().data()) + 1);
}

void SingleBoosterPage::AddDaoJuCount() {
    // Without a price for three, the count stays at the one that opening the page set.
    if (booster().priceOfThree > 0) daoJuCount = daoJuCount == 1 ? 3 : 1;
    showOffer();
}

void SingleBoosterPage::Yes() {
    hide();
    // Hiding only closes the panel, so the index and the count still hold the offer here.
    home().popUp().DaoJuYes(booster(), price(), daoJuCount);
}

void SingleBoosterPage::No() {
    sounds().Click();
    hide();
}

void SingleBoosterPage::hide() {
    panels::hide(BuyHeart);
}

bool SingleBoosterPage::isOpen() const {
    return panels::isOpen(BuyHeart);
}

const PreLevelBooster& SingleBoosterPage::booster() const {
    return PreLevelBooster::all().at(offer_);
}

int SingleBoosterPage::price() const {
    return daoJuCount == 1 ? booster().priceOfOne : booster().priceOfThree;
}

void SingleBoosterPage::showOffer() {
    icon->sprite = Sprite::load(booster().picture);
    countLabel->text = "x" + toText(daoJuCount);
    // The extra steps are sold singly: no button offers three, and the booster stands in the middle.
    const bool soldByThree = booster().priceOfThree > 0;
    BuyHeart->at("Panel/Count")->setActive(soldByThree);
    const Ref<Object> slot = BuyHeart->at("Panel/Booster");
    slot->setAnchoredPosition(Vec2(soldByThree ? slotBesideCount : 0, slot->anchoredPosition().y));
    buyHeartCost->text = toText(price());
    colourByPurse(*buyHeartCost);
}

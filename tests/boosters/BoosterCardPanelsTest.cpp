// The cards that sell one booster or three, in the panel table (home/PanelTable.h): each opens from its shop's
// "single" button and stands over the shop's dimmer, or its own.

#include "boosters/BoosterPurchase.h"
#include "boosters/shared/BoosterShop.h"
#include "core/DataLoader.h"
#include "home/PanelTable.h"
#include "levelmap/SingleBoosterPage.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"

namespace {

/// Out of steps, past the offer to go on, on the page of the next try.
constexpr const char* nextTry = "level 12\nlose\ntap outofmove/Close\nuntil RePlay/Restart\nwait 0.6";

PopUpHost& host() {
    return Timer::timer->popUps();
}

Ref<Object> hostDimmer() {
    return host().PopUpUIBack;
}

/// A card of the play scene's booster purchase, by its field.
Ref<Object> purchase(Ref<Object> BoosterPurchase::* card) {
    return Timer::timer->boosterPurchase().*card;
}

/// The card's buy button with so many coins: the question whether to pay, or the notice that they are too few.
void buyOnTheCard(int coins) {
    Timer::timer->boosterPurchase().BuyPropShow(1);
    Timer::timer->boosterShop().buySingly();
    DataLoader::player.soap = coins;
    Timer::timer->boosterPurchase().Buy();
}

const PanelRow cardRows[] = {
    // The bar's hammer with none left: its shop, then the card of one or three in the shop's place.
    {.name = "booster card",
     .scene = "level 12",
     .openTaps = "",
     .open =
         [] {
             Timer::timer->boosterPurchase().BuyPropShow(1);
             Timer::timer->boosterShop().buySingly();
         },
     .panel = [] { return purchase(&BoosterPurchase::BuyProp); },
     .closeButton = [] { return purchase(&BoosterPurchase::BuyProp)->at("Close"); },
     .cover = hostDimmer,
     .backCloses = false},
    {.name = "booster card question",
     .scene = "level 12",
     .openTaps = "",
     .open = [] { buyOnTheCard(9999); },
     .panel = [] { return purchase(&BoosterPurchase::comfirmtobuy); },
     .closeButton = [] { return purchase(&BoosterPurchase::comfirmtobuy)->at("No"); },
     .cover = hostDimmer,
     .backCloses = false},
    {.name = "booster card too few coins",
     .scene = "level 12",
     .openTaps = "",
     .open = [] { buyOnTheCard(0); },
     .panel = [] { return purchase(&BoosterPurchase::Failtobuy); },
     .closeButton = [] { return purchase(&BoosterPurchase::Failtobuy)->at("Close"); },
     .cover = hostDimmer,
     .backCloses = false},
    // Over the shop of an empty slot of the next try, which closing it leaves for the replay page; the shop stands
    // on the host's clear catcher alone, which the page takes over.
    {.name = "next try booster card",
     .scene = nextTry,
     .openTaps = "",
     .open =
         [] {
             DataLoader::player.LihgtBoom = 0;
             Timer::timer->boosterPurchase().ShowDaoJuBuyPanelAgain(3);
             Timer::timer->boosterShop().buySingly();
         },
     .panel = [] { return purchase(&BoosterPurchase::BuyBegionProp); },
     .closeButton = [] { return purchase(&BoosterPurchase::BuyBegionProp)->at("Panel/Close"); },
     .cover = [] { return host().Pause_Back; },
     .next = [] { return host().Replay; },
     .nextCloseButton = [] { return host().Replay->at("Close"); },
     .handsOver = true,
     .backCloses = false},
    // At home its dimmer is its own. It opens over the level pop-up's shop, which the frame cannot close after it,
    // so it is run alone; there the back key is the home's, which asks to leave the game.
    {.name = "single booster page",
     .scene = "home",
     .openTaps = "",
     .open = [] { inScene<SingleBoosterPage>().BuyPropShow(3); },
     .panel = [] { return inScene<SingleBoosterPage>().BuyHeart; },
     .closeButton = [] { return inScene<SingleBoosterPage>().BuyHeart->at("Panel/Close"); },
     .cover = [] { return inScene<SingleBoosterPage>().BuyHeart->at("Dimmer"); },
     .backCloses = false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BoosterCards, PanelTable, testing::ValuesIn(cardRows), panelRowName);

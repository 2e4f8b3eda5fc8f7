// The store's panels in the panel table. The store covers the screen with its own wall. The reward pop-up and the
// offers close only by their buttons: over them the back key asks whether to leave the game.

#include "core/DataLoader.h"
#include "engine/scene/Scenes.h"
#include "home/PanelTable.h"
#include "store/StorePanel.h"
#include "store/offers/ExchangeCards.h"
#include "store/offers/GiftBags.h"
#include "store/offers/MonthCard.h"
#include "store/rewards/RewardPopup.h"

namespace {

/// A month card on sale, as the catalogue offers it.
void offerMonthCard() {
    if (!DataLoader::monthcard)
        DataLoader::monthcard = std::make_shared<StoreCoinCbj>(StoreCoinCbj{.Type = StoreCoinCbj::monthCard});
}

/// A time-limited bag on sale, as the catalogue offers it.
void offerTimeLimitedBag() {
    if (!DataLoader::timelimit)
        DataLoader::timelimit = std::make_shared<StoreCoinCbj>(StoreCoinCbj{.Type = StoreCoinCbj::timeLimitedBag});
}

const PanelRow storeRows[] = {
    {.name = "store",
     .scene = "home",
     .openTaps = "tap bottomIcon/Store",
     .open = [] { home().store().ShowStore(); },
     .panel = [] { return home().store_plane; },
     .closeButton = [] { return home().store_plane->at("Top/Close"); },
     .cover = [] { return home().store_plane->at("Wall"); }},
    {.name = "reward",
     .scene = "home",
     .openTaps = "",
     .open = [] { RewardPopup::give("1001_100,1002_1", RewardSource::MailOrAchievement); },
     .panel = [] { return home().getProp; },
     .closeButton = [] { return home().getProp->at("Panel/Take"); },
     .cover = [] { return home().getProp->at("Dimmer"); },
     .backCloses = false},
    {.name = "month card",
     .scene = "home",
     .openTaps = "",
     .open =
         [] {
             offerMonthCard();
             home().monthCard().openNow();
         },
     .panel = [] { return home().Tenyuan; },
     .closeButton = [] { return home().Tenyuan->at("Close"); },
     .cover = [] { return home().Pause_UI; },
     .backCloses = false},
    {.name = "time limited bag",
     .scene = "home",
     .openTaps = "",
     .open =
         [] {
             offerTimeLimitedBag();
             home().giftBags().TimeLimitOpen();
         },
     .panel = [] { return Ref(&home().giftBags().object()); },
     .closeButton = [] { return home().giftBags().at("Close"); },
     .cover = [] { return home().Pause_UI; },
     .backCloses = false,
     .reopenCallsOff = false},
    {.name = "exchange cards",
     .scene = "home",
     .openTaps = "",
     .open = [] { inScene<ExchangeCards>().DuiHuanCardOpen(); },
     .panel = [] { return Ref(&inScene<ExchangeCards>().object()); },
     .closeButton = [] { return inScene<ExchangeCards>().at("Close"); },
     .cover = [] { return home().Pause_UI; },
     .backCloses = false,
     .reopenCallsOff = false},
};

INSTANTIATE_TEST_SUITE_P(Store, PanelTable, testing::ValuesIn(storeRows), panelRowName);

}  // namespace

// The pop-ups of a level in the panel table. The host's pages share its dimmer, and most of them close by leaving
// the level; in a level the back key asks to leave the game, so each closes through its own button.

#include "boosters/BoosterPurchase.h"
#include "boosters/ContinueOffer.h"
#include "boosters/PlayAdverts.h"
#include "engine/scene/Scenes.h"
#include "home/PanelTable.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PauseMenu.h"
#include "play/screen/PopUpHost.h"

namespace {

PopUpHost& host() {
    return Timer::timer->popUps();
}

Ref<Object> hostDimmer() {
    return host().PopUpUIBack;
}

void openLoss(Loss type) {
    host().PopUpUI(PopUpHost::Page::Lost, static_cast<int>(type));
}

const PanelRow playRows[] = {
    {"quit page", "level 12", "tap Setting\nwait 0.4\ntap Leave_Button", [] { inScene<PauseMenu>().PauseClick(); },
     [] { return host().pause; }, [] { return host().G02->at("Close"); }, hostDimmer, "tap G02/Close"},
    {"pause menu",
     "level 12",
     "tap Setting",
     [] { host().PopUpUI(PopUpHost::Page::Pause); },
     [] { return inScene<PauseMenu>().PauseUI; },
     [] { return inScene<PauseMenu>().PauseUI->at("PauseBack/Close_Button"); },
     {},
     "tap PauseUI/PauseBack/Close_Button"},
    // It gives way to the replay page, which holds the dimmer on.
    {"continue offer",
     "level 12",
     "",
     [] { openLoss(Loss::OutOfSteps); },
     [] { return Timer::timer->continueOffer().outofmove; },
     [] { return Timer::timer->continueOffer().outofmove->at("Close"); },
     {},
     "tap outofmove/Close"},
    {"replay page", "level 12", "", [] { openLoss(Loss::NoMove); }, [] { return host().Replay; },
     [] { return host().Replay->at("Close"); }, hostDimmer, "tap RePlay/Close"},
    {"booster shop", "level 12", "", [] { Timer::timer->boosterPurchase().BuyPropShow(1); },
     [] { return host().DaoJuBuyPanel; }, [] { return host().DaoJuBuyPanel->find("Close"); }, hostDimmer,
     "tap DaoJuBuyPanel//Close"},
};

INSTANTIATE_TEST_SUITE_P(Play, PanelTable, testing::ValuesIn(playRows), panelRowName);

}  // namespace

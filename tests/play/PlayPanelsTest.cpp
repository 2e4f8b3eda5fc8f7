// The pop-ups of a level in the panel table. The host's pages share its dimmer, and most of them close by leaving
// the level; in a level the back key asks to leave the game, so each closes through its own button.

#include "boosters/BoosterPurchase.h"
#include "boosters/ContinueOffer.h"
#include "boosters/PlayAdverts.h"
#include "engine/scene/Scenes.h"
#include "home/PanelTable.h"
#include "play/Timer.h"
#include "play/screen/FilmPanel.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PauseMenu.h"
#include "play/screen/PopUpHost.h"
#include "play/win/WinUI.h"

namespace {

/// Past the levels that hide the settings button.
constexpr const char* inALevel = "level 12";
/// Its win screen with its buttons shown.
constexpr const char* wonALevel = "level 12\nsteps 99\nbot win\nuntil Skip\ntap Skip\nuntil Win/Tips\nwait 0.5";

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
    {.name = "quit page",
     .scene = inALevel,
     .openTaps = "tap Setting\nwait 0.4\ntap Leave_Button",
     .open = [] { inScene<PauseMenu>().PauseClick(); },
     .panel = [] { return host().pause; },
     .closeButton = [] { return host().G02->at("Close"); },
     .cover = hostDimmer,
     .backCloses = false},
    {.name = "pause menu",
     .scene = inALevel,
     .openTaps = "tap Setting",
     .open = [] { host().PopUpUI(PopUpHost::Page::Pause); },
     .panel = [] { return inScene<PauseMenu>().PauseUI; },
     .closeButton = [] { return inScene<PauseMenu>().PauseUI->at("PauseBack/Close_Button"); },
     .cover = [] { return inScene<PauseMenu>().PauseUI->at("Dimmer"); },
     .backCloses = false},
    // It gives way to the replay page, a page of the same host under the same dimmer.
    {.name = "continue offer",
     .scene = inALevel,
     .openTaps = "",
     .open = [] { openLoss(Loss::OutOfSteps); },
     .panel = [] { return Timer::timer->continueOffer().outofmove; },
     .closeButton = [] { return Timer::timer->continueOffer().outofmove->at("Close"); },
     .cover = hostDimmer,
     .next = [] { return host().Replay; },
     .nextCloseButton = [] { return host().Replay->at("Close"); },
     .handsOver = true,
     .backCloses = false},
    {.name = "replay page",
     .scene = inALevel,
     .openTaps = "",
     .open = [] { openLoss(Loss::NoMove); },
     .panel = [] { return host().Replay; },
     .closeButton = [] { return host().Replay->at("Close"); },
     .cover = hostDimmer,
     .backCloses = false},
    {.name = "booster shop",
     .scene = inALevel,
     .openTaps = "",
     .open = [] { Timer::timer->boosterPurchase().BuyPropShow(1); },
     .panel = [] { return host().DaoJuBuyPanel; },
     .closeButton = [] { return host().DaoJuBuyPanel->find("Close"); },
     // The host's clear catcher: the board is not dimmed under the shop.
     .cover = [] { return host().Pause_Back; },
     .clearOf = [] { return List<Ref<Object>>{host().PopUpUIBack}; },
     .backCloses = false},
    // The level's last chance, over the continue offer: closing it gives way to the replay page.
    {.name = "last chance advert",
     .scene = inALevel,
     .openTaps = "",
     .open =
         [] {
             openLoss(Loss::OutOfSteps);
             Timer::timer->adverts().OpenTanChuangADS();
         },
     .panel = [] { return Timer::timer->adverts().TanChuangADS; },
     .closeButton = [] { return Timer::timer->adverts().TanChuangADS->at("Close"); },
     .cover = hostDimmer,
     .next = [] { return host().Replay; },
     .nextCloseButton = [] { return host().Replay->at("Close"); },
     .handsOver = true,
     .backCloses = false},
    // A level's film, over the board as its intro waits; its dimmer is its own.
    {.name = "film",
     .scene = inALevel,
     .openTaps = "",
     .open = [] { inScene<FilmPanel>().OpenMoviePlayer("看好了", "missing"); },
     .panel = [] { return Ref(&inScene<FilmPanel>().object()); },
     .closeButton = [] { return inScene<FilmPanel>().object().at("Panel/Close"); },
     .cover = [] { return inScene<FilmPanel>().object().at("Dimmer"); },
     .backCloses = false},
    // The win screen lets the host's dimmer go, and the page of the next level dims the board again.
    {.name = "next level page",
     .scene = wonALevel,
     .openTaps = "tap Buttons/Next\nuntil RePlay/Next",
     .open = [] { inScene<WinUI>().Next(); },
     .panel = [] { return host().Replay; },
     .closeButton = [] { return host().Replay->at("Close"); },
     .cover = hostDimmer,
     .backCloses = false},
};

INSTANTIATE_TEST_SUITE_P(Play, PanelTable, testing::ValuesIn(playRows), panelRowName);

}  // namespace

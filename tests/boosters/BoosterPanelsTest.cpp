// The booster panels of a level in the panel table (home/PanelTable.h).

#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/player/TimeLimitedProps.h"
#include "home/PanelTable.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"

namespace {

/// Out of steps, past the offer to go on, on the page of the next try.
constexpr const char* onTheReplayPage = "level 12\nlose\ntap outofmove/Close\nuntil RePlay/Restart\nwait 0.6";

PopUpHost& host() {
    return Timer::timer->popUps();
}

/// The slot of a booster that the player has none of, which offers the shop: at this level, the only one open.
void tapAnEmptySlot() {
    DataLoader::player.LihgtBoom = 0;
    ASSERT_EQ(boosterStock::total(DataLoader::player, BoosterKind::BoomHv), 0);
    host().Replay->at<BoosterSlots>("UsePop/Pop")->UsePlayMapPop(3);
}

const PanelRow boosterRows[] = {
    // It stands in for the replay page on the host's clear catcher, with the board undimmed, and gives the page
    // back, which dims it again.
    {.name = "replay page booster shop",
     .scene = onTheReplayPage,
     .openTaps = "tap Pop/Boom&HV",
     .open = tapAnEmptySlot,
     .panel = [] { return host().DaoJuBuyPanel; },
     .closeButton = [] { return host().DaoJuBuyPanel->find("Close"); },
     .cover = [] { return host().Pause_Back; },
     .next = [] { return host().Replay; },
     .nextCloseButton = [] { return host().Replay->at("Close"); },
     .clearOf = [] { return List<Ref<Object>>{host().PopUpUIBack}; },
     .handsOver = true,
     .backCloses = false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Boosters, PanelTable, testing::ValuesIn(boosterRows), panelRowName);

// The house's panels in the panel table.

#include "home/PanelTable.h"
#include "story/house/FurnitureShop.h"

namespace {

/// The garden swing, priced in stars, which a player at this point can pay for.
constexpr int swing = 111;

FurnitureShop& shop() {
    return home().furnitureShop();
}

const PanelRow storyRows[] = {
    // It asks over the house with a dimmer of its own and no other cover: none is left up after it, and none is
    // missing while it asks. Only its cancel closes it.
    {.name = "furniture purchase",
     .scene = "house 9 2\nwait .5",
     .openTaps = "tap GardenSwing/GardenSwing",
     .open = [] { shop().offer(swing); },
     .panel = [] { return shop().BuyFurnitureUI; },
     .closeButton = [] { return shop().BuyFurnitureUI->at("Panel/quxiao"); },
     .cover = {},
     .backCloses = false,
     .reopenCallsOff = false},
};

INSTANTIATE_TEST_SUITE_P(Story, PanelTable, testing::ValuesIn(storyRows), panelRowName);

}  // namespace

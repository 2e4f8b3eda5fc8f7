/*
 * Chooses what the home counter shows: the unlimited mark with its countdown, the full mark, or
 * the points with the time to the next one. The choice follows the player copy that the home
 * screen shows, while the time to the next point comes from the live player.
 */
#include "home/energy/EnergyBar.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/energy/Energy.h"
#include "home/energy/EnergyRefill.h"

COMPONENT(EnergyBar) {
    FIELD(energy_time);
    FIELD(energy_full);
    FIELD(energy_Infinite);
    HANDLER(openRefill);
}

void EnergyBar::EnergyCheck() {
    // Clears an expired period on the live player before the display is worked out.
    Energy::endExpiredUnlimited();
    const Player& shown = home().shownPlayer();
    const bool unlimited = Energy::isUnlimited(shown);
    const bool counting = unlimited || !Energy::isFull(shown);
    energy_Infinite->setActive(unlimited);
    home().energy->object().setActive(!unlimited);
    energy_full->setActive(!counting);
    energy_time->object().setActive(counting);
    if (!counting) return;
    energy_time->text =
        Energy::countdownText(unlimited ? shown.InfiniteHeartTime - wallclock::now() : Energy::untilNextPoint());
}

void EnergyBar::openRefill() {
    // The panel stays shut while home taps are locked, and also while the store is open.
    if (!home().isClickLocked() && !panels::isOpen(home().store_plane)) home().refill().RefillShow();
}

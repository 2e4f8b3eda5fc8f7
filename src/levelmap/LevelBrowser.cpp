/*
 * Polls the home scene on each update to hide the buttons and close the views when something else
 * needs the screen, while the two open handlers refuse as long as the home is click-locked.
 */
#include "levelmap/LevelBrowser.h"

#include "core/screen/PanelMotion.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/LevelOverview.h"

COMPONENT(LevelBrowser) {
    FIELD(ringView);
    FIELD(browserButtons);
    HANDLER(openRing);
    HANDLER(openOverview);
    HANDLER(close);
}

void LevelBrowser::onUpdate() {
    const CameraMovement& scene = home();
    const bool givesWay = MapGuideCtrl::_guide->is_start || scene.is_RoomEffect || !scene.Top->active();
    browserButtons->setActive(!givesWay);
    if (givesWay && isOpen()) close();
}

void LevelBrowser::openRing() {
    if (!home().isClickLocked()) panels::open(ringView, {.plays = false});
}

void LevelBrowser::openOverview() {
    if (!home().isClickLocked()) object().require<LevelOverview>()->MapInformationOpen();
}

// Tests no click lock, so `onUpdate` can close the views even during one. It hides both without
// asking which is open.
void LevelBrowser::close() {
    panels::hide(ringView);
    object().require<LevelOverview>()->MapInformationClose();
}

bool LevelBrowser::isOpen() const {
    return panels::isOpen(ringView) || panels::isOpen(object().require<LevelOverview>()->MapInformation);
}

#include "levelmap/LevelBrowser.h"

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
    if (givesWay) close();
}

void LevelBrowser::openRing() {
    if (!home().isClickLocked()) ringView->setActive(true);
}

void LevelBrowser::openOverview() {
    if (!home().isClickLocked()) object().require<LevelOverview>()->MapInformationOpen();
}

void LevelBrowser::close() {
    ringView->setActive(false);
    object().require<LevelOverview>()->MapInformationClose();
}

bool LevelBrowser::isOpen() const {
    return ringView->active() || object().require<LevelOverview>()->MapInformation->active();
}

#include "home/guides/MapGuideCtrl.h"

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"

COMPONENT(MapGuideCtrl) {}

void MapGuideCtrl::onCreate() {
    _guide = this;
    setEnabled(false);
}

void MapGuideCtrl::OnUpdate() {
    PENDING("MapGuideCtrl.OnUpdate");
}

void MapGuideCtrl::CheckGuide() {
    PENDING("MapGuideCtrl.CheckGuide");
}

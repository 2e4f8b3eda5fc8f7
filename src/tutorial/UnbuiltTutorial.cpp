// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(PlayGuideCtrl) {}

void PlayGuideCtrl::GotoNext() {
    PENDING("PlayGuideCtrl.GotoNext");
}

bool PlayGuideCtrl::CheckGuideDone() const {
    PENDING("PlayGuideCtrl.CheckGuideDone");
    return true;
}

void PlayGuideCtrl::onCreate() {
    _guide = this;
}

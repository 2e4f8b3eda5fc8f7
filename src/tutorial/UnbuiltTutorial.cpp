// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "tutorial/AIGame.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(AIGame) {}

bool AIGame::IsRunning() {
    return Instance && Instance->enabled();
}

void AIGame::SetCombo(int) {
    PENDING("AIGame.SetCombo");
}

void AIGame::AddGatherInfo(int, int) {
    PENDING("AIGame.AddGatherInfo");
}

void AIGame::OnGameOver(bool) {
    PENDING("AIGame.OnGameOver");
}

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

/*
 * Works out the score of a lost level once, when the page starts.
 */
#include "play/screen/LoseUI.h"

#include "core/player/PLayerInfo.h"
#include "core/tables/LevelTables.h"
#include "engine/scene/Fields.h"
#include "play/screen/LevelClock.h"

COMPONENT(LoseUI) {}

int LoseUI::scoreOf(int score, int level, int mode) {
    if (mode == PLayerInfo::mapMode) return score;
    // Level 3 with 1200 points gives 1200 + 2 * 5000 = 11200.
    return score + (level - 1) * TimerUpdate::ClassicBaseScore;
}

void LoseUI::onStart() {
    // Without a level, 1 adds nothing to the score.
    const int level = PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : 1;
    playerScore = scoreOf(PLayerInfo::Info->Score, level, PLayerInfo::MODE);
}

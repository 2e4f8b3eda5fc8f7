/*
 * Runs a timed level's clock. The seconds left live in `Timer::timer->GameTime`, which the frame
 * update counts down and the bonus raises, so both work on one value. The bar shows that value as
 * a share of the time the level began with, and reaching zero ends the level as lost.
 */
#include "play/screen/LevelClock.h"

#include "core/player/PLayerInfo.h"
#include "core/tables/LevelTables.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "play/GameController.h"
#include "play/Timer.h"

COMPONENT(TimerUpdate) {
    FIELD(Timebar);
    HANDLER(TimeTick);
    HANDLER(PBonusTime);
}

namespace {

constexpr int bonusSeconds = 22, scorePerFrame = 10;

}  // namespace

void TimerUpdate::onCreate() {
    // Read before any time runs off: with 60 seconds here, 30 left fill half the bar.
    fullTime_ = Timer::timer->GameTime;
    Timebar->fillAmount = 0;
}

void TimerUpdate::TimeTick(bool running) {
    setEnabled(running && PLayerInfo::MODE == PLayerInfo::mapMode);
}

void TimerUpdate::onUpdate() {
    if (controller().GameState != PlayState::PLAYING) return;

    float& left = Timer::timer->GameTime;
    if (left > 0) {
        left -= frame::deltaTime();
        Timebar->fillAmount = left / fullTime_;
        return;
    }
    // The last frame may overshoot to below zero, so the time is set to zero before the loss is
    // declared.
    left = 0;
    controller().GameState = PlayState::LOST;
    setEnabled(false);
}

Routine TimerUpdate::PBonusTime() {
    float& left = Timer::timer->GameTime;
    // The ceiling can cut the bonus short: from 260 seconds it adds 10 and stops at 270.
    for (int added = 0; added < bonusSeconds && left < longestTime; ++added) {
        left = std::min(left + 1, longestTime);
        co_await nextFrame();
    }
}

void TimerUpdate::ScoreBarProcess(int score) {
    scoreStack_ += score;
    if (!counting_) start(IEScoreBarProcess());
}

Routine TimerUpdate::IEScoreBarProcess() {
    counting_ = true;
    int& score = PLayerInfo::Info->Score;
    const int cap = PLayerInfo::MapPlayer->Level * ClassicBaseScore;
    while (scoreStack_ > 0 && controller().GameState == PlayState::PLAYING) {
        scoreStack_ -= scorePerFrame;
        score = std::min(score + scorePerFrame, cap);
        if (score == cap) break;
        Timebar->fillAmount = static_cast<float>(score) / static_cast<float>(cap);
        co_await nextFrame();
    }
    counting_ = false;
}

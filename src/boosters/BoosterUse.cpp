/*
 * Holds what the uses of boosters share: the check for guided moves, the task counts, the
 * analytics and the adding of steps. `AddStep` returns at once and leaves the work to timers, so
 * its steps are not yet in `GameStep` when the caller goes on.
 */
#include "boosters/BoosterUse.h"

#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "net/protocal/PointsMall.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "play/effects/EffectSpawner.h"
#include "social/museum/MuseumMissions.h"

namespace {

constexpr float secondsPerStep = 0.2f, highlightLingers = 0.3f;

Ref<Object> stepHighlight() {
    return EffectSpawner::effect->Step->object().child(0);
}

void addOneStep() {
    EffectSpawner::effect->SetStep(++controller().GameStep);
    controller().steps().stopWarning();
    stepHighlight()->setActive(true);
    sounds().QiPaoGUQi();
}

}  // namespace

bool BoosterUse::guidedMovesRemain() {
    // With a `limitStep` of 3, moves remain while `MoveStep` is 0 to 2, and none at 3.
    return controller().is_limit != 0 && controller().limitStep > controller().MoveStep;
}

void BoosterUse::countForTasks() {
    DailyTaskCounts::CheckDailyTask(4, 1);
    ComebackPanel::ChangeReturnMissionState(2, 1);
    MuseumMissions::count(MissionDeed::BoosterUsed);
    Protocal::reportJifenMission(4);
}

void BoosterUse::report(const std::string& name) {
    if (prefs::getInt(SaveKeys::FIRSTUSEPROP_DATA) != 1)
        TaikingDataCtrl::PlayerFirstuseprop(DataLoader::player.Unlocklevel);
    TaikingDataCtrl::PropUse(name);
    if (GameController::isMainLevel()) TaikingDataCtrl::PropUseMap(PLayerInfo::MapPlayer->Level);
}

float BoosterUse::AddStep(int step) {
    if (step < 1) return 0;
    // Three steps arrive after 0, 0.2 and 0.4 seconds. The result is then 0.6, and the highlight
    // goes out at 0.9, after the last step has lit it again.
    for (int i = 0; i < step; ++i) TimeMgr::Wait(static_cast<float>(i) * secondsPerStep, addOneStep);
    const float seconds = static_cast<float>(step) * secondsPerStep;
    Func::DelayedSetable(seconds + highlightLingers, stepHighlight(), false);
    return seconds;
}

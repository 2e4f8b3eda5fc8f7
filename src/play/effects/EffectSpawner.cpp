/*
 * Owns the effect layer that the other effect classes spawn into, and writes the numbers of the
 * head-up display. Effects arrive at `spawn`, mostly by way of OneShot, which finds this component
 * through the static `effect`; `onCreate` must therefore run before any of them. The combo members
 * work together: `ContinueCombo` refills a countdown, and `ComboTick` clears the count once it has
 * run out.
 */
#include "play/effects/EffectSpawner.h"

#include "board/cells/CellObj.h"
#include "core/player/PLayerInfo.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "play/ActivityStages.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "social/themerooms/ThemeRoomRecords.h"

COMPONENT(EffectSpawner) {
    FIELD(parent);
    FIELD(Canvas1);
    FIELD(level);
    FIELD(Step);
    FIELD(Gold);
    // `SetScore` and `SetBest` test their text before writing. The other setters do not, so the
    // fields above must be bound.
    OPTIONAL_FIELD(Score);
    OPTIONAL_FIELD(best);
}

void EffectSpawner::onCreate() {
    effect = this;
}

Ref<Object> EffectSpawner::spawn(const std::string& name, Vec3 place, float lifetime, Ref<Object> under) {
    // `place` is local to whichever holder is chosen: squares in the effect layer, the holder's
    // own units elsewhere.
    const Ref<Object> made = instantiate(loadTemplate(path + name), under ? under : parent);
    made->setLocalPosition(place);
    if (lifetime > 0) destroy(made, lifetime);
    return made;
}

void EffectSpawner::SetLevel(int lv) {
    using namespace activityStages;
    if (GameController::is_Bar) {
        lv = stageOf(lv, barLevels);
    } else if (GameController::is_Pintu) {
        // Besides the caption this sets `DataBaseLoad::IntoLevel`, so showing a jigsaw level also
        // changes which level is recorded there. Numbers below 1 count as 1; those above
        // `jigsawLevels` leave it alone.
        if (lv <= jigsawLevels) lv = DataBaseLoad::IntoLevel = stageOf(std::max(lv, 1), jigsawLevels);
        // The caption counts the level's place in its offer.
        lv = ThemeRoomData::placeOf(PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : lv);
    }
    level->text = "第 " + toText(lv) + " 关";
}

void EffectSpawner::SetGold(int count) {
    Gold->text = toText(count);
}

void EffectSpawner::SetScore(int score) {
    if (Score) Score->text = toText(score);
}

void EffectSpawner::SetBest(int bestscore) {
    if (best) best->text = toText(bestscore);
}

void EffectSpawner::SetStep(int step) {
    Step->text = toText(step);
}

void EffectSpawner::StepDoudong() {
    SetStep(controller().GameStepForShow);
    // The highlight must be the counter's first child; it is lit for 0.4 s.
    const Ref<Object> highlight = Step->object().child(0);
    highlight->setActive(true);
    Func::DelayedSetable(0.4f, highlight, false);
}

void EffectSpawner::ComBoInc() {
    ++ComboCount;
}

void EffectSpawner::ComBoClean() {
    ComboCount = 0;
}

void EffectSpawner::ContinueCombo() {
    ComboCountdown = REFRESH_COMBO_TIME;
}

Routine EffectSpawner::ComboTick() {
    for (;;) {
        if (ComboCountdown > 0)
            ComboCountdown -= frame::deltaTime();
        else
            ComBoClean();
        // Hands control back once a frame; without it the endless loop would never return.
        co_await nextFrame();
    }
}

void EffectSpawner::CellLight(const List<GridPos>& posList) {
    if (controller().tiaoguo) return;
    for (GridPos pos : posList) {
        const Ref<CellObj> cell = liveBoard().GribCellObj.orEmpty(pos);
        if (!cell) continue;
        // An earlier flash is removed at once, before its successor of the same name is added, so
        // overlapping clears leave one flash on a square.
        destroyNow(cell->find("Fx_cut(Clone)"));
        spawn("Fx_cut", {0, 0, -0.002f}, 1.5f, cell->object());
    }
}

void EffectSpawner::shakeBoard(const std::string& state) {
    Func::CallAnim(0, Timer::timer->MapDouDong, state);
}

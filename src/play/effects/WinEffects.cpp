/*
 * Shows praise and the bonus banner, sends coins into the vacuum cleaner, and moves objects about
 * for a reshuffle. Both reshuffle calls share one delayed flight and differ only in the target: a
 * common point, or each piece's own square.
 */
#include "play/effects/WinEffects.h"

#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/effects/OneShot.h"
#include "play/effects/Tokens.h"

COMPONENT(WinEffects) {
    HANDLER(BonusTime);
}

namespace {

constexpr int praiseWords = 4;
/// Pixels to a unit of the vacuum cleaner's figure.
constexpr float cleanerUnit = 68;

/// Near objects start first; even a far corner has arrived after 1.2 s.
void rearrange(Ref<Object> item, Vec2 target) {
    // This is 0.08 s a square, counted along both axes: 3 across and 4 down wait 7 * 0.08 = 0.56
    // s.
    constexpr float delayPerSquare = 2.f / 25;
    const Vec2 way = Vec2(item->localPosition()) - target;
    TimeMgr::Wait((std::abs(way.x) + std::abs(way.y)) * delayPerSquare, [item, target] {
        if (!item) return;
        const Ref<AnimationCurveTutor> flight = flyOnArc(*item, target, 7, 1.8f);
        // Flights from `flyOnArc` end in destruction by default, but a reshuffled object has to
        // outlive its landing.
        flight->Is_destroy = false;
        flight->Is_Remove = true;
    });
}

}  // namespace

void WinEffects::PraiseAnim(int type) {
    const Ref<Object> words =
        OneShot{"Fx_words", 1.5f, -1}.under(EffectSpawner::effect->Canvas1->at("Change"), {0, -206});
    // An unknown type still shows the effect, with its words left as the template has them.
    if (type < 1 || type > praiseWords) return;
    for (int i = 0; i < praiseWords; ++i) words->child(i)->setActive(i == type - 1);
}

void WinEffects::AddGoldAni(Vec2 pos) {
    const Ref<Object> cleaner = controller().Xichenqi;
    // Under a hidden cleaner the coin would wait, and set out long after its piece has gone.
    if (!cleaner->activeInTree()) return;
    const Ref<Object> coin = OneShot{"GoldShow", 0, -1}.at(pos);
    coin->setLocalRotation({0, 0, rng::cosmetic().range(-90, 90)});
    // The coin changes parent before the flight starts, because `flyOnArc` takes the local
    // position as its start and "Pos_in" is a place under the cleaner.
    coin->setParent(cleaner);
    coin->setLocalScale(2 * cleanerUnit);
    flyOnArc(*coin, Vec2(cleaner->at("Pos_in")->localPosition()), 15 * cleanerUnit)
        ->ChangeObjScale(Vec3(1.5f * cleanerUnit), 0.9f);
}

void WinEffects::JewelRearrange_back(List<Ref<Object>> list, Vec2 middlePos) {
    for (const Ref<Object>& item : list)
        if (item) rearrange(item, middlePos);
}

void WinEffects::JewelRearrange_out(List<Ref<JewelObj>> jewelList) {
    for (const Ref<JewelObj>& piece : jewelList)
        if (piece) rearrange(piece->object(), piece->square());
}

void WinEffects::BonusTime() {
    start(BonusTimeAnim());
}

Routine WinEffects::BonusTimeAnim() {
    OneShot{"Fx_bonustime", 2, 0, {198, 198, 1}}.under(EffectSpawner::effect->Canvas1);
    co_await waitSeconds(2.2f);
    // The flag is raised 2.2 s after the banner appears, so whatever waits for it starts no
    // earlier.
    controller().Is_ShowTimeAnim = true;
}

/*
 * Holds further effects for scores, boosters and the bonus time, each made as a OneShot on the
 * board, under a given object or in the head-up display. Places on the board are in squares,
 * whereas the display has its own units, and `placeInHud` converts world positions into them. The
 * star methods share one StarBars object, made on first use.
 */
#include "play/effects/SpareEffects.h"

#include "core/sound/SoundController.h"
#include "core/timers/Ulti.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/effects/OneShot.h"
#include "play/effects/StarBars.h"

COMPONENT(SpareEffects) {}

namespace {

void turnUprightIf(bool upright, const Ref<Object>& effect) {
    // The templates lie level as made; a quarter turn about z stands them up.
    if (upright) effect->setLocalRotation({0, 0, 90});
}

Vec2 placeInHud(const Object& object) {
    return Vec2(controller().UI->toLocal(object.position()));
}

}  // namespace

void SpareEffects::ScoreEff(int score, Vec2 pos) {
    OneShot{"ScoreAnim", 0.5f}.at(pos)->child(0)->require<Text>()->text = toText(score);
}

void SpareEffects::JewelLockCrash(Vec2 pos) {
    OneShot{"Fx_15", 0.5f}.at(pos);
}

void SpareEffects::boom(Vec2 pos) {
    OneShot{"Fx_10", 3}.at(pos);
    sounds().Boom();
}

void SpareEffects::FireArrow(Vec2 pos, bool upright) {
    turnUprightIf(upright, OneShot{"H_V", 3, -2.2f}.at(pos));
}

void SpareEffects::SupFireArrow(Vec2 pos, bool level) {
    // The flag has the opposite sense to that of `FireArrow`: true leaves the effect as it is,
    // false turns it.
    turnUprightIf(!level, OneShot{"fx_superBoom", 3, -2.2f}.at(pos));
}

void SpareEffects::Clock(Ref<Object> obj) {
    OneShot{"Clock"}.under(obj->child(0));
}

void SpareEffects::Enchant(Ref<Object> obj) {
    OneShot{"enchant"}.under(obj);
}

void SpareEffects::ThunderRow(Ref<Object> obj, Power power) {
    turnUprightIf(power == Power::COLLUMN_LIGHTING, OneShot{"Arrow"}.under(obj->child(0)));
}

Ref<Object> SpareEffects::AddPower_light(Ref<JewelObj> jewel) {
    return OneShot{"jiesuan", 0.5f, -1}.under(jewel->object());
}

void SpareEffects::EnergyStar() {
    starBars().EnergyStar();
}

void SpareEffects::MiniStar(Vec2 startpos) {
    // `startpos` is in the units of the display, not in squares. The star's lifetime equals its
    // move, so it vanishes on reaching the bar being filled.
    const Ref<Object> star = OneShot{"Fx_11", 1.2f, -2.2f, {192, 192, 1}}.under(controller().UI, startpos);
    Ulti::MoveTo(star, placeInHud(*starBars().fillingBar()), 1.2f);
}

void SpareEffects::StarWinEffect(Vec2 pos) {
    const Ref<Object> star = OneShot{"StarWinEff", 1}.at({});
    // Made in the effect layer, then put at `pos` in world space. The tween below is local, so it
    // ends at the layer's origin.
    star->setPosition(pos);
    tween::moveTo(star, Vec3(0), 1, {.ease = Ease::Linear, .local = true});
    tween::scaleTo(star, {3, 3, 1}, 1, {.ease = Ease::Linear});
}

Ref<Object> SpareEffects::BonusTime_MGE(Ref<Object> target) {
    const Ref<Object> hud = controller().UI;
    const Vec2 counter = placeInHud(EffectSpawner::effect->Step->object());
    const Ref<Object> line = OneShot{"Fx_bonustimelines", 0.4f, -1, {400, 400, 1}}.under(hud, counter);
    // Has to precede the reading of `localPosition` below: only under the display is it in the
    // same space as the line.
    target->setParent(hud);
    line->lookAt(target->position());
    Ulti::MoveTo(line, Vec2(target->localPosition()), 0.45f);
    // Target and line both go after 0.4 s, so a caller must not count on the returned line for
    // longer.
    destroy(target, 0.4f);
    return line;
}

StarBars& SpareEffects::starBars() {
    // Made again if the reference has become empty, for instance because the bars were destroyed.
    if (!starBars_) starBars_ = OneShot{"StarBars"}.under(controller().UI, {0, 560})->require<StarBars>();
    return *starBars_;
}

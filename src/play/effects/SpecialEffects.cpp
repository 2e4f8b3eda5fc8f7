/*
 * Spawns the passing visuals of special pieces and boosters and runs two small per-frame
 * animations. Effects tied to a piece find it through the live board and do nothing when its
 * square holds none. Light balls and merge trails are set up after the spawn: a ball gets its
 * flight, a trail the two objects it joins. Hammers take another way: a table row picks template
 * and timing, and delayed calls do the strike and the removal.
 */
#include "play/effects/SpecialEffects.h"

#include "board/Board.h"
#include "board/spawn/MaterialsPool.h"
#include "core/sound/SoundController.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "engine/anim/Particles.h"
#include "engine/base/Text.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "pieces/JewelObj.h"
#include "play/effects/OneShot.h"

COMPONENT(SpecialEffects) {}
COMPONENT(JewelBoomAni) {}
COMPONENT(HechengTrailCtrl) {}

namespace {

struct HammerLook {
    const char* path;
    float scale;
    /// Seconds until it lands, and until it is removed.
    float strike, removal;
    const char* shake;
};

constexpr HammerLook hammers[] = {
    {"EffectPref/Play/Prop/PropLv1", 0.5f, 0.8f, 1.2f, "JewelDoudong"},
    {"EffectPref/Play/Prop/PropLv2", 0.65f, 0.8f, 1.2f, "JewelDoudong3"},
    {"EffectPref/Play/Prop/PropLv3", 0.75f, 1.2f, 1.6f, "JewelDoudong3"},
};

Ref<Object> launchLightBall(const char* name, Vec2 pos, Vec2 target) {
    const Ref<Object> ball = OneShot{name, 0.9f, -1, Vec3(1.5f)}.at(pos);
    ball->require<AnimationCurveTutor>()->SetPos(pos, target);
    return ball;
}

const Material& newSpecialLook(int colour, Power power) {
    using Variant = MaterialsPool::Variant;
    const MaterialsPool& looks = pieceMaterials();
    // Magic and Six have one look each, so `power` counts only for the other colours.
    if (colour == Colour::Magic) return looks.Magic;
    if (colour == Colour::Six) return looks.Six;
    return looks.jewel(colour, isLine(power) ? Variant::Plain : Variant::Bomb);
}

void WaitToDestroy(Ref<Object> obj, float time) {
    Func::DelayedSetable(time - 0.2f, obj->child(0), true);
    TimeMgr::Wait(time, [obj] {
        sounds().Leishenchuizadi();
        destroy(obj);
    });
}

}  // namespace

Ref<Object> SpecialEffects::MGE(Vec2 pos, Vec2 target) {
    return launchLightBall("LightBallv1", pos, target);
}

Ref<Object> SpecialEffects::MGENext(Vec2 pos, Vec2 target) {
    return launchLightBall("LightBallv2", pos, target);
}

void SpecialEffects::HechengLightning(Ref<JewelObj> jewelobj, Ref<JewelObj> selector, float time) {
    if (!jewelobj || !selector) return;
    Object& anchor = selector->object();
    const Ref<Object> trail = OneShot{"Hecheng_Trail", time + 0.2f, 1}.under(anchor);
    // As a child of the anchor the trail would turn with it. Taking the anchor's angle off, -30
    // for 30, keeps the line in the axes in which its offset is measured.
    trail->setLocalRotation({0, 0, -anchor.localRotation().z});
    trail->require<HechengTrailCtrl>()->SetMagicLightningInfo(jewelobj->object(), anchor);
}

void SpecialEffects::HechengEnd(Vec2 pos) {
    OneShot{"Hecheng_boom", 2}.at(pos);
}

void SpecialEffects::AddPowerAnim(int colour, Vec2 pos) {
    const Ref<JewelObj> piece = liveBoard().JewelGribScript(GridPos(pos));
    if (!piece) return;
    OneShot{"Land" + toText(colour), 0.48f, -1, {1.3f, 1.3f, 1}}.under(piece->object());
    OneShot{"jiesuan", 0.53f, 0, {1.2f, 1.2f, 1}}.under(piece->object());
}

void SpecialEffects::PopUseAnim(int colour, Vec2 pos, Power power) {
    const Ref<JewelObj> piece = liveBoard().JewelGribScript(GridPos(pos));
    if (!piece) return;
    const Ref<Object> show = OneShot{"Fx_showbo", 1, -1}.under(piece->object());
    show->child(0)->child(0)->require<Particles>()->sprites = {newSpecialLook(colour, power).sprite};
}

void SpecialEffects::UsePropBoom(int type, Vec2 pos) {
    // Types count from 1: type 3 reads `hammers[2]`, lands after 1.2 s and is removed after 1.6 s.
    // A type outside the table shows nothing.
    if (type < 1 || type > std::ssize(hammers)) return;
    const HammerLook& look = hammers[type - 1];
    const Ref<Object> hammer = instantiate(loadTemplate(look.path), EffectSpawner::effect->parent);
    hammer->setLocalPosition(Vec3(pos, -1));
    hammer->setLocalScale(look.scale);
    TimeMgr::Wait(look.strike, [hammer, shake = look.shake] {
        if (hammer) hammer->child(0)->setActive(true);
        sounds().Chuizizadi();
        EffectSpawner::effect->shakeBoard(shake);
    });
    WaitToDestroy(hammer, look.removal);
}

void JewelBoomAni::onStart() {
    scale_x = object().localScale().x;
    scale_y = object().localScale().y;
}

void JewelBoomAni::onUpdate() {
    // The scale changes by a fixed step per frame, so without this return a paused piece would go
    // on stretching while `time` stood still.
    if (frame::timeScale() <= 0) return;
    time -= frame::deltaTime();
    const Vec3 scale = object().localScale();
    if (time <= -1) {
        time = 1;
        // Returning to the stored scale drops any drift, since the two halves of a breath can
        // differ in their number of frames.
        object().setLocalScale({scale_x, scale_y, scale.z});
    } else {
        // Sixty frames from a scale of 1 by 1 give about 1.06 by 0.94.
        const Vec3 widening = Vec3(scale_x, -scale_y, 0) / 1000.f;
        object().setLocalScale(time > 0 ? scale + widening : scale - widening);
    }
}

void HechengTrailCtrl::SetMagicLightningInfo(Ref<Object> to, Ref<Object> from) {
    target = to;
    middle = from;
}

void HechengTrailCtrl::onUpdate() {
    if (!target || !middle) return;
    // Local positions can be subtracted like this only while both objects share a parent.
    const Vec2 offset(target->localPosition() - middle->localPosition());
    object().child(0)->require<LineRenderer>()->points = {Vec3(0), Vec3(offset, 0)};
}

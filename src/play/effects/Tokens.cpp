/*
 * Holds helpers that fly and picture collected tokens, and small components that drive a token's
 * figure or animator. The figure's component counts down in its update and returns to its first
 * action when the time is up.
 */
#include "play/effects/Tokens.h"

#include "core/timers/AnimationCurveTutor.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Figure.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(JiCtrl) {
    FIELD(skeletonAnimation);
    FIELD(time);
}

COMPONENT(CollectAnim) {
    HANDLER(SetStop);
}

COMPONENT(EnergyTargetAnim) {
    HANDLER(SetOff);
    HANDLER(SetOn);
}

COMPONENT(CollectionEffectCtrl) {
    FIELD(time);
}

Ref<AnimationCurveTutor> flyOnArc(Object& object, Vec2 target, float bend, float speed) {
    const Ref<AnimationCurveTutor> flight = object.add<AnimationCurveTutor>();
    // The bend is set before `SetPos`, which gets the start, the target and the speed.
    flight->num = bend;
    flight->SetPos(Vec2(object.localPosition()), target, true, false, speed);
    return flight;
}

void setTokenPicture(Object& token, Sprite picture, float side) {
    if (!picture) return;
    const Ref<SpriteRenderer> renderer = token.child(0)->require<SpriteRenderer>();
    const Vec2 size = picture.size();
    renderer->sprite = picture;
    // Dividing by the longer side keeps the proportions: with a side of 1, a 200 by 100 picture is
    // drawn 1 by 0.5.
    renderer->drawSize = size * (side / std::max(size.x, size.y));
}

void JiCtrl::SetNpcState(StateList type) {
    state = type;
    GetActionTime(type);
}

float JiCtrl::GetActionTime(StateList type) {
    if (type == StateList::None) return 0;
    const int index = static_cast<int>(type);
    // The enum counts from 0 and the clip names from 1, so index 0 plays "Action1".
    skeletonAnimation->play("Action" + toText(index + 1), true);
    if (type == StateList::Action4) return 0.2f;
    // A faster figure finishes sooner: a clip of 2 s at a time scale of 2 lasts 1 s.
    return skeletonAnimation->animationLength(index) / skeletonAnimation->timeScale;
}

void JiCtrl::onUpdate() {
    if (time > 0) {
        time -= frame::deltaTime();
    } else {
        state = StateList::Action1;
        // The clip's own length becomes the next countdown, so `Action1` repeats until something
        // else sets a state and a time.
        time = GetActionTime(state);
    }
}

void CollectAnim::SetStop() {
    object().require<Animator>()->setEnabled(false);
}

void EnergyTargetAnim::SetOff() {
    object().require<Animator>()->setEnabled(false);
}

void EnergyTargetAnim::SetOn() {
    object().require<Animator>()->setEnabled(true);
}

void CollectionEffectCtrl::onCreate() {
    effect = this;
    deltaTime = rng::cosmetic().range(time / 2, time);
    setEnabled(false);
}

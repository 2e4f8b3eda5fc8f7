/*
 * Replays a figure's animation by hand while the house page is up: a countdown covers one round,
 * then the animation is started afresh, and after `Max` rounds the figure freezes for a random
 * rest. On other pages both countdowns stand still.
 */
#include "home/ambient/SceneEffectCtrl.h"

#include "core/scroll/PagerTabs.h"
#include "engine/anim/Figure.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(SceneEffectCtrl) {
    FIELD(skeletonAnimation);
    FIELD(Max);
    FIELD(speed);
}

COMPONENT(BirdCtrl) {
    BASE(SceneEffectCtrl);
}

namespace {

/// The first animation is restarted this long before its end.
constexpr float firstAnimationOverlap = 0.4f;
constexpr float shortestRest = 20, longestRest = 30;

}  // namespace

float SceneEffectCtrl::GetActionTime(int ofState) {
    Figure& figure = *skeletonAnimation;
    if (ofState < 0 || ofState >= figure.animationCount()) return 0;
    figure.play(figure.animationName(ofState), true);
    // A four-second animation at speed 2 takes 2 seconds, or 1.6 if it is the first one.
    return figure.animationLength(ofState) / speed - (ofState == 0 ? firstAnimationOverlap : 0);
}

void SceneEffectCtrl::SetNpcState(int type) {
    if (std::exchange(state, type) != type) time = GetActionTime(type) - frame::deltaTime();
}

void SceneEffectCtrl::onUpdate() {
    if (Which_UI() != housePage) return;
    if (waittime > 0) {
        waittime -= frame::deltaTime();
        return;
    }
    skeletonAnimation->timeScale = speed;
    if (time > 0) {
        time -= frame::deltaTime();
        return;
    }
    if (state == -1) state = defaultState();
    time = GetActionTime(state);
    if (++index < Max) return;
    index = 0;
    waittime = rng::cosmetic().range(shortestRest, longestRest);
    skeletonAnimation->resetPose();  // A blend would freeze half way.
    // Puts the default animation back at its start before the freeze. The returned length is
    // dropped, because `time` already holds the round that plays after the rest.
    GetActionTime(defaultState());
    skeletonAnimation->timeScale = 0;
}

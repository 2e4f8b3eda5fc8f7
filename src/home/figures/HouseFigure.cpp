/*
 * Plays the animation of a story mood and tells callers how long that mood lasts, so that they can
 * time what follows. A state's number is also its animation's position in the rig.
 */
#include "home/figures/HouseFigure.h"

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"

COMPONENT(HouseFigure) {
    FIELD(Name);
    FIELD(skeletonAnimation);
}

void HouseFigure::SetNpcState(int type) {
    state = type;
    // An unknown state is still recorded, but the figure goes on with its present animation.
    if (isState(type)) skeletonAnimation->keepPlaying(skeletonAnimation->animationName(type));
}

float HouseFigure::GetAnimationTime(int type) const {
    constexpr float gestureCut = 0.4f;
    if (!isState(type)) return 0;
    const bool playsWhole = type == duihua1 || type == exit || type == huxi || type == walk;
    const float cut = playsWhole ? 0 : type == enter ? enterCut_ : gestureCut;
    // At normal speed a two-second gesture counts as 1.6 seconds, `enter` as 1.8 by default, and
    // `walk` as the full 2.
    return skeletonAnimation->animationLength(type) / skeletonAnimation->timeScale - cut;
}

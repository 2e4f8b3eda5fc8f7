#include "home/figures/HouseFigure.h"

#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"

COMPONENT(HouseFigure) {
    FIELD(Name);
    FIELD(skeletonAnimation);
}

void HouseFigure::SetNpcState(int type) {
    state = type;
    skeletonAnimation->keepPlaying(skeletonAnimation->animationName(type));
}

float HouseFigure::GetAnimationTime(int type) const {
    return skeletonAnimation->animationLength(type) / skeletonAnimation->timeScale;
}

void HouseFigure::MoveToPos(Vec2 pos) {
    const float way = pos.x - object().localPosition().x, seconds = std::abs(way) / walkSpeed;
    object().setLocalRotation({0, way < 0 ? 0 : 180, 0});
    Ulti::MoveTo(object(), pos, seconds);
    SetNpcState(walk);
    TimeMgr::Wait(seconds, [this] {
        if (state == walk) SetNpcState(huxi);
    });
}

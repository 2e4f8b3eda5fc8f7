/*
 * Alternates the figure between two looping animations, switching on the first frame at or past
 * turnSeconds.
 */
#include "events/milestones/LCBNpc.h"

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(LCBNpc) {}

void LCBNpc::onStart() {
    skeletonAnimation = object().getInChildren<Figure>();
    skeletonAnimation->play("teshu1", true);
    isteshu1 = true;
}

void LCBNpc::onUpdate() {
    time += frame::deltaTime();
    if (time < turnSeconds) return;
    if (isteshu1) {
        isteshu1 = false;
        iswalk = true;
        skeletonAnimation->play("walk", true);
    } else if (iswalk) {
        iswalk = false;
        isteshu1 = true;
        skeletonAnimation->play("teshu1", true);
    }
    // Starting again from 0 drops the overshoot: a turn that ends at 1.52 s doesn't shorten the
    // next.
    time = 0;
}

/*
 * Moves the veil's alpha towards what show() or hide() last asked for, and switches the object off
 * once it is fully clear.
 */
#include "story/effects/WhiteFlash.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Canvas.h"

COMPONENT(WhiteFlash) {}

void WhiteFlash::show() {
    wanted_ = true;
    object().setActive(true);
}

void WhiteFlash::onUpdate() {
    constexpr float fadeSeconds = 0.35f;
    float& alpha = object().require<CanvasGroup>()->alpha;
    alpha = moveTowards(alpha, wanted_ ? 1.f : 0.f, frame::deltaTime() / fadeSeconds);
    // moveTowards stops exactly at its target, so this equality is reached.
    if (alpha == 0) object().setActive(false);
}

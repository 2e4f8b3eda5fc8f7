/*
 * Counts down each frame and hides the object once at zero; a new `showFor` restarts the
 * countdown, and while `cl` is false nothing is hidden.
 */
#include "core/motion/PaoPaoGiftInfo.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(PaoPaoGiftInfo) {
    FIELD(cl);
    FIELD(cltime);
}

void PaoPaoGiftInfo::showFor(float seconds) {
    cl = true;
    cltime = seconds;
    object().setActive(true);
}

void PaoPaoGiftInfo::onUpdate() {
    cltime -= frame::deltaTime();
    if (cltime > 0 || !cl) return;
    cl = false;
    object().setActive(false);
}

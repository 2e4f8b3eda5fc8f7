/*
 * Turns an object about its z axis by a fixed step per frame, as fast at time scale 0.5 as at 1.
 */
#include "core/RotationCtrl.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(RotationCtrl) {}

void RotationCtrl::onUpdate() {
    if (frame::timeScale() != 0) object().rotate({0, 0, 2});
}

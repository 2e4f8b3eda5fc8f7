/*
 * Plays the "SignInday" animation on its own card at each press.
 */
#include "daily/signin/SignInClick.h"

#include "core/timers/Func.h"
#include "engine/scene/Fields.h"

COMPONENT(SignInClick) {}

void SignInClick::onPointerDown(const PointerEvent&) {
    Func::PlayAnim(object(), "SignInday");
}
